#ifndef LOTNISKO_EKSPERYMENT_CLI_OPCJE_H_
#define LOTNISKO_EKSPERYMENT_CLI_OPCJE_H_

#include <lotnisko/parametry.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/najlepszy/wybor_z_wierszy.h"
#include "miary/miary.h"
#include "miary/pokazane_miary.h"
#include "plan/czesc.h"
#include "plan/koszt.h"
#include "plan/plan_czynnikowy.h"

namespace lotnisko {

// Everything the command line asks for, checked.
struct Opcje {
  Parametry parametry;
  PlanCzynnikowy plan;  // the sweeps
  std::uint32_t przebiegi = 1000;
  std::optional<std::uint32_t> baza;  // none: taken from the clock
  unsigned watki = 1;
  Czesc czesc;
  std::string csv;
  std::string json;
  std::string wykres;
  std::string strona;  // the experiment as one HTML page
  // --godziny: every run's figures by period of `okres` minutes.
  std::string godziny;
  int okres = 60;
  std::string osie;  // --wykres-osie: "X" or "X,LINIE", or empty
  const Miara* miara = nullptr;
  PokazaneMiary pokazane;      // the figures of the table and the report
  double ufnosc = 0.95;        // the level of every confidence interval
  bool jednostronnie = false;  // each bound one-sided at that level
  std::vector<double> kwantyle = {0.05, 0.5, 0.95};
  // The baseline point as written, "NAZWA=WARTOSC,...": found among the
  // points once they are known.
  std::string wzgledem;
  // Runs until the --miara interval is this narrow, instead of -n.
  std::optional<double> dokladnosc;
  bool dokladnoscBezwzgledna = false;
  std::uint32_t maksPrzebiegow = 1'000'000;
  // Targets every point must meet (--cel): each point runs in batches, the
  // first of `pierwszaPartia` runs (-n), until the targets are decided or
  // it has maksPrzebiegow runs.
  std::vector<Cel> cele;
  // What each point costs: its figure koszt (--koszt).
  std::optional<Koszt> koszt;
  // --najlepszy min:koszt with --cel: the cheapest point meeting them all.
  bool najtanszy = false;
  std::uint32_t pierwszaPartia = 1000;
  // Runs until the best point by one figure is chosen, instead of -n: the
  // chooser's level is --ufnosc, its most runs of a point `maksPrzebiegow`.
  std::optional<ZadanieNajlepszego> najlepszy;
  std::vector<std::string> polacz;  // CSV files to merge instead of running
  std::vector<std::string> polaczGodziny;  // and their slices' --godziny
  // Goes on with the experiment an interrupt stopped, from the rows it kept
  // beside the --csv file.
  bool wznow = false;
  // Kept or merged rows without a digest beside them are read (warned of).
  bool bezSumyKontrolnej = false;
  bool bezPostepu = false;
  // --slurm: not run here but submitted as a Slurm job array of this many
  // tasks (0: run here), the slices and the merged files in `katalog`.
  std::size_t slurm = 0;
  std::string katalog;
  std::vector<std::string> sbatch;        // --sbatch, word by word
  std::vector<std::string> sbatchPolacz;  // --sbatch-polacz, word by word
  // The options as given: those of the experiment for every task, those
  // of the summaries for the merge.
  std::vector<std::string> opcjeZadan;
  std::vector<std::string> opcjePolaczenia;
};

// Reads the command line. Prints the help or the version to `wyjscie` and
// returns nothing when asked for them. Throws BladWejscia with one line that
// names the option and the value at the first bad one.
std::optional<Opcje> czytajOpcje(int argc, const char* const* argv,
                                 std::ostream& wyjscie);

// The options that need the design, checked once it is known (from the
// options, or from the files merged). A plot (`wykres`, its path) that
// cannot draw the factors `osie` names: throws BladWejscia ("opcja
// --wykres-osie: ...").
void sprawdzOsie(const std::string& wykres, const std::string& osie,
                 const PlanCzynnikowy& plan);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_OPCJE_H_
