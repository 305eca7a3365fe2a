/*
 * Reads a scenario, a flat TOML file of numbers, into Parametry, and writes Parametry back as such
 * a file. Text passes the sieve, then the TOML parser, then czytajPare(), which finds the setting
 * of each key, checks the number's type and range and stores it. Errors leave as BladWejscia, with
 * the file's name and line when the fault is in the text. Reading starts from the values already
 * in `p`, so a key that is not given keeps its value, and an empty file changes nothing.
 */
#include "wspolne/scenariusz.h"

#include <toml++/toml.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wspolne/bledy.h"
#include "wspolne/sito_scenariusza.h"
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
  // substr(2) drops the two characters before the option's name. A key that znajdzUstawienie()
  // finds under another spelling is refused here.
  if (u == nullptr || opcjaUstawienia(*u).substr(2) != klucz) return nullptr;
  return u;
}

// The number a node holds, or why it is no value for `u`.
std::string liczbaWezla(const toml::node& w, const Ustawienie& u, double& x) {
  // A whole number suits both kinds of setting: 5 is read as 5.0 where a fraction is allowed. The
  // reverse does not hold, so 5.0 is refused for a whole-number setting.
  if (auto c = w.as_integer()) {
    x = static_cast<double>(c->get());
    return {};
  }
  if (w.as_floating_point() == nullptr) return "zly typ: oczekiwano liczby";
  if (u.calkowite) return "zly typ: oczekiwano liczby calkowitej";
  x = w.as_floating_point()->get();
  return {};
}

void czytajPare(const std::string& nazwa, const toml::key& klucz,
                const toml::node& w, Parametry& p) {
  const Ustawienie* u = ustawienieKlucza(klucz.str());
  if (u == nullptr)
    blad(nazwa, klucz.source(),
         "nieznany klucz '" + std::string(klucz.str()) +
             "' (sa: " + nazwyUstawien() + ")");
  double x = 0.0;
  std::string powod = liczbaWezla(w, *u, x);
  // The range is checked only once the type is right; after a type error `x` is still 0.0 and says
  // nothing about the file.
  if (powod.empty()) powod = bladUstawienia(*u, x);
  if (!powod.empty())
    blad(nazwa, w.source(), std::string(klucz.str()) + ": " + powod);
  u->ustaw(p, x);
}

toml::table parsuj(std::string_view tekst, const std::string& nazwa) {
  // The sieve must run first: it refuses the nesting and the bytes that would exhaust the parser's
  // stack or fail its assertions, which the catch below could not turn into a message.
  SitoScenariusza(tekst, nazwa).przesiej();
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
  // The shortest form of 100000 is 1e+05, so whole values below 1e15 are written in fixed form,
  // and the line further down makes that 100000.0.
  auto koniec = std::fabs(x) < 1e15 && x == std::floor(x)
                    ? std::to_chars(tekst, tekst + sizeof tekst, x,
                                    std::chars_format::fixed)
                    : std::to_chars(tekst, tekst + sizeof tekst, x);
  std::string s(tekst, koniec.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

}  // namespace

void czytajScenariusz(std::string_view tekst, const std::string& nazwa,
                      Parametry& p, LinieKluczy* linie) {
  toml::table tabela = parsuj(tekst, nazwa);
  // Keys are applied to a copy. If any of them throws, `p` and `*linie` stay as they were.
  Parametry nowe = p;
  LinieKluczy gdzie;
  for (auto&& [klucz, wezel] : tabela) {
    czytajPare(nazwa, klucz, wezel, nowe);
    gdzie[std::string(klucz.str())] =
        static_cast<int>(klucz.source().begin.line);
  }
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
  return s;
}

}  // namespace lotnisko
