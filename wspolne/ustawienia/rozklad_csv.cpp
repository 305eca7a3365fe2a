/*
 * Reads a flight schedule from CSV into flights sorted by time, and ties it to its file by a
 * digest. czytajPlikRozkladu checks the file, loads its bytes, compares the digest and passes the
 * text to czytajRozklad, which takes the order of columns from the header and reads each row by
 * it. Faults travel up as texts, empty when there is none; the helpers give the bare reason, and
 * czytajWiersz adds file, line and column. The caller's flights are replaced only after the last
 * row has been read.
 */
#include "wspolne/ustawienia/rozklad_csv.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/dzien.h"

namespace lotnisko {

namespace {

// A schedule of a busy airport for years is well below this.
constexpr std::uintmax_t NAJWIEKSZY_PLIK = 64u << 20;
// Counted in bytes, so a UTF-8 letter outside ASCII takes more than one. The message in
// czytajNazwe spells the number out and must change with it.
constexpr std::size_t NAJDLUZSZA_NAZWA = 64;
// Also written out in the message of czytajPaliwo and in the sentence on a flight's fuel in
// opis_odmowy.cpp.
constexpr long long NAJWIECEJ_PALIWA = 1'000'000;

enum class Kolumna { CZAS, PALIWO, LOT };

// A view into the line, not a copy: the schedule's text must outlive it.
struct Komorka {
  std::string_view tekst;
  std::size_t kolumna;  // of its first character, from 1
};

// One line's cells, split at every comma.
std::vector<Komorka> komorki(std::string_view linia) {
  std::vector<Komorka> k;
  std::size_t od = 0;
  for (;;) {
    // "420,,LO1" gives cells at columns 1, 5 and 6, the second one empty. A comma at the end adds
    // an empty cell, and an empty line is one empty cell, so the result is never empty.
    std::size_t przecinek = linia.find(',', od);
    std::size_t koniec = std::min(przecinek, linia.size());
    k.push_back({linia.substr(od, koniec - od), od + 1});
    if (przecinek == std::string_view::npos) return k;
    od = przecinek + 1;
  }
}

// Where a fault is, for the message.
struct Miejsce {
  const std::string& nazwa;
  std::size_t linia;
};

std::string blad(const Miejsce& m, std::size_t kolumna,
                 const std::string& powod) {
  return m.nazwa + ":" + std::to_string(m.linia) + ":" +
         std::to_string(kolumna) + ": " + powod;
}

// Fills `kolumny`, which must come in empty, in the order of the header; cell i of each row is
// then read as kolumny[i]. Names must match exactly, with no spaces around them. A repeated column
// is refused, as its second cell would overwrite the first.
std::string czytajNaglowek(const Miejsce& m, std::string_view linia,
                           std::vector<Kolumna>& kolumny) {
  const std::pair<const char*, Kolumna> NAZWY[] = {{"czas", Kolumna::CZAS},
                                                   {"paliwo", Kolumna::PALIWO},
                                                   {"lot", Kolumna::LOT}};
  for (const Komorka& k : komorki(linia)) {
    auto n = std::find_if(std::begin(NAZWY), std::end(NAZWY),
                          [&](const auto& x) { return k.tekst == x.first; });
    if (n == std::end(NAZWY))
      return blad(m, k.kolumna,
                  "nieznana kolumna '" + std::string(k.tekst) +
                      "' (sa: czas, paliwo, lot)");
    if (std::find(kolumny.begin(), kolumny.end(), n->second) != kolumny.end())
      return blad(m, k.kolumna,
                  "kolumna '" + std::string(k.tekst) + "' powtorzona");
    kolumny.push_back(n->second);
  }
  if (std::find(kolumny.begin(), kolumny.end(), Kolumna::CZAS) == kolumny.end())
    return blad(m, 1, "naglowek nie ma kolumny 'czas'");
  return {};
}

std::string czytajCzas(std::string_view t, int poczatekDnia, Lot& l) {
  auto m = czytajPore(t, poczatekDnia);
  // No lower bound is needed: czytajPore gives nothing negative while the start of the day is
  // below 24:00.
  if (!m || *m > 16'000'000)
    return "czas: '" + std::string(t) +
           "' to nie GG:MM ani liczba minut od 0 do 16000000";
  l.czas = *m;
  return {};
}

std::string czytajPaliwo(std::string_view t, Lot& l) {
  // An empty cell leaves l.paliwo at its default, which stands for fuel to be drawn.
  if (t.empty()) return {};
  auto x = czytajCalkowita(t);
  if (!x || *x < 0 || *x > NAJWIECEJ_PALIWA)
    return "paliwo: '" + std::string(t) +
           "' to nie liczba calkowita minut od 0 do 1000000";
  l.paliwo = static_cast<int>(*x);
  return {};
}

// A name printable in every output: no control characters or quotes.
std::string czytajNazwe(std::string_view t, Lot& l) {
  if (t.empty()) return "lot: pusta nazwa lotu";
  if (t.size() > NAJDLUZSZA_NAZWA) return "lot: nazwa dluzsza niz 64 znaki";
  // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and be
  // taken for control characters.
  for (char z : t)
    if (static_cast<unsigned char>(z) < 0x20 || z == '"' || z == 0x7f)
      return "lot: nazwa ze znakiem sterujacym albo cudzyslowem";
  l.nazwa = std::string(t);
  return {};
}

std::string czytajKomorke(Kolumna k, std::string_view t, int poczatekDnia,
                          Lot& l) {
  switch (k) {
    case Kolumna::CZAS:
      return czytajCzas(t, poczatekDnia, l);
    case Kolumna::PALIWO:
      return czytajPaliwo(t, l);
    case Kolumna::LOT:
      return czytajNazwe(t, l);
  }
  return {};
}

std::string czytajWiersz(const Miejsce& m, std::string_view linia,
                         const std::vector<Kolumna>& kolumny, int poczatekDnia,
                         Lot& l) {
  std::vector<Komorka> k = komorki(linia);
  // With too many cells the message points at the first one beyond the header; with too few there
  // is no such cell, so it points at column 1.
  if (k.size() != kolumny.size())
    return blad(m, k.size() > kolumny.size() ? k[kolumny.size()].kolumna : 1,
                "wiersz ma " + std::to_string(k.size()) +
                    " komorek, naglowek " + std::to_string(kolumny.size()));
  for (std::size_t i = 0; i < k.size(); ++i)
    if (std::string powod =
            czytajKomorke(kolumny[i], k[i].tekst, poczatekDnia, l);
        !powod.empty())
      return blad(m, k[i].kolumna, powod);
  return {};
}

// The next line without its end, CR of a CRLF included; the text moves on.
std::string_view nastepnaLinia(std::string_view& tekst) {
  std::size_t koniec = std::min(tekst.find('\n'), tekst.size());
  std::string_view linia = tekst.substr(0, koniec);
  tekst.remove_prefix(std::min(koniec + 1, tekst.size()));
  // Without this the CR would stay in the row's last cell and spoil its number or name.
  if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
  return linia;
}

std::string nieczytelny(const std::string& sciezka, int numer) {
  return "nie mozna odczytac rozkladu '" + sciezka + "': " + opisBledu(numer);
}

// Run before the file is opened: a directory may open as a stream, and reading a pipe or a device
// may never end.
std::string sprawdzPlik(const std::string& sciezka) {
  std::error_code e;
  auto stan = std::filesystem::status(sciezka, e);
  if (e) return nieczytelny(sciezka, e.value());
  if (std::filesystem::is_directory(stan)) return nieczytelny(sciezka, EISDIR);
  if (!std::filesystem::is_regular_file(stan))
    return "rozklad '" + sciezka + "' nie jest zwyklym plikiem";
  if (std::filesystem::file_size(sciezka, e) > NAJWIEKSZY_PLIK)
    return "rozklad '" + sciezka + "' jest wiekszy niz 64 megabajty";
  return {};
}

}  // namespace

// FNV-1a of 64 bits: a schedule changed by accident or by hand is told from
// the one the runs were made of; nobody forges schedules.
std::string skrotRozkladu(std::string_view tresc) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char z : tresc) {
    // Unsigned, so that bytes from 0x80 up give the same digest whether char is signed or not.
    h ^= static_cast<unsigned char>(z);
    h *= 0x100000001b3ULL;
  }
  const char* CYFRY = "0123456789abcdef";
  std::string hex(16, '0');
  // Fills from the right, the lowest four bits first, so a small value keeps its leading zeros and
  // the length is 16.
  for (std::size_t i = 16; i-- > 0; h >>= 4) hex[i] = CYFRY[h & 0xf];
  return hex;
}

