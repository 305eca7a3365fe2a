#include "cli/opcje.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "cli/opcje_najlepszego.h"
#include "cli/tabela_opcji.h"
#include "plan/odniesienia.h"
#include "plan/slurm.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/opcje_ustawien.h"
#include "wspolne/ustawienia/scenariusz.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wspolne/wersja.h"
#include "wspolne/wiersz_polecen.h"
#include "wyjscie/wykres.h"

namespace lotnisko {

namespace {

constexpr long long NAJWIECEJ_WATKOW = 1024;
constexpr long long NAJWIEKSZY_NUMER =
    std::numeric_limits<std::uint32_t>::max();

template <class Czytaj>
auto czytajWartosc(const std::string& opcja, const std::string& tekst,
                   Czytaj czytaj) {
  try {
    return czytaj(tekst);
  } catch (const BladWejscia& b) {
    zlaWartosc(opcja, tekst, b.what());
  }
}

// A fraction in [0, 1], or in (0, 1) when the ends are no answer.
double ulamek(const std::string& opcja, const std::string& tekst,
              bool zKoncami) {
  auto x = czytajRzeczywista(tekst);
  if (!x) zlaWartosc(opcja, tekst, nieLiczba(tekst));
  if (zKoncami && !(*x >= 0.0 && *x <= 1.0))
    zlaWartosc(opcja, tekst, "musi byc w [0, 1]");
  if (!zKoncami && !(*x > 0.0 && *x < 1.0))
    zlaWartosc(opcja, tekst, "musi byc w (0, 1)");
  return *x;
}

// A level or a quantile names a column ("99.9% od", "p99.9"), written
// exactly: as a percent it keeps at most this many places after the point.
constexpr std::size_t MIEJSC_PROCENTU = 15;

double poziom(const std::string& opcja, const std::string& tekst,
              bool zKoncami) {
  double x = ulamek(opcja, tekst, zKoncami);
  if (miejscPoKropce(tekstProcentu(x)) > MIEJSC_PROCENTU)
    zlaWartosc(opcja, tekst,
               "najwyzej " + std::to_string(MIEJSC_PROCENTU + 2) +
                   " cyfr po kropce, by nazwa kolumny podala go dokladnie");
  return x;
}

std::vector<double> kwantyle(const std::string& tekst) {
  std::vector<double> k;
  std::string_view reszta = tekst;
  for (std::size_t przecinek = 0; przecinek != std::string_view::npos;) {
    przecinek = reszta.find(',');
    std::string jeden(reszta.substr(0, przecinek));
    k.push_back(poziom("--kwantyle", jeden, true));
    // One column per quantile, and one key in the JSON report.
    if (std::count(k.begin(), k.end(), k.back()) > 1)
      zlaWartosc("--kwantyle", tekst, "kwantyl " + jeden + " podany dwa razy");
    reszta.remove_prefix(przecinek == std::string_view::npos ? reszta.size()
                                                             : przecinek + 1);
  }
  return k;
}

void czytajPoziomy(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  o.ufnosc = poziom("--ufnosc", t.ufnosc, false);
  o.jednostronnie = t.jednostronnie;
  o.kwantyle = kwantyle(t.kwantyle);
  if (app.count("--wzgledem") != 0 && t.wzgledem.empty())
    zlaWartosc("--wzgledem", t.wzgledem,
               "pusta; podaj punkt odniesienia, np. pasy=2");
  o.wzgledem = t.wzgledem;
}

std::uint32_t maksPrzebiegow(const TekstyOpcji& t) {
  return static_cast<std::uint32_t>(
      liczbaOd("--maks-przebiegow", t.maksPrzebiegow, 2, NAJWIEKSZY_NUMER,
               "liczba przebiegow"));
}

// Choosing the best decides, like a precision, how many runs a point
// takes: --maks-przebiegow bounds them.
// "The cheapest design meeting every target": the targets decide, the
// cost chooses; no zone, as costs are known, not estimated.
void czytajNajtanszy(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  for (const char* potrzebna : {"--cel", "--koszt"})
    if (app.count(potrzebna) == 0)
      zlaWartosc("--najlepszy", t.najlepszy,
                 std::string("najtanszy punkt potrzebuje opcji ") + potrzebna);
  for (const char* nie : {"--strefa", "--przebiegi-wstepne"})
    if (app.count(nie) != 0)
      throw BladWejscia(std::string("opcja ") + nie +
                        " nie dziala z --najlepszy min:koszt (koszt jest "
                        "znany, nie szacowany)");
  o.najtanszy = true;
}

void czytajWybor(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  if (app.count("--najlepszy") != 0 && t.najlepszy == "min:koszt")
    return czytajNajtanszy(app, t, o);
  o.najlepszy = czytajNajlepszy(app, t);
  if (!o.najlepszy) return;
  o.maksPrzebiegow = maksPrzebiegow(t);
  o.najlepszy->wybor.maksPrzebiegow = o.maksPrzebiegow;
}

// With --dokladnosc the results say how many runs a point needs: -n has
// no meaning, and --maks-przebiegow bounds the run numbers instead.
void czytajDokladnosc(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  if (app.count("--dokladnosc") == 0) {
    if (app.count("--dokladnosc-bezwzgledna") != 0)
      throw BladWejscia(
          "opcja --dokladnosc-bezwzgledna dziala tylko z --dokladnosc");
    if (app.count("--maks-przebiegow") != 0 && o.cele.empty() && !o.najlepszy)
      throw BladWejscia(
          "opcja --maks-przebiegow dziala tylko z --dokladnosc, --cel albo "
          "--najlepszy");
    return;
  }
  auto e = czytajRzeczywista(t.dokladnosc);
  if (!e && t.dokladnosc.find(',') != std::string::npos)
    zlaWartosc("--dokladnosc", t.dokladnosc, nieLiczba(t.dokladnosc));
  if (!e || !(*e > 0.0) || !std::isfinite(*e))
    zlaWartosc("--dokladnosc", t.dokladnosc, "musi byc liczba dodatnia");
  if (app.count("--przebiegi") != 0)
    throw BladWejscia(
        "opcje --przebiegi i --dokladnosc wykluczaja sie (przy --dokladnosc "
        "przebiegi ogranicza --maks-przebiegow)");
  o.dokladnosc = *e;
  o.dokladnoscBezwzgledna = t.dokladnoscBezwzgledna;
  o.maksPrzebiegow = maksPrzebiegow(t);
}

void czytajPrzebiegi(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  o.przebiegi = o.dokladnosc || !o.cele.empty() || o.najlepszy
                    ? o.maksPrzebiegow
                    : static_cast<std::uint32_t>(
                          liczbaOd("--przebiegi", t.przebiegi, 1,
                                   NAJWIEKSZY_NUMER, "liczba przebiegow"));
  if (app.count("--baza") != 0)
    o.baza = static_cast<std::uint32_t>(
        liczbaOd("--baza", t.baza, 0, NAJWIEKSZY_NUMER - o.przebiegi + 1,
                 "baza (z liczba przebiegow)"));
  o.watki =
      app.count("--watki") == 0
          ? watkiSlurma(srodowiskoProcesu()).value_or(rdzenie())
          : static_cast<unsigned>(liczbaOd("--watki", t.watki, 1,
                                           NAJWIECEJ_WATKOW, "liczba watkow"));
  o.czesc = czytajWartosc("--czesc", t.czesc, [](const std::string& x) {
    return czescZSlurma(x) ? czescSlurma(x, srodowiskoProcesu())
                           : czytajCzesc(x);
  });
  // How many runs a point takes is known only at its end.
  if (o.dokladnosc && !o.czesc.cale())
    zlaWartosc("--czesc", t.czesc,
               "nie dziala z --dokladnosc (liczba przebiegow punktu wychodzi "
               "dopiero z wynikow, nie da sie jej podzielic z gory)");
  if (o.czesc.z > o.przebiegi)
    zlaWartosc("--czesc", t.czesc, "wiecej czesci niz przebiegow");
  // Slices made on different machines must share their run numbers.
  if (!o.czesc.cale() && !o.baza)
    zlaWartosc("--czesc", t.czesc, "czesci potrzebuja opcji --baza");
}

// The named points, read over the base set-up, before the sweeps that
// multiply them.
void czytajNazwane(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  bool s = app.count("--scenariusze") != 0, p = app.count("--punkty") != 0;
  if (s && p)
    zlaWartosc("--punkty", t.punkty, "nie dziala razem z --scenariusze");
  if (!s && !p) return;
  std::string opcja = s ? "--scenariusze" : "--punkty";
  // A merge finds its design in the set-up columns, which cannot tell
  // named points from factors yet, and the plot's lines are factors.
  for (const char* nie : {"--czesc", "--wznow", "--wykres"})
    if (app.count(nie) != 0)
      throw BladWejscia("opcja " + opcja + " nie dziala jeszcze z " + nie);
  try {
    o.plan.nazwane = s ? czytajScenariusze(t.scenariusze, o.parametry)
                       : czytajPunkty(t.punkty, o.parametry);
    sprawdzNazwane(o.plan.nazwane);
  } catch (const BladWejscia& b) {
    throw BladWejscia("opcja " + opcja + ": " + b.what());
  }
  if (o.plan.liczbaPunktow() > NAJWIECEJ_PUNKTOW)
    throw BladWejscia("opcja " + opcja + ": za duzo punktow planu");
}

// The cost of the points. Its CSV column is not read back yet.
void czytajKoszt(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  if (app.count("--koszt") == 0) return;
  o.koszt = czytajWartosc("--koszt", t.koszt, [](const std::string& x) {
    return lotnisko::czytajKoszt(x);
  });
  for (const char* nie : {"--czesc", "--wznow"})
    if (app.count(nie) != 0)
      throw BladWejscia(std::string("opcja --koszt nie dziala jeszcze z ") +
                        nie);
}

// A value a named point sets cannot also be swept.
void sprawdzKlucze(const Opcje& o) {
  for (const PunktNazwany& p : o.plan.nazwane)
    for (const Przeglad& c : o.plan.czynniki)
      if (auto k = p.klucze.find(nazwaPrzegladu(c)); k != p.klucze.end())
        throw BladWejscia("opcja --przeglad: punkt '" + p.nazwa +
                          "' ustawia przegladane " + k->first + " (" + p.skad +
                          ")");
}

// A value swept and also fixed by its own option: which one was meant?
void czytajOpcjePrzegladu(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  czytajNazwane(app, t, o);
  for (const std::string& tekst : t.przeglady) {
    Przeglad p = czytajWartosc("--przeglad", tekst, czytajPrzeglad);
    std::string opcja = opcjaUstawienia(*p.ustawienie);
    if (app.count(opcja) != 0)
      zlaWartosc("--przeglad", tekst,
                 "ustawienie jest juz dane opcja " + opcja);
    try {
      dodajCzynnik(o.plan, std::move(p));
    } catch (const BladWejscia& b) {
      zlaWartosc("--przeglad", tekst, b.what());
    }
  }
  sprawdzKlucze(o);
}

// Values checked alone may still not agree: each point that will run is
// checked whole.
void sprawdzPunkty(const TekstyOpcji& t, const Opcje& o) {
  if (!o.polacz.empty()) return;
  for (const Parametry& p : punktyPlanu(o.plan, o.parametry))
    t.ustawienia.sprawdz(p);
}

// "-" is standard output for the files a pipe can take; a plot is not one.
bool naStandardowe(std::string_view opcja, const std::string& plik) {
  return plik == "-" && opcja != "--wykres";
}

// The figures by hour are made by running the experiment's run numbers
// again (those of the merged files too), so they need every run here: not
// a slice, kept rows, a submission, or a study that chooses its runs as it
// goes.
void czytajGodziny(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  if (app.count("--okres") != 0 && app.count("--godziny") == 0)
    throw BladWejscia("opcja --okres potrzebuje opcji --godziny");
  if (app.count("--godziny") == 0) return;
  sprawdzNazwe("--godziny", t.godziny);
  for (const char* opcja : {"--czesc", "--wznow", "--slurm", "--dokladnosc",
                            "--cel", "--najlepszy"})
    if (app.count(opcja) != 0)
      throw BladWejscia(std::string("opcja --godziny nie dziala z ") + opcja +
                        " (godziny liczy sie z calego planu przebiegow)");
  o.godziny = t.godziny;
  if (app.count("--okres") != 0)
    o.okres = static_cast<int>(
        liczbaOd("--okres", t.okres, 1, 1440, "dlugosc okresu w minutach"));
}

void czytajWyniki(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  for (auto [opcja, plik] : {std::pair{"--csv", &t.csv},
                             {"--json", &t.json},
                             {"--wykres", &t.wykres},
                             {"--strona", &t.strona}})
    if (app.count(opcja) != 0 && !naStandardowe(opcja, *plik))
      sprawdzNazwe(opcja, *plik);
  if (t.csv == "-" && t.json == "-")
    throw BladWejscia(
        "opcje --csv i --json nie moga obie pisac na standardowe wyjscie (-)");
  for (const std::string& plik : t.polacz) sprawdzNazwe("--polacz", plik);
  o.csv = t.csv;
  o.json = t.json;
  o.wykres = t.wykres;
  o.strona = t.strona;
  if (!o.wykres.empty() && !formatWykresu(o.wykres))
    zlaWartosc("--wykres", o.wykres,
               "plik musi miec rozszerzenie .svg lub .png");
  o.osie = t.osie;
  if (!o.osie.empty() && o.wykres.empty())
    throw BladWejscia("opcja --wykres-osie potrzebuje opcji --wykres");
  o.pokazane = czytajWartosc("--miara", t.miara, czytajPokazaneMiary);
  o.miara = znajdzMiare(t.miara.substr(0, t.miara.find(',')));
  o.bezPostepu = t.bezPostepu;
  o.wznow = t.wznow;
  o.bezSumyKontrolnej = t.bezSumyKontrolnej;
  if (o.bezSumyKontrolnej && !o.wznow && t.polacz.empty())
    throw BladWejscia(
        "opcja --bez-sumy-kontrolnej dotyczy tylko --wznow i --polacz");
  // The kept rows lie beside the CSV file.
  if (o.wznow && o.csv.empty())
    throw BladWejscia(
        "opcja --wznow potrzebuje opcji --csv (przerwany eksperyment "
        "zostawia gotowe wiersze w PLIK.csv.przerwany)");
  if (o.wznow && o.csv == "-")
    throw BladWejscia(
        "opcja --wznow nie dziala z --csv - (wiersze na standardowym "
        "wyjsciu nie zostaja zachowane)");
}

std::vector<MiaraCelu> miaryCelow() {
  std::vector<MiaraCelu> m;
  for (const Miara& x : miary())
    m.push_back({x.klucz, x.dziedzina == Dziedzina::Flaga});
  return m;
}

// Each point runs as long as its verdict needs: a precision asks for
// another length, and differences need pairs the points stop making at
// different counts.
void sprawdzCele(const CLI::App& app, const TekstyOpcji& t) {
  if (app.count("--dokladnosc") != 0)
    throw BladWejscia(
        "opcje --cel i --dokladnosc wykluczaja sie (przy --cel punkt ma "
        "tyle przebiegow, ile potrzeba do werdyktu)");
  if (!t.wzgledem.empty())
    throw BladWejscia(
        "opcja --wzgledem nie dziala z --cel (punkty koncza po roznej "
        "liczbie przebiegow, wiec nie maja wspolnych par)");
}

// Hall's bound on a mean is asymptotic: below its minimum a first batch
// would decide on rare counts with more error than it is allowed.
void sprawdzPierwszaPartie(const Opcje& o, const TekstyOpcji& t) {
  bool srednia = false;
  for (const Cel& c : o.cele) srednia = srednia || naSrednia(c);
  if (srednia && o.pierwszaPartia < NAJMNIEJ_DO_GRANICY_SKOSNEJ)
    zlaWartosc("--przebiegi", t.przebiegi,
               "pierwsza partia celu na srednia musi miec co najmniej " +
                   std::to_string(NAJMNIEJ_DO_GRANICY_SKOSNEJ) +
                   " przebiegow (granica Halla z poprawka na skosnosc)");
}

// Targets run each point in batches: the first of -n runs, the last ending
// at --maks-przebiegow.
void czytajCele(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  const std::vector<MiaraCelu> m = miaryCelow();
  for (const std::string& tekst : t.cele)
    o.cele.push_back(czytajWartosc("--cel", tekst, [&m](const std::string& x) {
      return czytajCel(x, m);
    }));
  if (o.cele.empty()) return;
  sprawdzCele(app, t);
  o.pierwszaPartia = static_cast<std::uint32_t>(
      liczbaOd("--przebiegi", t.przebiegi, 2, NAJWIEKSZY_NUMER,
               "liczba przebiegow pierwszej partii"));
  o.maksPrzebiegow = static_cast<std::uint32_t>(
      liczbaOd("--maks-przebiegow", t.maksPrzebiegow, 2, NAJWIEKSZY_NUMER,
               "liczba przebiegow"));
  sprawdzPierwszaPartie(o, t);
  if (o.pierwszaPartia > o.maksPrzebiegow)
    zlaWartosc("--przebiegi", t.przebiegi,
               "pierwsza partia wieksza niz --maks-przebiegow (" +
                   t.maksPrzebiegow + ")");
}

// Merging reads the runs from files: options that shape runs have no
// meaning there, and silently ignoring one would mislead. The list keeps
// the order the first fault is named in; the rows of the options agree
// (no POLACZ among their modes), which the table's test checks.
void sprawdzPolaczenie(const CLI::App& app, Opcje& o, const TekstyOpcji& t) {
  o.polacz = t.polacz;
  if (app.count("--polacz") == 0) return;
  std::vector<std::string> przebiegowe = {
      "--przebiegi",       "--baza",
      "--watki",           "--przeglad",
      "--scenariusze",     "--punkty",
      "--koszt",           "--czesc",
      "--dokladnosc",      "--dokladnosc-bezwzgledna",
      "--maks-przebiegow", "--wznow"};
  for (const std::string& opcja : t.ustawienia.podane(app))
    przebiegowe.push_back(opcja);
  // With targets, -n is the first batch, which the merge replays too.
  if (app.count("--cel") != 0) std::erase(przebiegowe, "--przebiegi");
  for (const std::string& opcja : przebiegowe)
    if (app.count(opcja) != 0)
      throw BladWejscia("opcja " + opcja +
                        " nie dotyczy --polacz (przebiegi sa w plikach)");
}

// Submitted to Slurm, the tasks make the slices and the merge the files.
// The options refused here are the rows without SLURM among their modes;
// what each job receives is read from the rows.
void czytajSlurma(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  const bool slurm = app.count("--slurm") != 0;
  for (const char* opcja : {"--katalog", "--sbatch", "--sbatch-polacz"})
    if (!slurm && app.count(opcja) != 0)
      throw BladWejscia(std::string("opcja ") + opcja +
                        " dziala tylko z --slurm");
  if (!slurm) return;
  for (const char* opcja :
       {"--czesc", "--polacz", "--dokladnosc", "--wznow", "--csv", "--json",
        "--scenariusze", "--punkty", "--koszt"})
    if (app.count(opcja) != 0)
      throw BladWejscia(
          std::string("opcja ") + opcja +
          " nie dotyczy --slurm (czesci i wyniki sa w --katalog)");
  if (app.count("--katalog") == 0)
    throw BladWejscia("opcja --slurm potrzebuje opcji --katalog");
  sprawdzNazwe("--katalog", t.katalog);
  o.slurm = static_cast<std::size_t>(liczbaOd(
      "--slurm", t.slurm, 1, o.przebiegi, "liczba zadan (najwyzej -n)"));
  o.katalog = t.katalog;
  o.sbatch = slowa(t.sbatch);
  o.sbatchPolacz = slowa(t.sbatchPolacz);
  o.opcjeZadan = opcjeDla(app, tabela::ZADANIE);
  o.opcjePolaczenia = opcjeDla(app, tabela::POLACZENIE);
}

// The steps run in this order for two reasons: each reads what the ones
// before it set, and with several faults the first one refused is the
// one the user is told of.
// - The merge first: given --polacz, an option of runs is the fault, and
//   the points of a merge are not checked (sprawdzPunkty).
// - The figures by hour next: a study or a mode they do not work with is
//   named before the study's own checks of the runs.
// - Targets, the best point and a precision before the runs: each sets the
//   runs a point may take (o.maksPrzebiegow), and czytajDokladnosc refuses
//   --maks-przebiegow only when neither a target nor a choice took it.
// - The set-up and the sweeps before the points they make are checked.
// - The runs before Slurm: an array has at most -n tasks; the level before
//   the choice is given it.
Opcje czytajKroki(const CLI::App& app, const TekstyOpcji& t) {
  Opcje o;
  sprawdzPolaczenie(app, o, t);
  czytajGodziny(app, t, o);
  o.parametry = t.ustawienia.czytaj(app);
  czytajCele(app, t, o);
  czytajWybor(app, t, o);
  czytajDokladnosc(app, t, o);
  czytajPrzebiegi(app, t, o);
  czytajOpcjePrzegladu(app, t, o);
  czytajKoszt(app, t, o);
  sprawdzPunkty(t, o);
  czytajWyniki(app, t, o);
  czytajPoziomy(app, t, o);
  if (o.najlepszy) o.najlepszy->wybor.ufnosc = o.ufnosc;
  czytajSlurma(app, t, o);
  return o;
}

}  // namespace

std::optional<Opcje> czytajOpcje(int argc, const char* const* argv,
                                 std::ostream& wyjscie) {
  CLI::App app(
      "Wiele przebiegow symulacji lotniska: srednie z przedzialami "
      "ufnosci, przeglady ustawien, pliki CSV i JSON, wykresy.",
      "lotnisko-eksperyment");
  TekstyOpcji t;
  dodajOpcjeEksperymentu(app, t);
  if (!czytajWiersz(app, argc, argv, wyjscie)) return {};
  if (t.wersja) {
    wyjscie << "lotnisko-eksperyment " << wersja() << '\n';
    return {};
  }
  Opcje o = czytajKroki(app, t);
  if (t.ustawienia.pokazScenariusz()) {
    wyjscie << tekstScenariusza(o.parametry);
    return {};
  }
  // A plot that cannot be drawn is known before any run; merging, once the
  // files tell the design.
  if (o.polacz.empty()) sprawdzOsie(o.wykres, o.osie, o.plan);
  return o;
}

void sprawdzOsie(const std::string& wykres, const std::string& osie,
                 const PlanCzynnikowy& plan) {
  if (wykres.empty()) return;
  try {
    wybierzOsie(plan, osie);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string(osie.empty() ? "opcja --wykres: "
                                               : "opcja --wykres-osie: ") +
                      b.what());
  }
}

std::vector<std::size_t> odniesienia(const std::string& wzgledem,
                                     const PlanCzynnikowy& plan) {
  if (wzgledem.empty()) return {};
  try {
    return punktyOdniesienia(plan, wzgledem);
  } catch (const BladWejscia& b) {
    throw BladWejscia("opcja --wzgledem: zla wartosc '" + wzgledem +
                      "': " + b.what());
  }
}

}  // namespace lotnisko
