#include "wspolne/ustawienia/scenariusz.h"

#include <toml++/toml.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/dzien.h"
#include "wspolne/ustawienia/sito_scenariusza.h"
#include "wspolne/ustawienia/ustawienia.h"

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

// A list of the day given as tables ([[przyloty]], [[zamkniecie]]): the
// keys of each, and what goes before each in the text its option takes.
struct PoleTabeli {
  const char* klucz;
  const char* przed;
  const char* domyslnie = nullptr;  // for a key that may be left out
};
struct Tabele {
  const char* klucz;
  std::vector<PoleTabeli> pola;
};
const Tabele TABELE[] = {
    {"przyloty", {{"od", ""}, {"na-godzine", "="}}},
    {"zamkniecie",
     {{"od", ""}, {"do", "-"}, {"pasy", "=", "0"}, {"bramy", "/", "0"}}},
};

std::string tekstPola(const std::string& nazwa, const toml::table& t,
                      const char* tabela, const PoleTabeli& p) {
  const char* pole = p.klucz;
  const toml::node* w = t.get(pole);
  if (w == nullptr && p.domyslnie != nullptr) return p.domyslnie;
  if (w == nullptr)
    blad(nazwa, t.source(),
         std::string(tabela) + ": brak klucza '" + pole + "'");
  auto tekst = tekstWezla(*w);
  if (!tekst)
    blad(nazwa, w->source(), std::string(tabela) + ": " + pole + ": zly typ");
  return *tekst;
}

// One table as the text of one item of the option.
std::string tekstTabeli(const std::string& nazwa, const Tabele& opis,
                        const toml::node& w) {
  const toml::table* t = w.as_table();
  if (t == nullptr)
    blad(nazwa, w.source(),
         std::string(opis.klucz) + ": oczekiwano tabel [[" + opis.klucz + "]]");
  for (auto&& para : *t) {
    const toml::key& klucz = para.first;
    if (std::none_of(
            opis.pola.begin(), opis.pola.end(),
            [&](const PoleTabeli& p) { return klucz.str() == p.klucz; }))
      blad(nazwa, klucz.source(),
           std::string(opis.klucz) + ": nieznany klucz '" +
               std::string(klucz.str()) + "'");
  }
  std::string tekst;
  for (const PoleTabeli& p : opis.pola)
    tekst += p.przed + tekstPola(nazwa, *t, opis.klucz, p);
  return tekst;
}

// Each table is checked alone, at its line; the whole list then, as its
// order may be wrong, at the line of the first.
void czytajTabele(const std::string& nazwa, const UstawienieDnia& u,
                  const toml::array& a, Parametry& p) {
  const Tabele* opis = nullptr;
  for (const Tabele& t : TABELE)
    if (std::string_view(t.klucz) == u.klucz) opis = &t;
  if (opis == nullptr)
    blad(nazwa, a.source(), std::string(u.klucz) + ": zly typ");
  std::string lista;
  for (const toml::node& w : a) {
    std::string tekst = tekstTabeli(nazwa, *opis, w);
    Parametry sam = p;
    std::string powod = u.ustaw(sam, tekst);
    if (!powod.empty())
      blad(nazwa, w.source(), std::string(u.klucz) + ": " + powod);
    lista += (lista.empty() ? "" : ",") + tekst;
  }
  std::string powod = u.ustaw(p, lista);
  if (!powod.empty())
    blad(nazwa, a.source(), std::string(u.klucz) + ": " + powod);
}

// A file a scenario names lies beside it, unless its path is absolute.
std::string obokScenariusza(const std::string& nazwa, const std::string& plik) {
  std::filesystem::path sciezka(plik);
  if (sciezka.is_absolute()) return plik;
  return (std::filesystem::path(nazwa).parent_path() / sciezka).string();
}

void czytajDnia(const std::string& nazwa, const UstawienieDnia& u,
                const toml::node& w, Parametry& p) {
  if (w.as_array() != nullptr) return czytajTabele(nazwa, u, *w.as_array(), p);
  auto tekst = tekstWezla(w);
  if (tekst && u.rodzaj == RodzajUstawienia::PLIK)
    tekst = obokScenariusza(nazwa, *tekst);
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

toml::table parsuj(std::string_view tekst, const std::string& nazwa) {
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
  auto koniec = std::fabs(x) < 1e15 && x == std::floor(x)
                    ? std::to_chars(tekst, tekst + sizeof tekst, x,
                                    std::chars_format::fixed)
                    : std::to_chars(tekst, tekst + sizeof tekst, x);
  std::string s(tekst, koniec.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

// A string as TOML reads it back: its quotes and backslashes escaped.
std::string tekstTomla(const std::string& t) {
  std::string s = "\"";
  for (char z : t)
    s += z == '"' || z == '\\' ? std::string("\\") + z : std::string(1, z);
  return s + "\"";
}

// The day's values that are not their defaults, the periods last as
// tables (TOML wants every plain key before them).
std::string tekstDnia(const Parametry& p) {
  std::string s;
  for (const UstawienieDnia& u : ustawieniaDnia()) {
    std::string t = u.tekst(p);
    if (t.empty() || u.rodzaj == RodzajUstawienia::PROFIL ||
        u.rodzaj == RodzajUstawienia::ZAMKNIECIA)
      continue;
    if (u.rodzaj == RodzajUstawienia::PLIK) {
      s += std::string(u.klucz) + " = " + tekstTomla(p.plikRozkladu) +
           "  # skrot " + p.skrotRozkladu + "\n";
      continue;
    }
    bool liczba = u.rodzaj == RodzajUstawienia::LICZBA ||
                  (u.rodzaj == RodzajUstawienia::PORA &&
                   t.find(':') == std::string::npos);
    s += std::string(u.klucz) + " = " + (liczba ? t : "\"" + t + "\"") +
         "  # " + u.opis + "\n";
  }
  for (const OkresPrzylotow& o : p.przyloty)
    s += "[[przyloty]]\nod = \"" + tekstZegara(p.poczatekDnia + o.od) +
         "\"\nna-godzine = " + tekstLiczby(o.naGodzine) + "\n";
  for (const Zamkniecie& z : p.zamkniecia)
    s += "[[zamkniecie]]\nod = \"" + tekstZegara(p.poczatekDnia + z.od) +
         "\"\ndo = \"" + tekstZegara(p.poczatekDnia + z.koniec) +
         "\"\npasy = " + std::to_string(z.pasy) + "\n" +
         (z.bramy == 0 ? "" : "bramy = " + std::to_string(z.bramy) + "\n");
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
