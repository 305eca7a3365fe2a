#ifndef LOTNISKO_EKSPERYMENT_CLI_ZRODLA_H_
#define LOTNISKO_EKSPERYMENT_CLI_ZRODLA_H_

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/opcje.h"
#include "wspolne/pliki/pliki_wyjscia.h"
#include "wyjscie/raport_json.h"
#include "zrodla/zrodlo.h"

namespace lotnisko {

// The source of rows the command line asks for, the study its rows answer,
// and what the report says to repeat its experiment.
struct WybraneZrodlo {
  std::unique_ptr<Zrodlo> zrodlo;
  std::unique_ptr<Badanie> badanie;
  Manifest manifest;
};

// A base for an experiment that names none, from the clock: the runs
// base .. base + przebiegi - 1 all have numbers.
std::uint32_t bazaZZegara(std::uint32_t przebiegi);

// The line that says a base came from the clock and how to repeat it.
std::string tekstBazyZZegara(std::uint32_t baza);

// Runs to make, or with --polacz the files to merge, chosen once: each
// checked before the first row (the design, the memory, the rows kept by
// an interrupt, the axes of a plot of merged files). `csv` is the --csv
// file, `polecenie` the command line; the runs write their opening line to
// `wyjscie` and warnings and progress to `bledy`; merged files write their
// opening line at once. Throws BladWejscia at the first thing that stops
// the experiment.
WybraneZrodlo wybierzZrodlo(const Opcje& o, const PlikiWyjscia::Plik& csv,
                            const std::vector<std::string>& polecenie,
                            std::ostream& wyjscie, std::ostream& bledy);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_ZRODLA_H_
