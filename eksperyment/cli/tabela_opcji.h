#ifndef LOTNISKO_EKSPERYMENT_CLI_TABELA_OPCJI_H_
#define LOTNISKO_EKSPERYMENT_CLI_TABELA_OPCJI_H_

#include <CLI/CLI.hpp>
#include <string>
#include <variant>
#include <vector>

#include "cli/opcje_najlepszego.h"
#include "wspolne/ustawienia/opcje_ustawien.h"

namespace lotnisko {

// The options of lotnisko-eksperyment, one row each (tabelaOpcji()): the
// parser and --help are built from the rows, and the rows say which modes
// and studies take an option and which jobs of a Slurm submission receive
// it. The rows are made once and live for the program.

// The command line of lotnisko-eksperyment as written, before any value is
// checked: CLI11 fills it in through the table below. The choice of the
// best point's texts are its base, so that their rows can name them.
struct TekstyOpcji : TekstyNajlepszego {
  std::string przebiegi = "1000";
  std::string baza;
  std::string watki;
  OpcjeUstawien ustawienia;
  std::vector<std::string> przeglady;
  std::vector<std::string> scenariusze;
  std::string punkty;
  std::string koszt;
  std::string czesc = "1/1";
  std::string csv;
  std::string json;
  std::string wykres;
  std::string strona;
  std::string godziny;
  std::string okres;
  std::string osie;
  std::string miara = "katastrofy";
  std::string ufnosc = "0.95";
  bool jednostronnie = false;
  std::string kwantyle = "0.05,0.5,0.95";
  std::string wzgledem;
  std::string dokladnosc;
  bool dokladnoscBezwzgledna = false;
  std::string maksPrzebiegow = "1000000";
  std::vector<std::string> cele;
  std::vector<std::string> polacz;
  std::vector<std::string> polaczGodziny;
  bool wznow = false;
  bool bezSumyKontrolnej = false;
  bool bezPostepu = false;
  bool wersja = false;
  std::string slurm;
  std::string katalog;
  std::string sbatch;
  std::string sbatchPolacz;
};

// The columns of a row, named for the table: tabela::ZADANIE, ...
namespace tabela {

// Who receives an option given with --slurm: each task of the array, the
// merge after it, both, or neither (the submission's own options, the
// progress, and the plot and the page, which the merge writes in
// --katalog). An option --slurm refuses keeps the receivers it would have.
enum Odbiorcy : unsigned {
  NIKT = 0,
  ZADANIE = 1,
  POLACZENIE = 2,
  // The merge too, but only with --cel: -n is then the first batch, which
  // the merge replays to give the verdicts.
  POLACZENIE_Z_CELEM = 4,
};

// The modes that take an option; a mode missing from a row refuses it
// there. TUTAJ: runs made here, or by a task of the array.
enum Tryby : unsigned {
  TUTAJ = 1,
  POLACZ = 2,  // --polacz: the runs are in the files
  SLURM = 4,   // --slurm: the submission
  KAZDY = TUTAJ | POLACZ | SLURM,
};

// The studies an option belongs to; WSZYSTKIE when it is not one study's.
enum Badania : unsigned {
  WSZYSTKIE = 0,
  DOKLADNOSC = 1,  // --dokladnosc
  CELE = 2,        // --cel
  NAJLEPSZY = 4,   // --najlepszy
};

}  // namespace tabela

// How CLI11 takes the option.
enum class Rodzaj {
  Wartosc,     // one value, given once
  Lista,       // one value each time, given any number of times
  Pliki,       // every word up to the next option
  Flaga,       // no value
  Pomoc,       // -h: CLI11's own
  Ustawienia,  // the set-up options of wspolne/, one block
};

using PoleTekstu =
    std::variant<std::monostate, std::string TekstyOpcji::*,
                 std::vector<std::string> TekstyOpcji::*, bool TekstyOpcji::*>;

// One option of the program (or the set-up block): a row of the table.
struct OpisOpcji {
  std::string nazwy;      // as CLI11 takes them: "-n,--przebiegi"
  std::string angielska;  // the English long name, "--runs"; or none
  std::string wartosc;    // the value's name in --help; empty for a flag
  std::string opis;       // its help
  std::string grupa;      // its section of --help
  Rodzaj rodzaj = Rodzaj::Wartosc;
  PoleTekstu pole;  // where CLI11 keeps what was written
  unsigned tryby = tabela::KAZDY;
  unsigned badania = tabela::WSZYSTKIE;
  unsigned odbiorcy = tabela::ZADANIE;
};

// The processors this process may use (its CPU affinity and cgroup
// quota): the threads when -j is not given, at most one a run.
unsigned rdzenie();

// Every option, in the order of --help.
const std::vector<OpisOpcji>& tabelaOpcji();

// The row of an option by a long name ("--przebiegi" or "--runs"), the set-up
// block's for a set-up option; nullptr for an option of no row.
const OpisOpcji* opisOpcji(const std::string& nazwa);

// The name of an option (by its Polish long name) in the language in force:
// "--runs" for "--przebiegi" in English, for the messages that name it.
std::string nazwaOpcji(const std::string& polska);

// Adds every row to `app` (its help text, sections and footer too), the
// values kept in `t`, which must outlive the parse.
void dodajOpcjeEksperymentu(CLI::App& app, TekstyOpcji& t);

// The options given on the command line whose rows `odbiorca` receives,
// each as "--name=value" (a flag as "--name"), in the order of --help.
std::vector<std::string> opcjeDla(const CLI::App& app,
                                  tabela::Odbiorcy odbiorca);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_TABELA_OPCJI_H_
