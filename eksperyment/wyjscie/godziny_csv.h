#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_GODZINY_CSV_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_GODZINY_CSV_H_

#include <lotnisko/po_godzinach.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "wyniki/wyniki.h"

namespace lotnisko {

// The clock time a period starts at, "06:00", from the day's start; past
// midnight the hours go on ("25:00" is 01:00 of the next day), so a run of
// several days keeps its periods in order.
std::string godzinaOkresu(int poczatekDnia, int okres, std::size_t k);

// The text of --godziny is a header, then a row per point, run and period
// the run reached: the point's number (from 1), its name when the points
// are named, the value of each factor, the run number, the period's clock
// time and its figures (the runways and gates in use averaged over the
// minutes of the period the run lived); point by point, each point's runs
// by run number.
std::string naglowekGodzin(const Wyniki& wyniki);
// What each of those rows of run `numer` at `punkt` starts with, up to
// the period's clock time: "2,1,7," (point, factor values, run number).
std::string poczatekWierszaGodzin(const Wyniki& wyniki, std::size_t punkt,
                                  std::uint32_t numer);
// The rows of run `numer` at `punkt`, added to `tekst`.
void dopiszGodzinyPrzebiegu(std::string& tekst, const Wyniki& wyniki,
                            std::size_t punkt, std::uint32_t numer,
                            const PoGodzinach& g);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_GODZINY_CSV_H_