std::string czytajRozklad(std::string_view tekst, const std::string& nazwa,
                          int poczatekDnia, std::vector<Lot>& loty) {
  // Left in place, the mark would become part of the first column's name, which would then be
  // unknown.
  if (tekst.starts_with("\xEF\xBB\xBF")) tekst.remove_prefix(3);
  std::vector<Kolumna> kolumny;
  std::string_view naglowek = nastepnaLinia(tekst);
  if (naglowek.empty()) return blad({nazwa, 1}, 1, "brak naglowka");
  if (std::string b = czytajNaglowek({nazwa, 1}, naglowek, kolumny); !b.empty())
    return b;
  std::vector<Lot> nowe;
  // n also moves on over the blank lines skipped below, so messages give the line as an editor
  // counts it.
  for (std::size_t n = 2; !tekst.empty(); ++n) {
    std::string_view linia = nastepnaLinia(tekst);
    if (linia.find_first_not_of(" \t") == std::string_view::npos) continue;
    Lot l;
    if (std::string b =
            czytajWiersz({nazwa, n}, linia, kolumny, poczatekDnia, l);
        !b.empty())
      return b;
    nowe.push_back(std::move(l));
  }
  if (nowe.empty()) return blad({nazwa, 2}, 1, "rozklad nie ma zadnego lotu");
  // The times are minutes of the run, so with a start of 06:00 a flight at "01:00" (1140) comes
  // after one at "23:00" (1020).
  std::stable_sort(nowe.begin(), nowe.end(),
                   [](const Lot& a, const Lot& b) { return a.czas < b.czas; });
  loty = std::move(nowe);
  return {};
}

