/*
 * Keeps the command line in one table of rows and derives the rest from it: the options CLI11
 * parses, the help, the names in messages and the arguments passed on to Slurm tasks and the
 * merge. dodajOpcjeEksperymentu walks the table before parsing and ties options to members of
 * TekstyOpcji; opcjeDla walks CLI11's options after parsing and finds each one's row again by
 * name. The table is built once, at first use, and keeps the texts tr gave then, so the language
 * has to be settled before. The Polish long name is a row's key, the English one an alias.
 */
#include "cli/tabela_opcji.h"

#include <algorithm>
#include <cassert>
#include <thread>
#include <type_traits>

#include "badania/najlepszy/wybor_z_wierszy.h"
#include "miary/miary.h"
#include "miary/pokazane_miary.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/procesory.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

using namespace tabela;

// Studies that show what each option of a decision is for.
const char* przyklady() {
  // Nothing ties these commands to the table: an option or figure renamed there has to be renamed
  // here by hand. The sweep of gates and runways gives 11 x 3 = 33 points, since every combination
  // of the listed values is one.
  return tr(
      "Examples of studies:\n"
      "  Is a third runway worth it? The paired difference (run n with 3 "
      "runways minus run n with 2, the same random numbers), its interval "
      "and a plot of the differences:\n"
      "    lotnisko-eksperyment --sweep pasy=2,3 --relative-to pasy=2 -n 2000 "
      "--plot third-runway.png\n"
      "  How bad does it get at 12 arrivals an hour? 99% intervals and the "
      "tail quantiles of every figure:\n"
      "    lotnisko-eksperyment --per-hour 12 -n 5000 --confidence "
      "0.99 --quantiles 0.5,0.9,0.99\n"
      "  How many arrivals an hour can the airport bear? As many runs of "
      "each point as make the mean wait known to 2%:\n"
      "    lotnisko-eksperyment --sweep na-godzine=4:16:4 --precision 0.02 "
      "--measure sredni_czas_oczekiwania --max-runs 100000\n"
      "  The mean crashes to within +-0.01 aircraft (the half-width in the "
      "figure's units):\n"
      "    lotnisko-eksperyment --per-hour 10 --precision 0.01 "
      "--absolute-precision --measure katastrofy\n"
      "  How many gates does it take, at 10 arrivals an hour, for fewer than "
      "0.1 crashes a run on average, with 95% confidence for the whole "
      "answer? Each point's verdict and the fewest gates for 2, 3 and 4 "
      "runways:\n"
      "    lotnisko-eksperyment --sweep bramy=1,2,3,4,5,6,8,10,12,16,25 "
      "--sweep pasy=2,3,4 --per-hour 10 --target 'katastrofy<0.1' "
      "-b 1\n"
      "  At most what share of runs has a crash with 4 runways and 8 gates? "
      "One-sided 95% bounds and the exact interval of the share:\n"
      "    lotnisko-eksperyment --runways 4 --gates 8 --per-hour 10 "
      "-n 1000 --one-sided --measure katastrofy,udzial_z_katastrofa\n"
      "  Which of four layouts ([[punkt]] tables with a nazwa in "
      "layouts.toml) is the cheapest of those with fewer than 0.2 crashes a "
      "run on average, when a runway costs 80, a gate 12 and a stand 2?\n"
      "    lotnisko-eksperyment --points layouts.toml --per-hour 10 "
      "-b 1 --target 'katastrofy<0.2' --cost '80*pasy+12*bramy+2*miejsca' "
      "--best min:koszt\n"
      "  The same layouts in two slices (the rows carry the points' names "
      "and costs; the merge takes the same option --cost):\n"
      "    lotnisko-eksperyment --points layouts.toml -n 4000 -b 1 --cost "
      "'80*pasy+12*bramy+2*miejsca' --slice 1/2 --csv a.csv\n"
      "    lotnisko-eksperyment --merge a.csv b.csv --cost "
      "'80*pasy+12*bramy+2*miejsca' --json layouts.json\n"
      "  At what traffic do 3 runways and 8 gates finish 100 take-offs "
      "soonest, when there must be fewer than 0.2 crashes a run on average? "
      "The best of those meeting the target, a difference below 20 minutes "
      "of no matter:\n"
      "    lotnisko-eksperyment --runways 3 --gates 8 --sweep "
      "na-godzine=8,9,10,12 -b 1 --target 'katastrofy<0.2' --best "
      "min:czas_konca --zone 20\n"
      "  CSV rows on standard output, into a pipe (the table then goes to "
      "standard error):\n"
      "    lotnisko-eksperyment -n 100 -b 1 --csv -\n"
      "  Slice 1 of 2 on one machine (on the other --slice 2/2 --csv b.csv, "
      "the other options and --base the same):\n"
      "    lotnisko-eksperyment -n 100000 -b 7 --slice 1/2 --csv a.csv\n"
      "  Then one summary of both slices, as from one machine:\n"
      "    lotnisko-eksperyment --merge a.csv b.csv --json report.json");
}

