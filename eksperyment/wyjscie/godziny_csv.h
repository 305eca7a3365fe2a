#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_GODZINY_CSV_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_GODZINY_CSV_H_

#include <lotnisko/po_godzinach.h>

#include <string>

#include "wyniki/wyniki.h"

namespace lotnisko {

// The clock time a period starts at, "06:00", from the day's start; past
// midnight the hours go on ("25:00" is 01:00 of the next day), so a run of
// several days keeps its periods in order.
std::string godzinaOkresu(int poczatekDnia, int okres, std::size_t k);

// The text of --godziny: a header, then a row per point, run and period
// the run reached: the point's number (from 1), its name when the points
// are named, the value of each factor, the run number, the period's clock
// time and its figures (the runways and gates in use averaged over the
// minutes of the period the run lived). `godziny(punkt, i)` gives the
// figures of run `numery[i]` of the point.
template <class Godziny>
std::string godzinyCsv(const Wyniki& wyniki,
                       const std::vector<std::uint32_t>& numery,
                       const Godziny& godziny);

// The header and one point's run, as godzinyCsv writes them.
std::string naglowekGodzin(const Wyniki& wyniki);
void dopiszGodzinyPrzebiegu(std::string& tekst, const Wyniki& wyniki,
                            std::size_t punkt, std::uint32_t numer,
                            const PoGodzinach& g);

template <class Godziny>
std::string godzinyCsv(const Wyniki& wyniki,
                       const std::vector<std::uint32_t>& numery,
                       const Godziny& godziny) {
  std::string tekst = naglowekGodzin(wyniki);
  for (std::size_t j = 0; j < wyniki.punkty.size(); ++j)
    for (std::size_t i = 0; i < numery.size(); ++i)
      dopiszGodzinyPrzebiegu(tekst, wyniki, j, numery[i], godziny(j, i));
  return tekst;
}

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_GODZINY_CSV_H_
