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
#include "wspolne/jezyk.h"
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

// The value with this key as the file must spell it: an option's name,
// Polish or English.
const Ustawienie* ustawienieKlucza(std::string_view klucz) {
  const Ustawienie* u = znajdzUstawienie(klucz);
  if (u == nullptr || (opcjaUstawienia(*u).substr(2) != klucz &&
                       opcjaAngielska(*u).substr(2) != klucz))
    return nullptr;
  return u;
}

// The Polish key of a key in either language, which the file's lines are
// kept under ("runways" -> "pasy"); the key itself when it is unknown.
std::string kluczPolski(std::string_view klucz) {
  if (const Ustawienie* u = ustawienieKlucza(klucz))
    return opcjaUstawienia(*u).substr(2);
  if (const UstawienieDnia* u = znajdzUstawienieDnia(klucz)) return u->klucz;
  return std::string(klucz);
}

// The number a node holds, or why it is no value for `u`.
std::string liczbaWezla(const toml::node& w, const Ustawienie& u, double& x) {
  if (auto c = w.as_integer()) {
    x = static_cast<double>(c->get());
    return {};
  }
  if (w.as_floating_point() == nullptr)
    return tr("wrong type: a number was expected");
  if (u.calkowite) return tr("wrong type: a whole number was expected");
  x = w.as_floating_point()->get();
  return {};
}