// The help's footer: how arrivals are drawn, then the studies.
std::string stopka() {
  // tr gives a plain character pointer, and two of those cannot be added, so the first becomes a
  // std::string. At 8.4 arrivals an hour the mean time drawn is 60 / 8.4, about 7.14 minutes.
  return std::string(
             tr("Arrivals: the airport takes at most one arrival a minute "
                "and draws the time to the next (exponential, on average "
                "60/ARRIVALS-PER-HOUR minutes) from the minute the previous "
                "one arrived. So at 8.4 an hour about 7.86 an hour arrive on "
                "average, and above 60 an hour an aircraft arrives every "
                "minute.")) +
         "\n\n" + przyklady();
}

// The sections of --help.
struct Grupy {
  // The titles are translated when a Grupy is made. CLI11 gathers options under a heading by
  // comparing these texts, so a row with a title of its own would open a new section, and two
  // titles translated alike would merge theirs.
  std::string przebiegi = tr("Runs");
  std::string wyniki = tr("Results");
  std::string dokladnosci = tr("Precision instead of a number of runs");
  std::string celow = tr("Targets");
  std::string najlepszego = tr("Choosing the best point");
  std::string maszyn = tr("Working on many machines");
  std::string inne = tr("Other");
  std::string lotnisko = tr("Airport");
};

// The options of runs: a task makes them, the merge reads them from files.
std::vector<OpisOpcji> wierszePrzebiegow(const Grupy& g) {
  // A row holds, in order: the names with the Polish long one last, the English name, the value's
  // placeholder, the help, the section, the kind, the TekstyOpcji member, the commands and studies
  // the option goes with, and who receives it. Fields left out take the defaults of OpisOpcji. The
  // receivers are what otrzymuje tests: -n reaches the merge only beside --cel, --koszt whenever
  // it is given. A cost of 80*pasy + 12*bramy + 2*miejsca for 3 runways, 8 gates and 10 stands is
  // 240 + 96 + 20 = 356.
  return {
      {"-n,--przebiegi", "--runs", "N",
       tr("the number of runs of each point; with --target the first batch "
          "(default 1000, with a target on a mean at least 100)"),
       g.przebiegi, Rodzaj::Wartosc, &TekstyOpcji::przebiegi, TUTAJ | SLURM,
       WSZYSTKIE, ZADANIE | POLACZENIE_Z_CELEM},
      {"-b,--baza", "--base", tr("NUMBER"),
       tr("the number of the first run; the runs are numbered "
          "BASE..BASE+N-1 (default: from the clock, printed in the output)"),
       g.przebiegi, Rodzaj::Wartosc, &TekstyOpcji::baza, TUTAJ | SLURM},
      {"-j,--watki", "--threads", "N",
       wypelnij(tr("the number of threads, at most 1024; at most as many "
                   "work at once as there are processors, and fewer when "
                   "runs to the time limit would not fit in memory "
                   "(default: the processors the process may use, here {0}, "
                   "no more than the runs; in a Slurm task "
                   "SLURM_CPUS_PER_TASK)"),
                {std::to_string(rdzenie())}),
       g.przebiegi, Rodzaj::Wartosc, &TekstyOpcji::watki, TUTAJ | SLURM},
      {"--przeglad", "--sweep", tr("NAME=FROM:TO:STEP|NAME=A,B,..."),
       tr("a sweep of one set-up value, e.g. na-godzine=4:14:1 or "
          "pasy=1,2,3; several --sweep options (each of another value) give "
          "every combination of values, the last value changing fastest; "
          "every point has the same run numbers (default: none)"),
       g.przebiegi, Rodzaj::Lista, &TekstyOpcji::przeglady, TUTAJ | SLURM},
      {"--scenariusze", "--scenarios", tr("FILE.toml..."),
       tr("named points, each scenario file one (named by its key nazwa or "
          "by the file's name), over the set-up of the options and "
          "--scenario; with --sweep every point times the sweep (default: "
          "none)"),
       g.przebiegi, Rodzaj::Pliki, &TekstyOpcji::scenariusze, TUTAJ | SLURM},
      {"--punkty", "--points", tr("FILE.toml"),
       tr("named points from one file of [[punkt]] tables, each with a key "
          "nazwa and scenario keys, as --scenarios (default: none)"),
       g.przebiegi, Rodzaj::Wartosc, &TekstyOpcji::punkty, TUTAJ | SLURM},
      {"--koszt", "--cost", tr("A*SETTING+..."),
       tr("the cost of a point, a sum of numbers times set-up values, e.g. "
          "'80*pasy + 12*bramy + 2*miejsca': the figure koszt of each point "
          "in the table, CSV, JSON and page (default: none)"),
       g.przebiegi, Rodzaj::Wartosc, &TekstyOpcji::koszt, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--wznow", "--resume", "",
       tr("finish an experiment stopped by Ctrl-C: read the finished rows "
          "from FILE.csv.przerwany (which an interrupt leaves with --csv "
          "FILE.csv), make only the missing runs, write the files as if "
          "never stopped and remove FILE.csv.przerwany; the other options as "
          "in the stopped command"),
       g.przebiegi, Rodzaj::Flaga, &TekstyOpcji::wznow, TUTAJ},
      {"--bez-sumy-kontrolnej", "--no-checksum", "",
       tr("with --resume and --merge: also read a CSV file without its "
          "checksum FILE.sha256 (refused otherwise), with a warning"),
       g.przebiegi, Rodzaj::Flaga, &TekstyOpcji::bezSumyKontrolnej,
       TUTAJ | POLACZ},
      {"", "", "", "", g.lotnisko, Rodzaj::Ustawienia, {}, TUTAJ | SLURM},
  };
}

