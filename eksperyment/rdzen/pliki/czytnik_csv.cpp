#include "pliki/czytnik_csv.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "miary/kolumny_csv.h"
#include "miary/kolumny_dnia.h"
#include "miary/miary.h"
#include "miary/relacje_miar.h"
#include "plan/punkty_nazwane.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

using Pola = std::vector<std::string_view>;

constexpr std::uint32_t NAJWIECEJ_32 =
    std::numeric_limits<std::uint32_t>::max();

Pola pola(std::string_view linia) {
  Pola p;
  for (std::size_t poczatek = 0;;) {
    std::size_t przecinek = linia.find(',', poczatek);
    p.push_back(linia.substr(poczatek, przecinek - poczatek));
    if (przecinek == std::string_view::npos) return p;
    poczatek = przecinek + 1;
  }
}

std::optional<std::uint32_t> liczba32(std::string_view tekst) {
  auto x = czytajCalkowita(tekst);
  if (!x || *x < 0 || *x > NAJWIECEJ_32) return {};
  return static_cast<std::uint32_t>(*x);
}

// Reads the fields of one row in order. On the first bad one it keeps the
// reason, and `kolumna` stays at that field (from 0).
struct Czytnik {
  const Pola& pola;
  std::size_t kolumna = 0;
  std::string blad{};

  std::string_view pole() const { return pola[kolumna]; }
  bool dalej(std::string powod) {
    if (!blad.empty()) return false;
    if (!powod.empty()) {
      blad = std::move(powod);
      return false;
    }
    ++kolumna;
    return true;
  }
};

void czytajUstawienia(Czytnik& c, WierszCsv& w, Parametry& p) {
  for (const Ustawienie& u : ustawienia()) {
    auto x = czytajRzeczywista(c.pole());
    std::string blad = x ? bladUstawienia(u, *x)
                         : wypelnij(tr("{0} is not a number"), {u.klucz});
    if (!c.dalej(blad)) return;
    u.ustaw(p, *x);
    w.ustawienia.push_back(*x);
  }
}

// The day's cells, then the day's numbers among the set-up values.
void czytajDzien(Czytnik& c, WierszCsv& w, Parametry& p, bool dzien) {
  for (std::size_t i = 0; dzien && i < ustawieniaDnia().size(); ++i)
    if (!c.dalej(ustawKomorkeDnia(i, c.pole(), p))) return;
  for (const Ustawienie& u : ustawieniaCzynnikow().subspan(ustawienia().size()))
    w.ustawienia.push_back(u.odczytaj(p));
  w.dzien = tekstyDnia(p);
}

// Reads one 32-bit number in [od, po] into `cel`.
bool czytajNumer(Czytnik& c, std::uint32_t& cel, std::uint64_t od,
                 std::uint64_t po, const char* co) {
  auto x = liczba32(c.pole());
  bool dobry = x && *x >= od && *x <= po;
  if (dobry) cel = *x;
  return c.dalej(dobry ? "" : tr(co));
}

void czytajNumery(Czytnik& c, WierszCsv& w) {
  if (!czytajNumer(c, w.baza, 0, NAJWIECEJ_32, N_("bad base"))) return;
  std::uint64_t doKonca = NAJWIECEJ_32 - w.baza + std::uint64_t{1};
  if (!czytajNumer(c, w.przebiegi, 0, doKonca, N_("bad number of runs")))
    return;
  if (!czytajNumer(c, w.punkty, 1, NAJWIECEJ_32, N_("bad number of points")))
    return;
  if (!czytajNumer(c, w.punkt, 1, w.punkty, N_("bad point number"))) return;
  std::uint64_t ostatni =
      w.przebiegi == 0 ? NAJWIECEJ_32 : std::uint64_t{w.baza} + w.przebiegi - 1;
  czytajNumer(c, w.numer, w.baza, ostatni, N_("bad run number"));
}

