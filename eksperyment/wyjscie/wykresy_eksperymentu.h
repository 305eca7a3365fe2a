#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRESY_EKSPERYMENTU_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRESY_EKSPERYMENTU_H_

#include <cstddef>
#include <optional>

#include "wyjscie/wykres_svg.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The charts of one figure of an experiment, from its summaries: the first
// factor along the x axis and one line for each combination of the others
// (with two factors, each value of the second). Point p of the design is
// x = its first factor's value index, line = p modulo the number of lines.

// How many lines a chart of the design has.
std::size_t liniiWykresu(const PlanCzynnikowy& plan);

// The mean of figure `miara` with its band at every point; the targets on
// that figure as lines, the chosen best point circled when it was chosen by
// that figure. Needs a factor.
WykresSvg wykresSrednich(const Wyniki& wyniki, const Podsumowanie& p,
                         std::size_t miara);

// What a section draws of figure `miara` in place of its means (the
// paired differences against one baseline for all), as a chart of its own
// with 0 marked when the section has a line of 0; none when no section
// hands one for the page.
std::optional<WykresSvg> wykresSekcji(const Wyniki& wyniki,
                                      const Podsumowanie& p, std::size_t miara);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRESY_EKSPERYMENTU_H_
