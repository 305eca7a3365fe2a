/*
 * Registers the set-up's options with CLI11 and, after the parse, builds a Parametry from them.
 * dodajDo comes before the parse and czytaj after it; czytaj lays the scenario file over the
 * defaults and the command line over both, and sprawdz then tests whether the values agree. The
 * tables ustawienia() and ustawieniaDnia() drive the loops, and teksty and tekstyDnia match them
 * by index. czytaj also leaves in liniaPaliwa the file's line that sprawdz names.
 */
#include "wspolne/ustawienia/opcje_ustawien.h"

#include <algorithm>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/opis_odmowy.h"
#include "wspolne/ustawienia/scenariusz.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

// "--poczatek,--start", the language's first.
std::string opcjeDnia(const UstawienieDnia& u) {
  return nazwyOpcji(std::string("--") + u.klucz,
                    std::string("--") + u.angielski);
}

// The option as the language in force names it, for a refusal.
std::string opcjaDniaWJezyku(const UstawienieDnia& u) {
  return "--" + kluczDnia(u);
}

std::string opcjaScenariusza() {
  return poPolsku() ? "--scenariusz" : "--scenario";
}

}  // namespace

void OpcjeUstawien::dodajDo(CLI::App& app, const std::string& grupa) {
  // Sized in full before the first option is bound: growing the vector later would move the
  // strings CLI11 is to fill in.
  teksty.resize(ustawienia().size());
  for (std::size_t i = 0; i < ustawienia().size(); ++i) {
    const Ustawienie& u = ustawienia()[i];
    // The default shown in the help is read from a fresh Parametry, so it follows the core's own
    // defaults.
    std::string domyslnie = tekstLiczby(u.odczytaj(Parametry{}));
    dodajOpcje(app, nazwyOpcjiUstawienia(u), teksty[i], "X",
               wypelnij(tr("{0} [{1}] (default {2})"),
                        {tr(u.opis), tr(u.miano), domyslnie}),
               grupa);
  }
  tekstyDnia.resize(ustawieniaDnia().size());
  for (std::size_t i = 0; i < ustawieniaDnia().size(); ++i) {
    const UstawienieDnia& u = ustawieniaDnia()[i];
    dodajOpcje(app, opcjeDnia(u), tekstyDnia[i], tr(u.wzor), tr(u.opis), grupa);
  }
  dodajOpcje(app, nazwyOpcji("--scenariusz", "--scenario"), scenariusz,
             tr("FILE.toml"),
             tr("the set-up from a TOML file whose keys are as these options "
                "(runways = 3); options on the command line take precedence"),
             grupa);
  app.add_flag(nazwyOpcji("--pokaz-scenariusz", "--show-scenario"), pokaz,
               tr("print the whole set-up as a scenario file and exit"))
      ->group(grupa);
}

namespace {

Parametry zeScenariusza(const std::string& sciezka, LinieKluczy& linie) {
  Parametry p;
  try {
    czytajPlikScenariusza(sciezka, p, &linie);
  } catch (const BladWejscia& b) {
    // The inner message already has the file and line; this puts the option in front of it.
    throw BladWejscia(
        wypelnij(tr("option {0}: {1}"), {opcjaScenariusza(), b.what()}));
  }
  return p;
}

// The ends of the fuel range, as keys of the file and as options.
const char* const KONCE_PALIWA[] = {"paliwo-od", "paliwo-do"};

int ostatniaLinia(const CLI::App& app, const LinieKluczy& linie) {
  int ostatnia = 0;
  for (const char* klucz : KONCE_PALIWA) {
    auto l = linie.find(klucz);
    if (l != linie.end() && app.count(std::string("--") + klucz) == 0)
      ostatnia = std::max(ostatnia, l->second);
  }
  return ostatnia;
}

}  // namespace

