#include "cli/opcje.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>

#include "cli/opcje_najlepszego.h"
#include "cli/tabela_opcji.h"
#include "plan/slurm.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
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
    zlaWartosc(opcja, tekst, tr("must be in [0, 1]"));
  if (!zKoncami && !(*x > 0.0 && *x < 1.0))
    zlaWartosc(opcja, tekst, tr("must be in (0, 1)"));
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
               wypelnij(tr("at most {0} digits after the point, so that the "
                           "column's name gives it exactly"),
                        {std::to_string(MIEJSC_PROCENTU + 2)}));
  return x;
}

std::vector<double> kwantyle(const std::string& tekst) {
  std::vector<double> k;
  std::string_view reszta = tekst;
  for (std::size_t przecinek = 0; przecinek != std::string_view::npos;) {
    przecinek = reszta.find(',');
    std::string jeden(reszta.substr(0, przecinek));
    k.push_back(poziom(nazwaOpcji("--kwantyle"), jeden, true));
    // One column per quantile, and one key in the JSON report.
    if (std::count(k.begin(), k.end(), k.back()) > 1)
      zlaWartosc(nazwaOpcji("--kwantyle"), tekst,
                 wypelnij(tr("quantile {0} given twice"), {jeden}));
    reszta.remove_prefix(przecinek == std::string_view::npos ? reszta.size()
                                                             : przecinek + 1);
  }
  return k;
}

void czytajPoziomy(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  o.ufnosc = poziom(nazwaOpcji("--ufnosc"), t.ufnosc, false);
  o.jednostronnie = t.jednostronnie;
  o.kwantyle = kwantyle(t.kwantyle);
  if (app.count("--wzgledem") != 0 && t.wzgledem.empty())
    zlaWartosc(nazwaOpcji("--wzgledem"), t.wzgledem,
               tr("empty; give a reference point, e.g. pasy=2"));
  o.wzgledem = t.wzgledem;
}

std::uint32_t maksPrzebiegow(const TekstyOpcji& t) {
  return static_cast<std::uint32_t>(
      liczbaOd(nazwaOpcji("--maks-przebiegow"), t.maksPrzebiegow, 2,
               NAJWIEKSZY_NUMER, tr("the number of runs")));
}

// Choosing the best decides, like a precision, how many runs a point
// takes: --maks-przebiegow bounds them.
// "The cheapest design meeting every target": the targets decide, the
// cost chooses; no zone, as costs are known, not estimated.
void czytajNajtanszy(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  for (const char* potrzebna : {"--cel", "--koszt"})
    if (app.count(potrzebna) == 0)
      zlaWartosc(nazwaOpcji("--najlepszy"), t.najlepszy,
                 wypelnij(tr("the cheapest point needs the option {0}"),
                          {nazwaOpcji(potrzebna)}));
  for (const char* nie : {"--strefa", "--przebiegi-wstepne"})
    if (app.count(nie) != 0)
      throw BladWejscia(
          wypelnij(tr("option {0} does not work with --best min:koszt (a "
                      "cost is known, not estimated)"),
                   {nazwaOpcji(nie)}));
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
          tr("option --absolute-precision works only with --precision"));
    if (app.count("--maks-przebiegow") != 0 && o.cele.empty() && !o.najlepszy)
      throw BladWejscia(
          tr("option --max-runs works only with --precision, --target or "
             "--best"));
    return;
  }
  auto e = czytajRzeczywista(t.dokladnosc);
  if (!e && t.dokladnosc.find(',') != std::string::npos)
    zlaWartosc(nazwaOpcji("--dokladnosc"), t.dokladnosc,
               nieLiczba(t.dokladnosc));
  if (!e || !(*e > 0.0) || !std::isfinite(*e))
    zlaWartosc(nazwaOpcji("--dokladnosc"), t.dokladnosc,
               tr("must be a positive number"));
  if (app.count("--przebiegi") != 0)
    throw BladWejscia(
        tr("options --runs and --precision exclude each other (with "
           "--precision the runs are bounded by --max-runs)"));
  o.dokladnosc = *e;
  o.dokladnoscBezwzgledna = t.dokladnoscBezwzgledna;
  o.maksPrzebiegow = maksPrzebiegow(t);
}

