#ifndef LOTNISKO_EKSPERYMENT_PLAN_SLURM_H_
#define LOTNISKO_EKSPERYMENT_PLAN_SLURM_H_

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "plan/czesc.h"

namespace lotnisko {

// An experiment run as a Slurm job array: each task of the array runs one
// slice, and a merge job, started once the array has ended, makes the
// files of the whole experiment. Here are what a task reads from Slurm's
// variables, and the two scripts that --slurm writes and submits.

// One environment variable, none when unset: the process's own, or a test's.
using Srodowisko = std::function<std::optional<std::string>(const char*)>;
Srodowisko srodowiskoProcesu();

// Whether a --czesc value names the slice by the job array ("slurm" or
// "slurm/N").
bool czescZSlurma(std::string_view tekst);

// The slice of this task: its SLURM_ARRAY_TASK_ID among ids 1..N. With
// "slurm/N" N is given (a rerun of some tasks is a smaller array); with
// "slurm" it is the array's size, whose ids must be contiguous. Throws
// BladWejscia outside an array job or for ids that are no slice.
Czesc czescSlurma(std::string_view tekst, const Srodowisko& srodowisko);

// The command line of a task with its --czesc slurm value replaced by the
// slice it is, "I/N": what goes on with the task's kept runs from the login
// host, outside the job array. Unchanged when the slice is not Slurm's.
std::vector<std::string> poleceniePozaSlurmem(
    std::vector<std::string> polecenie, const Czesc& czesc);

// The CPUs Slurm gave the task (SLURM_CPUS_PER_TASK), inside a job that
// asked for them.
std::optional<unsigned> watkiSlurma(const Srodowisko& srodowisko);

// Words separated by white space, with no quoting of any kind: what
// --sbatch gives is passed on as separate arguments, never to a shell.
std::vector<std::string> slowa(std::string_view tekst);

// Everything both jobs need; the paths are absolute.
struct ZadanieSlurma {
  std::filesystem::path program;   // this program, to run on the nodes
  std::filesystem::path katalog;   // the folder of slices and results
  std::size_t zadania = 1;         // tasks of the array, one per slice
  std::vector<std::string> opcje;  // the experiment, for every task
  std::vector<std::string> opcjePolaczenia;  // the summaries of the merge
  std::string wykres;                     // the plot's file name in `katalog`
  std::string strona;                     // the page's file name in `katalog`
  std::vector<std::string> sbatch;        // the user's own options of sbatch
  std::vector<std::string> sbatchPolacz;  // and of the merge's, after those
  // The hours' file name in `katalog` (--godziny): each task writes its
  // slice's as czesc-I.godziny.csv, and the merge joins them into it.
  std::string godziny;
};

// The scripts: a task's, which runs its slice into czesc-I.csv (going on
// from the runs it kept when it was stopped midway), its hours too into
// czesc-I.godziny.csv when asked, and the merge's.
std::string skryptZadania(const ZadanieSlurma& z);
std::string skryptPolaczenia(const ZadanieSlurma& z);

// The command lines of sbatch for the array (`tablica` as in --array=)
// and for the merge after the job `poZadaniu`.
std::vector<std::string> sbatchZadan(const ZadanieSlurma& z,
                                     const std::string& tablica);
std::vector<std::string> sbatchPolaczenia(const ZadanieSlurma& z,
                                          const std::string& poZadaniu);

// The job id in what `sbatch --parsable` printed ("123" or "123;klaster").
// Throws BladWykonania when there is none.
std::string numerZadania(const std::string& wyjscie);

// Writes both scripts into the folder (made when missing; refused when it
// holds an experiment already: BladWejscia), submits them and prints the
// job ids with the commands to follow and cancel them. Throws BladWykonania
// when sbatch is missing or fails, with its message.
void wyslijDoSlurma(const ZadanieSlurma& z, std::ostream& wyjscie);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_SLURM_H_