Parametry OpcjeUstawien::czytaj(const CLI::App& app) const {
  LinieKluczy linie;
  Parametry p = app.count("--scenariusz") != 0
                    ? zeScenariusza(scenariusz, linie)
                    : Parametry{};
  // Set even when there is no file: `linie` is then empty and the result 0, which clears the value
  // of an earlier call.
  liniaPaliwa = ostatniaLinia(app, linie);
  for (std::size_t i = 0; i < teksty.size(); ++i) {
    const Ustawienie& u = ustawienia()[i];
    // An option that was not given must not touch p, which may hold the file's value.
    if (app.count(opcjaUstawienia(u)) == 0) continue;
    std::string opcja = opcjaWJezyku(u);
    auto x = czytajRzeczywista(teksty[i]);
    // zlaWartosc is relied on not to return, as *x is read next.
    if (!x) zlaWartosc(opcja, teksty[i], nieLiczba(teksty[i]));
    std::string blad = bladUstawienia(u, *x);
    if (!blad.empty()) zlaWartosc(opcja, teksty[i], blad);
    u.ustaw(p, *x);
  }
  czytajDzien(app, p, linie.contains("startow"));
  return p;
}

// The day's values after the numbers; a day's end given with no number of
// take-offs anywhere lets the day alone end the run.
void OpcjeUstawien::czytajDzien(const CLI::App& app, Parametry& p,
                                bool startowZPliku) const {
  // The table's first entry is the start of the day, so --poczatek is in p before the later clock
  // times are read on it.
  for (std::size_t i = 0; i < tekstyDnia.size(); ++i) {
    const UstawienieDnia& u = ustawieniaDnia()[i];
    if (app.count(std::string("--") + u.klucz) == 0) continue;
    std::string blad = u.ustaw(p, tekstyDnia[i]);
    if (!blad.empty()) zlaWartosc(opcjaDniaWJezyku(u), tekstyDnia[i], blad);
  }
  // "--koniec 22:00" alone lifts the limit; a --startow option or a startow key in the file keeps
  // its number. A file that itself gives koniec without startow is handled in czytajScenariusz.
  if (app.count("--koniec") != 0 && app.count("--startow") == 0 &&
      !startowZPliku)
    p.startowDoKonca = BEZ_LIMITU_STARTOW;
}

std::vector<std::string> OpcjeUstawien::podane(const CLI::App& app) const {
  std::vector<std::string> opcje;
  for (const std::string& opcja : opcjeUstawien())
    if (app.count(opcja) != 0) opcje.push_back(opcja);
  return opcje;
}

// podane() reports only what is listed here, so an option added in dodajDo must be added here too.
std::vector<std::string> opcjeUstawien() {
  std::vector<std::string> opcje;
  for (const Ustawienie& u : ustawienia()) opcje.push_back(opcjaUstawienia(u));
  for (const UstawienieDnia& u : ustawieniaDnia())
    opcje.push_back(std::string("--") + u.klucz);
  opcje.insert(opcje.end(), {"--scenariusz", "--pokaz-scenariusz"});
  return opcje;
}

// Values checked alone that do not agree are the fuel range's ends.
void OpcjeUstawien::sprawdz(const Parametry& p) const {
  std::string blad = opisOdmowyParametrow(p);
  // If each value passes alone but the whole is refused, the fault is between values. The file is
  // named only if it supplied an end of the fuel range still in force; other refusals fall through
  // to the general message below.
  if (!blad.empty() && liniaPaliwa > 0 && opisOdmowyWartosci(p).empty())
    throw BladWejscia(wypelnij(
        tr("option {0}: {1}"),
        {opcjaScenariusza(),
         scenariusz + ":" + std::to_string(liniaPaliwa) + ": " + blad}));
  sprawdzParametry(p);
}

void sprawdzParametry(const Parametry& p) {
  std::string blad = opisOdmowyParametrow(p);
  if (!blad.empty()) throw BladWejscia(wypelnij(tr("bad set-up: {0}"), {blad}));
}

}  // namespace lotnisko
