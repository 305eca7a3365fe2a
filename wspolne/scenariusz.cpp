#include "wspolne/scenariusz.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "wspolne/bledy.h"
#include "wspolne/dzien.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia.h"

namespace lotnisko {

namespace {

// A scenario is a screenful; a bigger file is the wrong file.
constexpr std::uintmax_t NAJWIEKSZY_PLIK = 1 << 20;

[[noreturn]] void blad(const std::string& nazwa, const toml::source_region& z,
                       const std::string& powod) {
  throw BladWejscia(nazwa + ":" + std::to_string(z.begin.line) + ": " + powod);
}

// The value with this key as the file must spell it: the option's name.
const Ustawienie* ustawienieKlucza(std::string_view klucz) {
  const Ustawienie* u = znajdzUstawienie(klucz);
  if (u == nullptr || opcjaUstawienia(*u).substr(2) != klucz) return nullptr;
  return u;
}

// The number a node holds, or why it is no value for `u`.
std::string liczbaWezla(const toml::node& w, const Ustawienie& u, double& x) {
  if (auto c = w.as_integer()) {
    x = static_cast<double>(c->get());
    return {};
  }
  if (w.as_floating_point() == nullptr) return "zly typ: oczekiwano liczby";
  if (u.calkowite) return "zly typ: oczekiwano liczby calkowitej";
  x = w.as_floating_point()->get();
  return {};
}

std::string nazwyKluczy() {
  std::string nazwy = nazwyUstawien();
  for (const UstawienieDnia& u : ustawieniaDnia())
    nazwy += ", " + std::string(u.klucz);
  return nazwy;
}

// A value of the day as the text its option takes: a string as it is, a
// number in its shortest digits.
std::optional<std::string> tekstWezla(const toml::node& w) {
  if (auto t = w.as_string()) return t->get();
  if (auto c = w.as_integer()) return std::to_string(c->get());
  if (auto r = w.as_floating_point()) return tekstLiczby(r->get());
  return std::nullopt;
}

std::string tekstPola(const std::string& nazwa, const toml::table& t,
                      const char* pole) {
  const toml::node* w = t.get(pole);
  if (w == nullptr)
    blad(nazwa, t.source(),
         std::string("przyloty: brak klucza '") + pole + "'");
  auto tekst = tekstWezla(*w);
  if (!tekst) blad(nazwa, w->source(), std::string(pole) + ": zly typ");
  return *tekst;
}

// One table [[przyloty]]: od = "06:00" (or minutes), na-godzine = 16.
OkresPrzylotow okresZTabeli(const std::string& nazwa, const toml::node& w,
                            int poczatekDnia) {
  const toml::table* t = w.as_table();
  if (t == nullptr)
    blad(nazwa, w.source(), "przyloty: oczekiwano tabel [[przyloty]]");
  for (auto&& [klucz, pole] : *t)
    if (klucz.str() != "od" && klucz.str() != "na-godzine")
      blad(nazwa, klucz.source(),
           "przyloty: nieznany klucz '" + std::string(klucz.str()) +
               "' (sa: od, na-godzine)");
  OkresPrzylotow o;
  std::string powod = czytajOkres(
      tekstPola(nazwa, *t, "od") + "=" + tekstPola(nazwa, *t, "na-godzine"),
      poczatekDnia, o);
  if (!powod.empty()) blad(nazwa, t->source(), "przyloty: " + powod);
  return o;
}

void czytajOkresy(const std::string& nazwa, const toml::array& a,
                  Parametry& p) {
  p.przyloty.clear();
  for (const toml::node& w : a) {
    p.przyloty.push_back(okresZTabeli(nazwa, w, p.poczatekDnia));
    std::string powod = bladWartosci(p);
    if (!powod.empty()) blad(nazwa, w.source(), "przyloty: " + powod);
  }
}

void czytajDnia(const std::string& nazwa, const UstawienieDnia& u,
                const toml::node& w, Parametry& p) {
  if (u.rodzaj == RodzajUstawienia::PROFIL && w.as_array() != nullptr)
    return czytajOkresy(nazwa, *w.as_array(), p);
  auto tekst = tekstWezla(w);
  std::string powod = tekst ? u.ustaw(p, *tekst) : "zly typ";
  if (!powod.empty())
    blad(nazwa, w.source(), std::string(u.klucz) + ": " + powod);
}

void czytajPare(const std::string& nazwa, const toml::key& klucz,
                const toml::node& w, Parametry& p) {
  const Ustawienie* u = ustawienieKlucza(klucz.str());
  if (u == nullptr && znajdzUstawienieDnia(klucz.str()) != nullptr)
    return czytajDnia(nazwa, *znajdzUstawienieDnia(klucz.str()), w, p);
  if (u == nullptr)
    blad(nazwa, klucz.source(),
         "nieznany klucz '" + std::string(klucz.str()) +
             "' (sa: " + nazwyKluczy() + ")");
  double x = 0.0;
  std::string powod = liczbaWezla(w, *u, x);
  if (powod.empty()) powod = bladUstawienia(*u, x);
  if (!powod.empty())
    blad(nazwa, w.source(), std::string(klucz.str()) + ": " + powod);
  u->ustaw(p, x);
}

// A scenario has one level of keys, so a line with many dotted parts or a
// deep nest of brackets is not one; refused before the TOML parser, which
// descends once per level and would run out of stack on a long enough chain.
constexpr int NAJWIECEJ_POZIOMOW = 8;

bool zaGleboko(std::string_view wiersz, int& otwarte) {
  wiersz = wiersz.substr(0, wiersz.find('#'));
  int kropki = 0;
  for (char z : wiersz) {
    kropki += z == '.';
    otwarte += (z == '[' || z == '{') - (z == ']' || z == '}');
    if (kropki > NAJWIECEJ_POZIOMOW || otwarte > NAJWIECEJ_POZIOMOW)
      return true;
  }
  return false;
}

void sprawdzPoziomy(std::string_view tekst, const std::string& nazwa) {
  int otwarte = 0;
  for (int linia = 1; !tekst.empty(); ++linia) {
    std::size_t koniec = std::min(tekst.find('\n'), tekst.size());
    if (zaGleboko(tekst.substr(0, koniec), otwarte))
      throw BladWejscia(nazwa + ":" + std::to_string(linia) +
                        ": za duzo poziomow kluczy lub nawiasow (scenariusz "
                        "ma jeden poziom kluczy)");
    tekst.remove_prefix(std::min(koniec + 1, tekst.size()));
  }
}

toml::table parsuj(std::string_view tekst, const std::string& nazwa) {
  sprawdzPoziomy(tekst, nazwa);
  try {
    return toml::parse(tekst, nazwa);
  } catch (const toml::parse_error& e) {
    blad(nazwa, e.source(),
         "to nie jest poprawny TOML: " + std::string(e.description()));
  }
}

[[noreturn]] void nieczytelny(const std::string& sciezka, int numer) {
  throw BladWejscia("nie mozna odczytac scenariusza '" + sciezka +
                    "': " + opisBledu(numer));
}

// A directory opens as a stream, and a pipe or a device may never end.
void sprawdzPlik(const std::string& sciezka) {
  std::error_code e;
  auto stan = std::filesystem::status(sciezka, e);
  if (e) nieczytelny(sciezka, e.value());
  if (std::filesystem::is_directory(stan)) nieczytelny(sciezka, EISDIR);
  if (!std::filesystem::is_regular_file(stan))
    throw BladWejscia("scenariusz '" + sciezka + "' nie jest zwyklym plikiem");
  if (std::filesystem::file_size(sciezka, e) > NAJWIEKSZY_PLIK)
    throw BladWejscia("scenariusz '" + sciezka + "' jest wiekszy niz megabajt");
}

// Whole values as integers; others as the shortest text that reads back to
// the same double, always with a point or an exponent, so TOML reads a
// float.
std::string tekstWartosci(const Ustawienie& u, double x) {
  if (u.calkowite) return std::to_string(static_cast<long long>(x));
  char tekst[64];
  auto koniec = std::fabs(x) < 1e15 && x == std::floor(x)
                    ? std::to_chars(tekst, tekst + sizeof tekst, x,
                                    std::chars_format::fixed)
                    : std::to_chars(tekst, tekst + sizeof tekst, x);
  std::string s(tekst, koniec.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

// The day's values that are not their defaults, the periods last as
// tables (TOML wants every plain key before them).
std::string tekstDnia(const Parametry& p) {
  std::string s;
  for (const UstawienieDnia& u : ustawieniaDnia()) {
    std::string t = u.tekst(p);
    if (t.empty() || u.rodzaj == RodzajUstawienia::PROFIL) continue;
    bool liczba = u.rodzaj == RodzajUstawienia::LICZBA ||
                  t.find(':') == std::string::npos;
    s += std::string(u.klucz) + " = " + (liczba ? t : "\"" + t + "\"") +
         "  # " + u.opis + "\n";
  }
  for (const OkresPrzylotow& o : p.przyloty)
    s += "[[przyloty]]\nod = \"" + tekstZegara(p.poczatekDnia + o.od) +
         "\"\nna-godzine = " + tekstLiczby(o.naGodzine) + "\n";
  return s;
}

}  // namespace

void czytajScenariusz(std::string_view tekst, const std::string& nazwa,
                      Parametry& p, LinieKluczy* linie) {
  toml::table tabela = parsuj(tekst, nazwa);
  Parametry nowe = p;
  LinieKluczy gdzie;
  // The start of the day first: the file's clock times are read on it.
  if (const toml::node* w = tabela.get("poczatek"))
    czytajDnia(nazwa, ustawieniaDnia()[0], *w, nowe);
  for (auto&& [klucz, wezel] : tabela) {
    if (klucz.str() != "poczatek") czytajPare(nazwa, klucz, wezel, nowe);
    gdzie[std::string(klucz.str())] =
        static_cast<int>(klucz.source().begin.line);
  }
  if (gdzie.contains("koniec") && !gdzie.contains("startow"))
    nowe.startowDoKonca = BEZ_LIMITU_STARTOW;
  p = nowe;
  if (linie != nullptr) *linie = std::move(gdzie);
}

void czytajPlikScenariusza(const std::string& sciezka, Parametry& p,
                           LinieKluczy* linie) {
  sprawdzPlik(sciezka);
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) nieczytelny(sciezka, errno);
  std::ostringstream tresc;
  tresc << plik.rdbuf();
  if (plik.bad()) nieczytelny(sciezka, errno);
  czytajScenariusz(tresc.str(), sciezka, p, linie);
}

std::string tekstScenariusza(const Parametry& p) {
  std::string s =
      "# Scenariusz lotniska: kazdy klucz to opcja o tej samej nazwie.\n";
  for (const Ustawienie& u : ustawienia())
    s += opcjaUstawienia(u).substr(2) + " = " +
         tekstWartosci(u, u.odczytaj(p)) + "  # " + u.opis + " [" +
         u.jednostka + "]\n";
  return s + tekstDnia(p);
}

}  // namespace lotnisko