void czytajPrzebiegi(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  o.przebiegi = o.dokladnosc || !o.cele.empty() || o.najlepszy
                    ? o.maksPrzebiegow
                    : static_cast<std::uint32_t>(
                          liczbaOd(nazwaOpcji("--przebiegi"), t.przebiegi, 1,
                                   NAJWIEKSZY_NUMER, tr("the number of runs")));
  if (app.count("--baza") != 0)
    o.baza = static_cast<std::uint32_t>(liczbaOd(
        nazwaOpcji("--baza"), t.baza, 0, NAJWIEKSZY_NUMER - o.przebiegi + 1,
        tr("the base (with the number of runs)")));
  o.watki = app.count("--watki") == 0
                ? watkiSlurma(srodowiskoProcesu()).value_or(rdzenie())
                : static_cast<unsigned>(liczbaOd(nazwaOpcji("--watki"), t.watki,
                                                 1, NAJWIECEJ_WATKOW,
                                                 tr("the number of threads")));
  const std::string czesc = nazwaOpcji("--czesc");
  o.czesc = czytajWartosc(czesc, t.czesc, [](const std::string& x) {
    return czescZSlurma(x) ? czescSlurma(x, srodowiskoProcesu())
                           : czytajCzesc(x);
  });
  // How many runs a point takes is known only at its end.
  if (o.dokladnosc && !o.czesc.cale())
    zlaWartosc(czesc, t.czesc,
               tr("does not work with --precision (the number of a point's "
                  "runs comes only from the results, it cannot be divided "
                  "beforehand)"));
  if (o.czesc.z > o.przebiegi)
    zlaWartosc(czesc, t.czesc, tr("more slices than runs"));
  // Slices made on different machines must share their run numbers.
  if (!o.czesc.cale() && !o.baza)
    zlaWartosc(czesc, t.czesc, tr("slices need the option --base"));
}

// The named points, read over the base set-up, before the sweeps that
// multiply them.
void czytajNazwane(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  bool s = app.count("--scenariusze") != 0, p = app.count("--punkty") != 0;
  if (s && p)
    zlaWartosc(nazwaOpcji("--punkty"), t.punkty,
               tr("does not work together with --scenarios"));
  if (!s && !p) return;
  std::string opcja = nazwaOpcji(s ? "--scenariusze" : "--punkty");
  // The plot's lines are factors.
  if (app.count("--wykres") != 0)
    throw BladWejscia(wypelnij(tr("option {0} does not work with {1} yet"),
                               {opcja, nazwaOpcji("--wykres")}));
  try {
    o.plan.nazwane = s ? czytajScenariusze(t.scenariusze, o.parametry)
                       : czytajPunkty(t.punkty, o.parametry);
    sprawdzNazwane(o.plan.nazwane);
  } catch (const BladWejscia& b) {
    throw BladWejscia(wypelnij(tr("option {0}: {1}"), {opcja, b.what()}));
  }
  if (o.plan.liczbaPunktow() > NAJWIECEJ_PUNKTOW)
    throw BladWejscia(
        wypelnij(tr("option {0}: too many points in the design"), {opcja}));
}

// The cost of the points; a merge checks it against the files' column.
void czytajKoszt(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  if (app.count("--koszt") == 0) return;
  o.koszt = czytajWartosc(
      nazwaOpcji("--koszt"), t.koszt,
      [](const std::string& x) { return lotnisko::czytajKoszt(x); });
}

// A value a named point sets cannot also be swept.
void sprawdzKlucze(const Opcje& o) {
  for (const PunktNazwany& p : o.plan.nazwane)
    for (const Przeglad& c : o.plan.czynniki)
      if (auto k = p.klucze.find(nazwaPrzegladu(c)); k != p.klucze.end())
        throw BladWejscia(
            wypelnij(tr("option --sweep: point '{0}' sets the swept {1} ({2})"),
                     {p.nazwa, k->first, p.skad}));
}

// A value swept and also fixed by its own option: which one was meant?
void czytajOpcjePrzegladu(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  czytajNazwane(app, t, o);
  for (const std::string& tekst : t.przeglady) {
    const std::string przeglad = nazwaOpcji("--przeglad");
    Przeglad p = czytajWartosc(przeglad, tekst, czytajPrzeglad);
    if (app.count(opcjaUstawienia(*p.ustawienie)) != 0)
      zlaWartosc(przeglad, tekst,
                 wypelnij(tr("the value is already given by option {0}"),
                          {opcjaWJezyku(*p.ustawienie)}));
    try {
      dodajCzynnik(o.plan, std::move(p));
    } catch (const BladWejscia& b) {
      zlaWartosc(przeglad, tekst, b.what());
    }
  }
  sprawdzKlucze(o);
}