// An empty cell is a run without the figure, where a run can lack it.
void czytajMiary(Czytnik& c, WierszCsv& w, const Parametry& p) {
  for (const Miara& m : miary()) {
    if (m.brak != nullptr && c.pole().empty()) {
      c.dalej("");
      w.miary.push_back(std::numeric_limits<double>::quiet_NaN());
      continue;
    }
    auto x = czytajRzeczywista(c.pole());
    std::string blad = x ? bladMiary(m, *x, p)
                         : wypelnij(tr("{0} is not a number"), {m.klucz});
    if (!c.dalej(blad)) return;
    w.miary.push_back(*x);
  }
}

// `przed` fields (the name, the cost) were taken off the row's front.
std::string bladPol(const Pola& p, WierszCsv& w, bool dzien,
                    std::size_t przed) {
  Czytnik c{p};
  Parametry parametry;
  czytajUstawienia(c, w, parametry);
  if (c.blad.empty()) czytajDzien(c, w, parametry, dzien);
  if (c.blad.empty()) czytajNumery(c, w);
  if (c.blad.empty()) czytajMiary(c, w, parametry);
  if (!c.blad.empty())
    return std::to_string(c.kolumna + 1 + przed) + ": " + c.blad;
  // A row of possible figures may still be no run: they must hold together.
  std::string relacja = bladRelacji(w.miary, parametry);
  return relacja.empty() ? relacja : " " + relacja;
}

enum class Linia { Jest, Koniec, ZaDluga, BezKonca };

// Reads one line, without its '\n' (nor a '\r' before it), never more than
// a row can be.
Linia czytajLinie(std::streambuf& wejscie, std::string& linia) {
  linia.clear();
  for (;;) {
    int z = wejscie.sbumpc();
    if (z == std::char_traits<char>::eof())
      return linia.empty() ? Linia::Koniec : Linia::BezKonca;
    if (z == '\n') break;
    if (linia.size() == NAJDLUZSZY_WIERSZ_CSV) return Linia::ZaDluga;
    linia.push_back(static_cast<char>(z));
  }
  if (!linia.empty() && linia.back() == '\r') linia.pop_back();
  return Linia::Jest;
}

[[noreturn]] void zlyWiersz(const std::string& nazwa, std::uint64_t nr,
                            const std::string& powod) {
  throw BladWejscia(nazwa + ":" + std::to_string(nr) + ": " + powod);
}

void sprawdzLinie(Linia l, const std::string& nazwa, std::uint64_t nr) {
  if (l == Linia::ZaDluga)
    zlyWiersz(nazwa, nr,
              wypelnij(tr("a line longer than {0} bytes (not a row of this "
                          "program)"),
                       {std::to_string(NAJDLUZSZY_WIERSZ_CSV)}));
  if (l == Linia::BezKonca)
    zlyWiersz(nazwa, nr, tr("the last line has no end (a cut file?)"));
}

// A file of this program from a version with other figures starts with
// the same set-up and run columns: it is refused by name, for its rows
// cannot be read as this version's.
bool innaWersja(const std::string& linia, bool dzien) {
  std::string naglowek = naglowekCsv(dzien);
  std::size_t miary = naglowek.find(",numer,") + 7;
  return linia.compare(0, miary, naglowek, 0, miary) == 0 &&
         linia + "\n" != naglowek;
}

// Takes the leading column `kolumna` out of the header, if it is there.
bool zdejmij(std::string& linia, std::string_view kolumna) {
  if (!linia.starts_with(kolumna)) return false;
  linia.erase(0, kolumna.size());
  return true;
}

struct Naglowek {
  bool dzien = false, nazwa = false, koszt = false;
};