// The files written: the submission names the plot and the page itself,
// and the slices and the merged files lie in --katalog.
std::vector<OpisOpcji> wierszePlikow(const Grupy& g) {
  // --wykres, --strona and --godziny work with --slurm, yet go to NIKT: zadanieSlurma in
  // program.cpp hands them over as bare file names, plots/a.png as a.png, and opcjeDla would pass
  // the path as typed. --okres goes to tasks and merge, so that both count the same periods;
  // --wykres-osie goes to the merge alone.
  return {
      {"--csv", "", tr("FILE"),
       tr("write a row for each run of each point; - is standard output, "
          "and the table then goes to standard error (default: no)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::csv, TUTAJ | POLACZ},
      {"--json", "", tr("FILE"),
       tr("write the summaries and the description of the experiment; - as "
          "with --csv (default: no)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::json, TUTAJ | POLACZ},
      {"--wykres", "--plot", tr("FILE.svg|FILE.png"),
       tr("plot the figure: with a sweep the mean with its confidence "
          "interval, without one a histogram (default: no)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::wykres, KAZDY, WSZYSTKIE, NIKT},
      {"--strona", "--page", tr("FILE.html"),
       tr("write the experiment as one HTML page: the command, the points, "
          "the plots and runs to replay (default: no)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::strona, KAZDY, WSZYSTKIE, NIKT},
      {"--godziny", "--hours", tr("FILE.csv"),
       tr("write a row for every hour of the day of every run of every point "
          "(przyloty, ladowania, pilne, starty, katastrofy, czekanie, "
          "maks_oczekujacych, pasy_w_uzyciu, bramy_w_uzyciu) and add the "
          "hours' means to the table; an hour is clock time from the start "
          "of the day, counted on past midnight (25:00); counted by the same "
          "runs as the rows, none made twice (default: no)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::godziny, KAZDY, WSZYSTKIE,
       NIKT},
      {"--okres", "--period", "MIN",
       tr("the length of a period of --hours in minutes, counted from the "
          "start of the day, 1..1440 (default 60)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::okres, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--wykres-osie", "--plot-axes", tr("X[,LINES]"),
       tr("which factors to plot: X on the horizontal axis, LINES as a line "
          "for each of its values; the other factors keep their first value "
          "(default: the only factor, or of two the first on the axis and "
          "the second as lines; with more than two you must choose)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::osie, KAZDY, WSZYSTKIE,
       POLACZENIE},
  };
}

// What the summaries show and how: the merge makes them.
std::vector<OpisOpcji> wierszePodsumowan(const Grupy& g) {
  // Apart from --bez-postepu these go to the tasks and the merge alike, so both work with the same
  // figures, confidence and quantiles. The help of --miara is filled by position, {0} from
  // kluczeMiar(), so the list after the text must keep its order. The defaults named in the texts
  // are typed in by hand and do not follow a change in the code.
  return {
      {"-m,--miara", "--measure", tr("FIGURE[,FIGURE...]"),
       wypelnij(
           tr("the figure of the plot, of --precision and of the runs with "
              "the smallest and largest values: {0} (default katastrofy); a "
              "list of several figures limits the table and the JSON to them "
              "(the first is the plot's), and may add {1}: the share of runs "
              "with at least one crash, with the exact Clopper-Pearson "
              "interval, {2}: the sum of waiting over the sum of arrivals of "
              "all runs, and udzial(FIGURE>=K): the share of runs with "
              "FIGURE >= K, e.g. katastrofy,udzial(katastrofy>=10)"),
           {kluczeMiar(), UDZIAL_Z_KATASTROFA, CZEKANIE_NA_PRZYLOT}),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::miara, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--ufnosc", "--confidence", "P",
       tr("the confidence level of every interval, in (0, 1), e.g. 0.99 "
          "(default 0.95)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::ufnosc, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--jednostronnie", "--one-sided", "",
       tr("instead of an interval two one-sided bounds, each with the "
          "confidence --confidence: mean >= lower and mean <= upper (columns "
          "'dolna' and 'gorna'; in the JSON granice_jednostronne)"),
       g.wyniki, Rodzaj::Flaga, &TekstyOpcji::jednostronnie, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--kwantyle", "--quantiles", "P,P,...",
       tr("quantiles of every figure in the table and the JSON, exact (as "
          "after sorting), each once, e.g. 0.5,0.99 (default "
          "0.05,0.5,0.95)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::kwantyle, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--wzgledem", "--relative-to", tr("NAME=VALUE[,...]"),
       tr("the reference point of the sweep, e.g. pasy=2: for the other "
          "points the mean paired difference (run n minus run n of the "
          "reference point), its confidence interval and the relative "
          "change; the plot shows the differences; factors not named keep "
          "the point's values, so pasy=2 compares within each level of the "
          "other factors (default: none)"),
       g.wyniki, Rodzaj::Wartosc, &TekstyOpcji::wzgledem, KAZDY, WSZYSTKIE,
       ZADANIE | POLACZENIE},
      {"--bez-postepu", "--no-progress", "",
       tr("do not show the progress on standard error (by default shown "
          "when it is a terminal)"),
       g.wyniki, Rodzaj::Flaga, &TekstyOpcji::bezPostepu, KAZDY, WSZYSTKIE,
       NIKT},
  };
}

// The studies that decide how many runs a point takes.
std::vector<OpisOpcji> wierszeDokladnosci(const Grupy& g) {
  // --maks-przebiegow carries the flags of three studies, as each of them decides by itself how
  // many runs a point takes. With --dokladnosc 0.05 a mean of 12 needs a half-width of at most
  // 0.05 * 12 = 0.6; with --dokladnosc-bezwzgledna the limit is 0.05 itself.
  return {
      {"--dokladnosc", "--precision", "E",
       tr("make the runs of each point in batches until the half-width of "
          "the confidence interval of the figure --measure is at most E "
          "times |mean|, e.g. 0.05; the t interval assumes a roughly normal "
          "mean; never from a half-width of 0 nor from fewer than 10 runs "
          "with a value other than 0 (rare counts then go on, up to "
          "--max-runs: NOT REACHED); instead of -n (default: no)"),
       g.dokladnosci, Rodzaj::Wartosc, &TekstyOpcji::dokladnosc, TUTAJ,
       DOKLADNOSC},
      {"--dokladnosc-bezwzgledna", "--absolute-precision", "",
       tr("a half-width of at most E (in the figure's units), not E times "
          "|mean|"),
       g.dokladnosci, Rodzaj::Flaga, &TekstyOpcji::dokladnoscBezwzgledna, TUTAJ,
       DOKLADNOSC},
      {"--maks-przebiegow", "--max-runs", "N",
       tr("the most runs of a point with --precision, --target and --best "
          "(default 1000000)"),
       g.dokladnosci, Rodzaj::Wartosc, &TekstyOpcji::maksPrzebiegow,
       TUTAJ | SLURM, DOKLADNOSC | CELE | NAJLEPSZY},
  };
}

// The kind Lista lets --cel be repeated, one target each time, and opcjeDla passes every one on,
// so tasks and merge judge the same targets. otrzymuje asks for this option by its Polish name, so
// a new name has to be changed there too. The error of one decision, at a confidence of 0.95 with
// 4 points, 1 target and 5 looks, is at most 0.05 / 20 = 0.0025. The quotes in the placeholder are
// for the shell, where a bare < redirects input.
std::vector<OpisOpcji> wierszeCelow(const Grupy& g) {
  return {
      {"--cel", "--target", tr("'FIGURE<THRESHOLD'"),
       tr("a target the mean of a figure must meet at every point, e.g. "
          "'katastrofy<0.1' (or <=, >, >=; several --target options: all at "
          "once), or a share of runs: 'udzial_z_katastrofa<0.05' (with at "
          "least one crash) and 'udzial(FIGURE>=K)<THRESHOLD' (or "
          "FIGURE>K), e.g. 'udzial(katastrofy>=10)<0.01'. Each point gets "
          "the verdict spelnia, nie_spelnia or nierozstrzygniety from a "
          "one-sided confidence bound: for a share and a 0/1 figure the "
          "exact Clopper-Pearson one, for the mean of another figure with "
          "Hall's correction for skewness (rare counts such as crashes are "
          "skewed, and a t bound is then often too low); that bound is "
          "approximate, needs at least 100 runs and 10 runs with a value "
          "other than 0, and without them the point stays undecided. First "
          "-n runs (default 1000; with a target on a mean at least 100, "
          "fewer is refused), then batches that double the runs of the "
          "undecided points only, up to --max-runs. --confidence is the "
          "confidence of the whole answer: Bonferroni's correction over "
          "points x targets x looks (each decision with an error of at most "
          "(1 - confidence) / their product), true whatever the dependence "
          "between them. At the end, for each combination of the other "
          "factors, the smallest value of the first factor that meets every "
          "target (or none). With --slice each slice makes a fixed range of "
          "numbers 1..--max-runs (give the most you can afford), and --merge "
          "with the same -n and --target gives the verdicts"),
       g.celow, Rodzaj::Lista, &TekstyOpcji::cele, KAZDY, CELE,
       ZADANIE | POLACZENIE},
  };
}

// The chooser's assumptions are in its help: the user must know them.
std::vector<OpisOpcji> wierszeNajlepszego(const Grupy& g) {
  // All three rows go to the tasks and the merge: the slices make the runs, the merge chooses. The
  // first-stage default comes from DOMYSLNE_PRZEBIEGI_WSTEPNE, the constant TekstyNajlepszego
  // starts from too, so help and value change together. With a zone of 20, means of 310 and 325
  // count as equally good. czytajNajlepszy refuses --strefa and --przebiegi-wstepne without
  // --najlepszy.
  return {
      {"--najlepszy", "--best", tr("min:FIGURE|max:FIGURE"),
       tr("choose the point of the sweep with the smallest (min) or largest "
          "(max) mean of a figure by Kim and Nelson's procedure: after the "
          "first-stage runs, further runs of only the points still in play, "
          "until one is left. The guarantee: when the best point leads every "
          "other by at least --zone, the procedure chooses it with "
          "probability at least --confidence, provided the means of batches "
          "of runs are roughly normal (rare counts, such as crashes, go in "
          "batches each expected to hold several runs in which the points "
          "differ; the same run numbers pair the points, which the "
          "procedure allows); when closer, the one chosen is usually within "
          "the zone, but the procedure does not prove it. When --max-runs "
          "leaves too few runs in which the points differ, or several "
          "points are left, the result says 'bez gwarancji' and why (JSON: "
          "gwarancja, powod), and chooses the best mean; --max-runs gives "
          "the most runs of a point, with --slice each slice makes its share "
          "of all --max-runs (so give an affordable one), and --merge "
          "chooses; min:koszt with --target and --cost: the cheapest point "
          "meeting every target, with the confidence --confidence of the "
          "whole answer, provided no cheaper one stayed undecided; "
          "min:FIGURE or max:FIGURE with --target: the best of the points "
          "meeting every target (Andradottir and Kim 2010: first the targets, "
          "then the choice, each with half the error; -n is the targets' "
          "first batch): when the best feasible point leads every other "
          "feasible one by at least --zone, and the batch means are roughly "
          "normal, the one chosen meets the targets and is that point with "
          "probability at least --confidence; an undecided point can only be "
          "eliminated, and when it is left with a better mean the result has "
          "no guarantee; not with --slice, --merge, --resume or --slurm "
          "(default: no)"),
       g.najlepszego, Rodzaj::Wartosc, &TekstyOpcji::najlepszy, KAZDY,
       NAJLEPSZY, ZADANIE | POLACZENIE},
      {"--strefa", "--zone", "DELTA",
       tr("with --best: the indifference zone, a difference of means in the "
          "figure's units below which points are equally good; required"),
       g.najlepszego, Rodzaj::Wartosc, &TekstyOpcji::strefa, KAZDY, NAJLEPSZY,
       ZADANIE | POLACZENIE},
      {"--przebiegi-wstepne", "--first-stage-runs", "N0",
       wypelnij(tr("with --best: the runs of each point before the first "
                   "elimination; Kim and Nelson advise at least 10, more "
                   "settles the variance and narrows the bounds at the cost "
                   "of runs of points clearly worse (default {0})"),
                {std::to_string(DOMYSLNE_PRZEBIEGI_WSTEPNE)}),
       g.najlepszego, Rodzaj::Wartosc, &TekstyOpcji::wstepne, KAZDY, NAJLEPSZY,
       ZADANIE | POLACZENIE},
  };
}

// Slices, merging and Slurm: the submission's own options reach no job.
std::vector<OpisOpcji> wierszeMaszyn(const Grupy& g) {
  // dzialaj in program.cpp submits whenever --slurm is set, so a job that received it would submit
  // again instead of working: hence NIKT. The two --sbatch texts travel through zadanieSlurma
  // instead. --help has no member, since CLI11 answers it by itself, while --version is an
  // ordinary flag stored in TekstyOpcji.
  return {
      {"--czesc", "--slice", "I/N|slurm[/N]",
       tr("make only the I-th of N slices of the run numbers; slurm: in a "
          "task of a Slurm array I is SLURM_ARRAY_TASK_ID, and N the array's "
          "size or as given (default 1/1)"),
       g.maszyn, Rodzaj::Wartosc, &TekstyOpcji::czesc, TUTAJ},
      {"--polacz", "--merge", tr("FILE..."),
       tr("make no runs, only merge CSV files (e.g. slices from many "
          "machines) and summarise them as one experiment; named points are "
          "in the rows, the cost comes from the same option --cost"),
       g.maszyn, Rodzaj::Pliki, &TekstyOpcji::polacz, POLACZ},
      {"--polacz-godziny", "--merge-hours", tr("FILE..."),
       tr("with --merge and --hours: the --hours files of the slices, joined "
          "into the --hours file of the whole experiment (without it, the "
          "merged runs are made again for their hours)"),
       g.maszyn, Rodzaj::Pliki, &TekstyOpcji::polaczGodziny, POLACZ, WSZYSTKIE,
       NIKT},
      {"--slurm", "", "N",
       tr("make no runs, only submit the experiment to Slurm: an array of N "
          "tasks (each its slice) and the merge after it; needs --dir"),
       g.maszyn, Rodzaj::Wartosc, &TekstyOpcji::slurm, SLURM, WSZYSTKIE, NIKT},
      {"--katalog", "--dir", tr("DIR"),
       tr("with --slurm: the scripts, slices and results (wyniki.csv, "
          "wyniki.json, tabela.txt, the plot, the page)"),
       g.maszyn, Rodzaj::Wartosc, &TekstyOpcji::katalog, SLURM, WSZYSTKIE,
       NIKT},
      {"--sbatch", "", tr("'OPTIONS'"),
       tr("with --slurm: your own sbatch options for both jobs, e.g. "
          "'--partition=p --cpus-per-task=8' (split into words)"),
       g.maszyn, Rodzaj::Wartosc, &TekstyOpcji::sbatch, SLURM, WSZYSTKIE, NIKT},
      {"--sbatch-polacz", "--sbatch-merge", tr("'OPTIONS'"),
       tr("with --slurm: sbatch options of the merge alone, after those of "
          "--sbatch (they win), e.g. '--cpus-per-task=4 --mem=2G "
          "--time=30'"),
       g.maszyn, Rodzaj::Wartosc, &TekstyOpcji::sbatchPolacz, SLURM, WSZYSTKIE,
       NIKT},
      {"-h,--help",
       "",
       "",
       tr("show this help and exit"),
       g.inne,
       Rodzaj::Pomoc,
       {},
       KAZDY,
       WSZYSTKIE,
       NIKT},
      {"-V,--version", "", "", tr("show the version and exit"), g.inne,
       Rodzaj::Flaga, &TekstyOpcji::wersja, KAZDY, WSZYSTKIE, NIKT},
  };
}

std::vector<OpisOpcji> zlozTabele() {
  const Grupy g;
  std::vector<OpisOpcji> t;
  // This order is the order of registration, and so that of the options within a section of the
  // help and of the arguments opcjeDla returns. The list holds function pointers, so every part
  // must have the same signature. The vector that czesc(g) returns lives until its loop ends,
  // which lets the rows be moved out of it.
  for (auto czesc :
       {wierszePrzebiegow, wierszePlikow, wierszePodsumowan, wierszeDokladnosci,
        wierszeCelow, wierszeNajlepszego, wierszeMaszyn})
    for (OpisOpcji& w : czesc(g)) t.push_back(std::move(w));
  return t;
}

// The long name CLI11 gives the option: "--przebiegi" of "-n,--przebiegi".
std::string dlugaNazwa(const std::string& nazwy) {
  // Relies on npos + 1 being 0: a name without a comma, such as --csv, comes back whole. In
  // -n,--przebiegi the comma is at 2, and the text from 3 on is returned.
  return nazwy.substr(nazwy.find_last_of(',') + 1);
}

// The names as CLI11 takes them, the language's own long name first, as
// --help shows them: "-n,--runs,--przebiegi" in English.
std::string nazwyCli(const OpisOpcji& w) {
  // A row such as --csv has one name for both languages; joining an empty second one would leave a
  // stray comma.
  if (w.angielska.empty()) return w.nazwy;
  // The short name with its comma, or nothing when there is none: --przeglad has no comma, so its
  // English list is --sweep,--przeglad.
  std::string krotka = w.nazwy.substr(0, w.nazwy.find_last_of(',') + 1);
  return poPolsku() ? w.nazwy + "," + w.angielska
                    : krotka + w.angielska + "," + dlugaNazwa(w.nazwy);
}

// Serves both kinds of list. A Pliki option keeps CLI11's way with vectors and takes several
// values after one name, as in --merge a.csv b.csv; a Lista option is repeated instead.
CLI::Option* dodajListe(CLI::App& app, const OpisOpcji& w,
                        std::vector<std::string>& cel) {
  CLI::Option* o = app.add_option(nazwyCli(w), cel, w.opis)
                       ->option_text(w.wartosc)
                       ->group(w.grupa);
  // One value each time: in "--cel a b", b is left over and refused.
  if (w.rodzaj == Rodzaj::Lista) o->allow_extra_args(false);
  return o;
}

// The type of the member, not w.rodzaj, decides how the option is added, so a row's kind has to
// fit its member. The choice falls at compile time, so that dodajListe is never compiled for a
// bool; a member of some fourth type ends up there and is refused by the compiler.
template <class T>
CLI::Option* dodajPole(CLI::App& app, const OpisOpcji& w, T& cel) {
  if constexpr (std::is_same_v<T, bool>)
    return app.add_flag(nazwyCli(w), cel, w.opis)->group(w.grupa);
  else if constexpr (std::is_same_v<T, std::string>)
    return dodajOpcje(app, nazwyCli(w), cel, w.wartosc, w.opis, w.grupa);
  else
    return dodajListe(app, w, cel);
}

void dodajWiersz(CLI::App& app, const OpisOpcji& w, TekstyOpcji& t) {
  // One row stands for all the set-up options. t.ustawienia adds them itself, and the row's empty
  // names must not reach CLI11.
  if (w.rodzaj == Rodzaj::Ustawienia) return t.ustawienia.dodajDo(app, w.grupa);
  if (w.rodzaj == Rodzaj::Pomoc) {
    // CLI11 gives each App a help flag of its own; this replaces it, where adding a second --help
    // would clash.
    app.set_help_flag(w.nazwy, w.opis)->group(w.grupa);
    return;
  }
  // pole is one of several types of pointer to member, and visit calls the lambda with the one
  // this row carries. A row without a member holds std::monostate, for which t.*pole would not
  // compile.
  std::visit(
      [&](auto pole) {
        if constexpr (!std::is_same_v<decltype(pole), std::monostate>)
          dodajPole(app, w, t.*pole);
      },
      w.pole);
}

bool otrzymuje(const CLI::App& app, const OpisOpcji& w, Odbiorcy odbiorca) {
  if ((w.odbiorcy & odbiorca) != 0) return true;
  // With targets the merge needs the size of the first batch to give the same verdicts, so -n goes
  // along. count finds --cel when it was typed as --target too, but throws for an option never
  // added, so app must hold the whole table.
  return odbiorca == POLACZENIE && (w.odbiorcy & POLACZENIE_Z_CELEM) != 0 &&
         app.count("--cel") != 0;
}

// The row's own name of an option CLI11 knows by any of its names: the
// options a task or the merge receives do not depend on the name typed.
std::string nazwaWiersza(const CLI::Option& o) {
  // get_lnames gives names without dashes, while opisOpcji expects them. Both runs and przebiegi
  // lead to one row, and --przebiegi is returned. The set-up row is passed over, as its empty
  // names would give an empty result; its options fall through to the name CLI11 holds.
  for (const std::string& dluga : o.get_lnames()) {
    const OpisOpcji* w = opisOpcji("--" + dluga);
    if (w != nullptr && w->rodzaj != Rodzaj::Ustawienia)
      return dlugaNazwa(w->nazwy);
  }
  return o.get_name();
}

}  // namespace

unsigned rdzenie() { return procesoryProcesu(); }

const std::vector<OpisOpcji>& tabelaOpcji() {
  // Built on the first call, once even with several threads, and const from then on, so the
  // pointers opisOpcji gives stay valid.
  static const std::vector<OpisOpcji> tabela = zlozTabele();
  return tabela;
}

// Takes a long name with its dashes, in either language; a short one such as -n matches no row.
// Every set-up option shares the one row of kind Ustawienia, so a caller who reads nazwy has to
// check rodzaj first. An unknown name gives a null pointer.
const OpisOpcji* opisOpcji(const std::string& nazwa) {
  for (const OpisOpcji& w : tabelaOpcji())
    if (w.rodzaj != Rodzaj::Ustawienia &&
        (dlugaNazwa(w.nazwy) == nazwa || w.angielska == nazwa))
      return &w;
  const std::vector<std::string> u = opcjeUstawien();
  if (std::find(u.begin(), u.end(), nazwa) == u.end()) return nullptr;
  for (const OpisOpcji& w : tabelaOpcji())
    if (w.rodzaj == Rodzaj::Ustawienia) return &w;
  return nullptr;
}

// Code names options by the Polish long name, and this gives the one to show the user: --strefa
// becomes --zone unless the language is Polish. A name without an English twin, such as --csv, a
// set-up option and an unknown name come back unchanged.
std::string nazwaOpcji(const std::string& polska) {
  const OpisOpcji* w = opisOpcji(polska);
  return w == nullptr || w->angielska.empty() || poPolsku() ? polska
                                                            : w->angielska;
}

// Belongs before the parse, and t must stay alive and in place until the parse is over: CLI11
// holds references to its members and writes the typed values there. A member whose option is not
// typed keeps the value it had, which is how defaults survive.
void dodajOpcjeEksperymentu(CLI::App& app, TekstyOpcji& t) {
  app.get_formatter()->column_width(34);
  for (const OpisOpcji& w : tabelaOpcji()) dodajWiersz(app, w, t);
  app.footer(stopka());
}

// Belongs after the parse. The result follows the order in which options were added, not typed,
// and leaves out those not given, so the receiver falls back on its own defaults. For --one-sided
// --runs 500 a task gets --przebiegi=500, then --jednostronnie.
std::vector<std::string> opcjeDla(const CLI::App& app,
                                  tabela::Odbiorcy odbiorca) {
  std::vector<std::string> wynik;
  for (const CLI::Option* o : app.get_options()) {
    if (o->count() == 0) continue;
    std::string nazwa = nazwaWiersza(*o);
    const OpisOpcji* w = opisOpcji(nazwa);
    // Every option of app must come from the table or the set-up list, because the next line reads
    // through w even where assertions are off.
    assert(w != nullptr && "every option has its row");
    if (!otrzymuje(app, *w, odbiorca)) continue;
    // A flag expects no value in CLI11, so its least number of values is 0 and its name goes
    // alone.
    bool flaga = o->get_expected_min() == 0;
    // Each value becomes one argument joined to its name: --scenariusze a.toml b.toml turns into
    // --scenariusze=a.toml and --scenariusze=b.toml. A value that starts with a minus cannot then
    // be taken for an option.
    for (const std::string& wartosc : o->results())
      wynik.push_back(flaga ? nazwa : nazwa + "=" + wartosc);
  }
  return wynik;
}

}  // namespace lotnisko