// Without -j, a thread more than the experiment has runs would only wait.
void bezNadmiaruWatkow(const CLI::App& app, Opcje& o) {
  if (app.count("--watki") != 0) return;
  std::uint64_t przebiegi = std::uint64_t{o.przebiegi} *
                            std::max<std::size_t>(1, o.plan.liczbaPunktow());
  o.watki = static_cast<unsigned>(std::min<std::uint64_t>(o.watki, przebiegi));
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
    throw BladWejscia(tr("option --period needs the option --hours"));
  if (app.count("--godziny") == 0) return;
  sprawdzNazwe(nazwaOpcji("--godziny"), t.godziny);
  for (const char* opcja : {"--czesc", "--wznow", "--slurm", "--dokladnosc",
                            "--cel", "--najlepszy"})
    if (app.count(opcja) != 0)
      throw BladWejscia(
          wypelnij(tr("option --hours does not work with {0} (the hours are "
                      "counted from the whole plan of runs)"),
                   {nazwaOpcji(opcja)}));
  o.godziny = t.godziny;
  if (app.count("--okres") != 0)
    o.okres =
        static_cast<int>(liczbaOd(nazwaOpcji("--okres"), t.okres, 1, 1440,
                                  tr("the length of a period in minutes")));
}

void czytajWyniki(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  for (auto [opcja, plik] : {std::pair{"--csv", &t.csv},
                             {"--json", &t.json},
                             {"--wykres", &t.wykres},
                             {"--strona", &t.strona}})
    if (app.count(opcja) != 0 && !naStandardowe(opcja, *plik))
      sprawdzNazwe(nazwaOpcji(opcja), *plik);
  if (t.csv == "-" && t.json == "-")
    throw BladWejscia(
        tr("options --csv and --json cannot both write to standard output "
           "(-)"));
  for (const std::string& plik : t.polacz)
    sprawdzNazwe(nazwaOpcji("--polacz"), plik);
  o.csv = t.csv;
  o.json = t.json;
  o.wykres = t.wykres;
  o.strona = t.strona;
  if (!o.wykres.empty() && !formatWykresu(o.wykres))
    zlaWartosc(nazwaOpcji("--wykres"), o.wykres,
               tr("the file must end in .svg or .png"));
  o.osie = t.osie;
  if (!o.osie.empty() && o.wykres.empty())
    throw BladWejscia(tr("option --plot-axes needs the option --plot"));
  o.pokazane =
      czytajWartosc(nazwaOpcji("--miara"), t.miara, czytajPokazaneMiary);
  o.miara = znajdzMiare(t.miara.substr(0, t.miara.find(',')));
  o.bezPostepu = t.bezPostepu;
  o.wznow = t.wznow;
  o.bezSumyKontrolnej = t.bezSumyKontrolnej;
  if (o.bezSumyKontrolnej && !o.wznow && t.polacz.empty())
    throw BladWejscia(
        tr("option --no-checksum concerns only --resume and --merge"));
  // The kept rows lie beside the CSV file.
  if (o.wznow && o.csv.empty())
    throw BladWejscia(
        tr("option --resume needs the option --csv (a stopped experiment "
           "leaves its finished rows in FILE.csv.przerwany)"));
  if (o.wznow && o.csv == "-")
    throw BladWejscia(
        tr("option --resume does not work with --csv - (rows on standard "
           "output are not kept)"));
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
        tr("options --target and --precision exclude each other (with "
           "--target a point has as many runs as its verdict needs)"));
  if (!t.wzgledem.empty())
    throw BladWejscia(
        tr("option --relative-to does not work with --target (the points "
           "end after different numbers of runs, so they share no pairs)"));
}

// Hall's bound on a mean is asymptotic: below its minimum a first batch
// would decide on rare counts with more error than it is allowed.
void sprawdzPierwszaPartie(const Opcje& o, const TekstyOpcji& t) {
  bool srednia = false;
  for (const Cel& c : o.cele) srednia = srednia || naSrednia(c);
  if (srednia && o.pierwszaPartia < NAJMNIEJ_DO_GRANICY_SKOSNEJ)
    zlaWartosc(nazwaOpcji("--przebiegi"), t.przebiegi,
               wypelnij(tr("the first batch of a target on a mean must have "
                           "at least {0} runs (Hall's bound with its "
                           "correction for skewness)"),
                        {std::to_string(NAJMNIEJ_DO_GRANICY_SKOSNEJ)}));
}