// Which columns the file has: the point's name and cost before the
// set-up's, the day's after them.
Naglowek czytajNaglowek(std::streambuf& wejscie, const std::string& nazwa) {
  std::string linia;
  Linia l = czytajLinie(wejscie, linia);
  Naglowek n;
  n.nazwa = l != Linia::Koniec && zdejmij(linia, "nazwa,");
  n.koszt = l != Linia::Koniec && zdejmij(linia, "koszt,");
  bool dzien = l != Linia::Koniec && linia + "\n" == naglowekCsv(true);
  if (l != Linia::Koniec &&
      (innaWersja(linia, false) || innaWersja(linia, true)))
    throw BladWejscia(wypelnij(
        tr("{0}: a CSV file of another version of the program (other "
           "figure columns); only files of this version can be merged and "
           "resumed: run the runs again with this version"),
        {nazwa}));
  if (l == Linia::Koniec || linia + "\n" != naglowekCsv(dzien))
    throw BladWejscia(wypelnij(
        tr("{0}: not a CSV file of this program (a wrong header)"), {nazwa}));
  sprawdzLinie(l, nazwa, 1);
  n.dzien = dzien;
  return n;
}

// The name and the cost that lead a row, taken off its fields; the reason
// when one is bad.
std::string czytajPoczatek(Pola& p, WierszCsv& w, bool nazwa, bool koszt) {
  if (nazwa) {
    w.nazwa = std::string(p.front());
    if (std::string b = bladNazwyPunktu(w.nazwa); !b.empty()) return "1: " + b;
    p.erase(p.begin());
  }
  if (koszt) {
    auto x = czytajRzeczywista(p.front());
    if (!x || !std::isfinite(*x))
      return std::to_string(nazwa + 1) + ": " + tr("the cost is no number");
    w.koszt = *x;
    p.erase(p.begin());
  }
  return {};
}

}  // namespace

Parametry parametryWiersza(const WierszCsv& w) {
  Parametry p;
  for (std::size_t j = 0; j < ustawienia().size(); ++j)
    ustawienia()[j].ustaw(p, w.ustawienia[j]);
  for (std::size_t i = 0; i < w.dzien.size(); ++i)
    ustawKomorkeDnia(i, w.dzien[i], p);
  return p;
}

std::string WczytaneCsv::gdzie(const WierszCsv& w) const {
  return pliki[w.plik] + ":" + std::to_string(w.linia);
}

CzytnikCsv::CzytnikCsv(std::istream& wejscie, std::string nazwa)
    : bufor(*wejscie.rdbuf()), plik(std::move(nazwa)) {
  Naglowek n = czytajNaglowek(bufor, plik);
  dzien = n.dzien;
  zNazwa = n.nazwa;
  zKosztem = n.koszt;
}

bool CzytnikCsv::nastepny(WierszCsv& w) {
  std::size_t przed = std::size_t{zNazwa} + zKosztem;
  std::size_t kolumn = kolumnyCsv(dzien) + przed;
  for (;;) {
    ++numerLinii;
    Linia l = czytajLinie(bufor, linia);
    if (l == Linia::Koniec) return false;
    sprawdzLinie(l, plik, numerLinii);
    if (!linia.empty()) break;
  }
  auto p = pola(linia);
  if (p.size() != kolumn)
    zlyWiersz(plik, numerLinii,
              wypelnij(tr("a wrong number of columns ({0} instead of {1})"),
                       {std::to_string(p.size()), std::to_string(kolumn)}));
  std::uint32_t numerPliku = w.plik;
  w = WierszCsv{};
  w.plik = numerPliku;
  w.linia = numerLinii;
  std::string blad = czytajPoczatek(p, w, zNazwa, zKosztem);
  if (blad.empty()) blad = bladPol(p, w, dzien, przed);
  if (!blad.empty())
    throw BladWejscia(plik + ":" + std::to_string(numerLinii) + ":" + blad);
  return true;
}

void czytajCsv(std::istream& wejscie, const std::string& nazwa,
               WczytaneCsv& wczytane, const std::atomic<bool>* stop) {
  CzytnikCsv czytnik(wejscie, nazwa);
  WierszCsv w;
  w.plik = static_cast<std::uint32_t>(wczytane.pliki.size());
  wczytane.pliki.push_back(nazwa);
  while (!(stop != nullptr && stop->load(std::memory_order_relaxed)) &&
         czytnik.nastepny(w))
    wczytane.wiersze.push_back(std::move(w));
}

}  // namespace lotnisko