std::string czytajPlikRozkladu(const std::string& sciezka,
                               const std::string& skrot, Parametry& p) {
  if (std::string b = sprawdzPlik(sciezka); !b.empty()) return b;
  // Binary, so that the digest is taken of the bytes as they lie on the disk, with no line ends
  // converted.
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return nieczytelny(sciezka, errno);
  std::ostringstream tresc;
  tresc << plik.rdbuf();
  // Only the file stream is asked: an empty file sets the fail bit of `tresc`, and goes on to be
  // refused for its missing header.
  if (plik.bad()) return nieczytelny(sciezka, errno);
  std::string t = tresc.str();
  std::string wlasny = skrotRozkladu(t);
  // Compared before parsing and over the raw bytes, so a file saved again with other line ends no
  // longer matches.
  if (!skrot.empty() && skrot != wlasny)
    return "rozklad '" + sciezka +
           "' zmienil sie od zapisu przebiegow (skrot " + wlasny + ", bylo " +
           skrot + ")";
  std::vector<Lot> loty;
  // p.poczatekDnia must already have its final value, as the clock times are turned into minutes
  // on it here.
  if (std::string b = czytajRozklad(t, sciezka, p.poczatekDnia, loty);
      !b.empty())
    return b;
  p.rozklad = std::move(loty);
  // Absolute, so that the path still finds the file from another working directory, as when
  // tekstScenariusza writes it into a scenario.
  p.plikRozkladu =
      std::filesystem::absolute(sciezka).lexically_normal().string();
  p.skrotRozkladu = wlasny;
  return {};
}

}  // namespace lotnisko