// Targets run each point in batches: the first of -n runs, the last ending
// at --maks-przebiegow.
void czytajCele(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  const std::vector<MiaraCelu> m = miaryCelow();
  for (const std::string& tekst : t.cele)
    o.cele.push_back(
        czytajWartosc(nazwaOpcji("--cel"), tekst,
                      [&m](const std::string& x) { return czytajCel(x, m); }));
  if (o.cele.empty()) return;
  sprawdzCele(app, t);
  o.pierwszaPartia = static_cast<std::uint32_t>(
      liczbaOd(nazwaOpcji("--przebiegi"), t.przebiegi, 2, NAJWIEKSZY_NUMER,
               tr("the number of runs of the first batch")));
  o.maksPrzebiegow = maksPrzebiegow(t);
  sprawdzPierwszaPartie(o, t);
  if (o.pierwszaPartia > o.maksPrzebiegow)
    zlaWartosc(nazwaOpcji("--przebiegi"), t.przebiegi,
               wypelnij(tr("the first batch is larger than --max-runs ({0})"),
                        {t.maksPrzebiegow}));
}

// Merging reads the runs from files: options that shape runs have no
// meaning there, and silently ignoring one would mislead. The list keeps
// the order the first fault is named in; the rows of the options agree
// (no POLACZ among their modes), which the table's test checks.
void sprawdzPolaczenie(const CLI::App& app, Opcje& o, const TekstyOpcji& t) {
  o.polacz = t.polacz;
  if (app.count("--polacz") == 0) return;
  std::vector<std::string> przebiegowe = {
      "--przebiegi",       "--baza",        "--watki",
      "--przeglad",        "--scenariusze", "--punkty",
      "--czesc",           "--dokladnosc",  "--dokladnosc-bezwzgledna",
      "--maks-przebiegow", "--wznow"};
  for (const std::string& opcja : t.ustawienia.podane(app))
    przebiegowe.push_back(opcja);
  // With targets, -n is the first batch, which the merge replays too.
  if (app.count("--cel") != 0) std::erase(przebiegowe, "--przebiegi");
  for (const std::string& opcja : przebiegowe)
    if (app.count(opcja) != 0)
      throw BladWejscia(
          wypelnij(tr("option {0} does not concern --merge (the runs are in "
                      "the files)"),
                   {nazwaOpcji(opcja)}));
}

// A task reads the named points' files where it runs, which need not be
// the folder they were named from (sbatch --chdir): their paths go
// absolute.
std::vector<std::string> plikiBezwzgledne(std::vector<std::string> opcje) {
  for (std::string& o : opcje)
    for (std::string_view nazwa : {"--scenariusze=", "--punkty="})
      if (o.starts_with(nazwa))
        o = std::string(nazwa) +
            std::filesystem::absolute(o.substr(nazwa.size()))
                .lexically_normal()
                .string();
  return opcje;
}

// Submitted to Slurm, the tasks make the slices and the merge the files.
// The options refused here are the rows without SLURM among their modes;
// what each job receives is read from the rows.
void czytajSlurma(const CLI::App& app, const TekstyOpcji& t, Opcje& o) {
  const bool slurm = app.count("--slurm") != 0;
  for (const char* opcja : {"--katalog", "--sbatch", "--sbatch-polacz"})
    if (!slurm && app.count(opcja) != 0)
      throw BladWejscia(wypelnij(tr("option {0} works only with --slurm"),
                                 {nazwaOpcji(opcja)}));
  if (!slurm) return;
  for (const char* opcja :
       {"--czesc", "--polacz", "--dokladnosc", "--wznow", "--csv", "--json"})
    if (app.count(opcja) != 0)
      throw BladWejscia(
          wypelnij(tr("option {0} does not concern --slurm (the slices and "
                      "results are in --dir)"),
                   {nazwaOpcji(opcja)}));
  if (app.count("--katalog") == 0)
    throw BladWejscia(tr("option --slurm needs the option --dir"));
  sprawdzNazwe(nazwaOpcji("--katalog"), t.katalog);
  o.slurm = static_cast<std::size_t>(
      liczbaOd("--slurm", t.slurm, 1, o.przebiegi,
               tr("the number of tasks (at most -n)")));
  o.katalog = t.katalog;
  o.sbatch = slowa(t.sbatch);
  o.sbatchPolacz = slowa(t.sbatchPolacz);
  o.opcjeZadan = plikiBezwzgledne(opcjeDla(app, tabela::ZADANIE));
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
  bezNadmiaruWatkow(app, o);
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
      tr("Many runs of the airport simulation: means with confidence "
         "intervals, sweeps of the set-up, CSV and JSON files, plots."),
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
    throw BladWejscia(wypelnij(
        tr("option {0}: {1}"),
        {nazwaOpcji(osie.empty() ? "--wykres" : "--wykres-osie"), b.what()}));
  }
}

}  // namespace lotnisko
