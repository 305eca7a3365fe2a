#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_WIERSZE_TABELI_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_WIERSZE_TABELI_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The pieces of the table for people that the summaries and every study's
// part of it share, so that their columns line up and read alike.

// Six digits for a person; a whole number that fits the column in full;
// NaN gives "-".
std::string liczbaTabeli(double x);

// A row: the name padded to its column, each value right-aligned in its
// own, then the unit.
std::string wierszTabeli(const char* nazwa,
                         const std::vector<std::string>& kolumny,
                         const char* jednostka);

// The headers of the bounds: a two-sided interval, or one-sided bounds.
std::vector<std::string> naglowkiGranic(const Podsumowanie& p);

// "pasy = 2, na-godzine = 5": every factor's value at point `i`.
std::string wartosciPunktu(const Wyniki& w, std::size_t i);

// A figure that some runs lack is marked "*" in its row: its summary is of
// fewer runs than the point's.
std::string nazwaMiaryTabeli(std::size_t m, const Statystyka& st,
                             std::size_t przebiegi);

// Under a table of the figures `st` (of the runs, or with `pary` of the
// pairs of runs): for each marked figure of how many, and why the others
// have no value; then each figure whose values are all one, why its
// interval is "-" (for crashes of the runs, the share's exact bound).
void wypiszUwagi(std::ostream& s, const Podsumowanie& p,
                 const PodsumowaniePunktu& punkt,
                 const std::vector<Statystyka>& st, bool pary);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_WIERSZE_TABELI_H_
