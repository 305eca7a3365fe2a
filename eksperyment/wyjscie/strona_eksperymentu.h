#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_STRONA_EKSPERYMENTU_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_STRONA_EKSPERYMENTU_H_

#include <string>

#include "wyjscie/raport_json.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The experiment as one self-contained HTML page (no script, no file or
// address outside it) in the language in force, its `lang` said, to look
// at and send on: the command line and what
// repeats the experiment, the points in a table (row id "punkt-N", class
// "punkt"), charts as inline SVG of each figure's mean over the first
// factor and of the paired differences, the verdicts of targets and the
// best point when there are such, and for each point the runs with the
// lowest and highest value of the --miara figure with the `lotnisko`
// command that replays each. Numbers are rounded for reading; the JSON
// report keeps every digit.
std::string stronaEksperymentu(const Manifest& manifest, const Wyniki& wyniki,
                               const Podsumowanie& podsumowanie);

// The command that replays run `numer` of the set-up `p` and builds its
// timeline page: the set-up values that differ from the defaults, each as
// its option, under the names of the language in force.
std::string polecenieOdtworzenia(const Parametry& p, std::uint32_t numer);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_STRONA_EKSPERYMENTU_H_