std::string nazwyKluczy() {
  std::string nazwy = nazwyUstawien();
  for (const UstawienieDnia& u : ustawieniaDnia()) nazwy += ", " + kluczDnia(u);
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
// keys of each, Polish and English, and what goes before each in the text
// its option takes.
struct PoleTabeli {
  const char* klucz;
  const char* angielski;
  const char* przed;
  const char* domyslnie = nullptr;  // for a key that may be left out
  std::string wJezyku() const { return poPolsku() ? klucz : angielski; }
};
struct Tabele {
  const char* klucz;
  std::vector<PoleTabeli> pola;
};
const Tabele TABELE[] = {
    {"przyloty", {{"od", "from", ""}, {"na-godzine", "per-hour", "="}}},
    {"zamkniecie",
     {{"od", "from", ""},
      {"do", "to", "-"},
      {"pasy", "runways", "=", "0"},
      {"bramy", "gates", "/", "0"}}},
};

// Two names of one value in one place: the later line is refused.
[[noreturn]] void dwieNazwy(const std::string& nazwa, const toml::key& pierwszy,
                            const toml::key& drugi) {
  bool kolejno = pierwszy.source().begin.line <= drugi.source().begin.line;
  const toml::key& wczesniej = kolejno ? pierwszy : drugi;
  const toml::key& pozniej = kolejno ? drugi : pierwszy;
  blad(nazwa, pozniej.source(),
       wypelnij(tr("keys {0} and {1} are one value under two names; give it "
                   "once"),
                {std::string(wczesniej.str()), std::string(pozniej.str())}));
}

// The field's node under either of its names, or nullptr.
const toml::node* wezelPola(const std::string& nazwa, const toml::table& t,
                            const PoleTabeli& pole) {
  const toml::node* polski = t.get(pole.klucz);
  const toml::node* angielski = t.get(pole.angielski);
  if (polski != nullptr && angielski != nullptr)
    dwieNazwy(nazwa, t.find(pole.klucz)->first, t.find(pole.angielski)->first);
  return polski != nullptr ? polski : angielski;
}

std::string tekstPola(const std::string& nazwa, const toml::table& t,
                      const std::string& tabela, const PoleTabeli& pole) {
  const toml::node* w = wezelPola(nazwa, t, pole);
  if (w == nullptr && pole.domyslnie != nullptr) return pole.domyslnie;
  if (w == nullptr)
    blad(nazwa, t.source(),
         wypelnij(tr("{0}: no key '{1}'"), {tabela, pole.wJezyku()}));
  auto tekst = tekstWezla(*w);
  if (!tekst)
    blad(nazwa, w->source(),
         wypelnij(tr("{0}: {1}: wrong type"), {tabela, pole.wJezyku()}));
  return *tekst;
}

// One table as the text of one item of the option; `tabela` is the list's
// key as the file writes it.
std::string tekstTabeli(const std::string& nazwa, const Tabele& opis,
                        const std::string& tabela, const toml::node& w) {
  const toml::table* t = w.as_table();
  if (t == nullptr)
    blad(nazwa, w.source(),
         wypelnij(tr("{0}: tables [[{0}]] were expected"), {tabela}));
  for (auto&& para : *t) {
    const toml::key& klucz = para.first;
    if (std::none_of(
            opis.pola.begin(), opis.pola.end(), [&](const PoleTabeli& p) {
              return klucz.str() == p.klucz || klucz.str() == p.angielski;
            }))
      blad(nazwa, klucz.source(),
           wypelnij(tr("{0}: unknown key '{1}'"),
                    {tabela, std::string(klucz.str())}));
  }
  std::string tekst;
  for (const PoleTabeli& p : opis.pola)
    tekst += p.przed + tekstPola(nazwa, *t, tabela, p);
  return tekst;
}

// Each table is checked alone, at its line; the whole list then, as its
// order may be wrong, at the line of the first.
void czytajTabele(const std::string& nazwa, const UstawienieDnia& u,
                  const std::string& klucz, const toml::array& a,
                  Parametry& p) {
  const Tabele* opis = nullptr;
  for (const Tabele& t : TABELE)
    if (std::string_view(t.klucz) == u.klucz) opis = &t;
  if (opis == nullptr)
    blad(nazwa, a.source(), wypelnij(tr("{0}: wrong type"), {klucz}));
  std::string lista;
  for (const toml::node& w : a) {
    std::string tekst = tekstTabeli(nazwa, *opis, klucz, w);
    Parametry sam = p;
    std::string powod = u.ustaw(sam, tekst);
    if (!powod.empty()) blad(nazwa, w.source(), klucz + ": " + powod);
    lista += (lista.empty() ? "" : ",") + tekst;
  }
  std::string powod = u.ustaw(p, lista);
  if (!powod.empty()) blad(nazwa, a.source(), klucz + ": " + powod);
}

// A file a scenario names lies beside it, unless its path is absolute.
std::string obokScenariusza(const std::string& nazwa, const std::string& plik) {
  std::filesystem::path sciezka(plik);
  if (sciezka.is_absolute()) return plik;
  return (std::filesystem::path(nazwa).parent_path() / sciezka).string();
}

// A value of the day under its key `klucz` as the file writes it.
void czytajDnia(const std::string& nazwa, const UstawienieDnia& u,
                const std::string& klucz, const toml::node& w, Parametry& p) {
  if (w.as_array() != nullptr)
    return czytajTabele(nazwa, u, klucz, *w.as_array(), p);
  auto tekst = tekstWezla(w);
  if (tekst && u.rodzaj == RodzajUstawienia::PLIK)
    tekst = obokScenariusza(nazwa, *tekst);
  std::string powod = tekst ? u.ustaw(p, *tekst) : tr("wrong type");
  if (!powod.empty()) blad(nazwa, w.source(), klucz + ": " + powod);
}

void czytajPare(const std::string& nazwa, const toml::key& klucz,
                const toml::node& w, Parametry& p) {
  const Ustawienie* u = ustawienieKlucza(klucz.str());
  const UstawienieDnia* dnia = znajdzUstawienieDnia(klucz.str());
  if (u == nullptr && dnia != nullptr)
    return czytajDnia(nazwa, *dnia, std::string(klucz.str()), w, p);
  if (u == nullptr)
    blad(nazwa, klucz.source(),
         wypelnij(tr("unknown key '{0}' (there are: {1})"),
                  {std::string(klucz.str()), nazwyKluczy()}));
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
         wypelnij(tr("this is not valid TOML: {0}"),
                  {std::string(e.description())}));
  }
}

[[noreturn]] void nieczytelny(const std::string& sciezka, int numer) {
  throw BladWejscia(wypelnij(tr("cannot read the scenario '{0}': {1}"),
                             {sciezka, opisBledu(numer)}));
}

