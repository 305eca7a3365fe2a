#ifndef LOTNISKO_EKSPERYMENT_CLI_OPCJE_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_CLI_OPCJE_NAJLEPSZEGO_H_

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "badania/najlepszy/wybor_z_wierszy.h"

namespace lotnisko {

// The options of choosing the best point as written, before any check
// (--najlepszy, --strefa, --przebiegi-wstepne: rows of tabela_opcji.h).
struct TekstyNajlepszego {
  std::string najlepszy;
  std::string strefa;
  std::string wstepne = std::to_string(DOMYSLNE_PRZEBIEGI_WSTEPNE);
};

// The choice the options ask for (none without --najlepszy), its level and
// most runs left to the caller. Throws BladWejscia naming the option: a
// value that is no "min:MIARA" or "max:MIARA", a zone that is no positive
// number, a first stage below 2 runs, --strefa or --przebiegi-wstepne
// without --najlepszy, --najlepszy with -n (but with --cel, where -n is
// the first batch) or --dokladnosc, and with --cel, slices, merges,
// resumes and Slurm.
std::optional<ZadanieNajlepszego> czytajNajlepszy(const CLI::App& app,
                                                  const TekstyNajlepszego& t);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_OPCJE_NAJLEPSZEGO_H_