// A directory opens as a stream, and a pipe or a device may never end.
void sprawdzPlik(const std::string& sciezka) {
  std::error_code e;
  auto stan = std::filesystem::status(sciezka, e);
  if (e) nieczytelny(sciezka, e.value());
  if (std::filesystem::is_directory(stan)) nieczytelny(sciezka, EISDIR);
  if (!std::filesystem::is_regular_file(stan))
    throw BladWejscia(
        wypelnij(tr("the scenario '{0}' is not a regular file"), {sciezka}));
  if (std::filesystem::file_size(sciezka, e) > NAJWIEKSZY_PLIK)
    throw BladWejscia(wypelnij(
        tr("the scenario '{0}' is bigger than a megabyte"), {sciezka}));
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

// The day's periods as tables, in the keys of the language in force.
std::string tekstTabel(const Parametry& p) {
  const Tabele& przyloty = TABELE[0];
  const Tabele& zamkniecie = TABELE[1];
  std::string s;
  auto pole = [](const PoleTabeli& k, const std::string& wartosc) {
    return k.wJezyku() + " = " + wartosc + "\n";
  };
  auto pora = [&](int minuta) {
    return "\"" + tekstZegara(p.poczatekDnia + minuta) + "\"";
  };
  for (const OkresPrzylotow& o : p.przyloty)
    s += "[[" + kluczDnia(*znajdzUstawienieDnia(przyloty.klucz)) + "]]\n" +
         pole(przyloty.pola[0], pora(o.od)) +
         pole(przyloty.pola[1], tekstLiczby(o.naGodzine));
  for (const Zamkniecie& z : p.zamkniecia)
    s +=
        "[[" + kluczDnia(*znajdzUstawienieDnia(zamkniecie.klucz)) + "]]\n" +
        pole(zamkniecie.pola[0], pora(z.od)) +
        pole(zamkniecie.pola[1], pora(z.koniec)) +
        pole(zamkniecie.pola[2], std::to_string(z.pasy)) +
        (z.bramy == 0 ? "" : pole(zamkniecie.pola[3], std::to_string(z.bramy)));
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
      s += kluczDnia(u) + " = " + tekstTomla(p.plikRozkladu) + "  # " +
           wypelnij(tr("digest {0}"), {p.skrotRozkladu}) + "\n";
      continue;
    }
    bool liczba = u.rodzaj == RodzajUstawienia::LICZBA ||
                  (u.rodzaj == RodzajUstawienia::PORA &&
                   t.find(':') == std::string::npos);
    s += kluczDnia(u) + " = " + (liczba ? t : "\"" + t + "\"") + "  # " +
         tr(u.opis) + "\n";
  }
  return s + tekstTabel(p);
}

// The line of each key of the file under its Polish name; a value under
// both its names is refused.
LinieKluczy linieKluczy(const std::string& nazwa, const toml::table& tabela) {
  LinieKluczy gdzie;
  std::map<std::string, const toml::key*> klucze;
  for (auto&& para : tabela) {
    std::string polski = kluczPolski(para.first.str());
    auto [jest, nowy] = klucze.emplace(polski, &para.first);
    if (!nowy) dwieNazwy(nazwa, *jest->second, para.first);
    gdzie[polski] = static_cast<int>(para.first.source().begin.line);
  }
  return gdzie;
}

}  // namespace

void czytajScenariusz(std::string_view tekst, const std::string& nazwa,
                      Parametry& p, LinieKluczy* linie) {
  toml::table tabela = parsuj(tekst, nazwa);
  Parametry nowe = p;
  LinieKluczy gdzie = linieKluczy(nazwa, tabela);
  // The start of the day first: the file's clock times are read on it.
  const UstawienieDnia& poczatek = ustawieniaDnia()[0];
  for (const char* klucz : {poczatek.klucz, poczatek.angielski})
    if (const toml::node* w = tabela.get(klucz))
      czytajDnia(nazwa, poczatek, klucz, *w, nowe);
  for (auto&& [klucz, wezel] : tabela)
    if (kluczPolski(klucz.str()) != poczatek.klucz)
      czytajPare(nazwa, klucz, wezel, nowe);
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
      tr("# An airport scenario: each key is the option of the same name.\n");
  for (const Ustawienie& u : ustawienia())
    s += opcjaWJezyku(u).substr(2) + " = " + tekstWartosci(u, u.odczytaj(p)) +
         "  # " + tr(u.opis) + " [" + tr(u.miano) + "]\n";
  return s + tekstDnia(p);
}

}  // namespace lotnisko
