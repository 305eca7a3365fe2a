#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_HISTOGRAM_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_HISTOGRAM_H_

#include <cstddef>
#include <vector>

#include "statystyka/rozklad.h"

namespace lotnisko {

// One bar of a histogram: values in [od, od + szerokosc).
struct Koszyk {
  double od = 0.0;
  double szerokosc = 1.0;
  std::size_t liczba = 0;
};

// The bars for a figure over the runs. Counts (whole values over a short
// range) get one bar per value, centred on it; anything else gets equal
// bars, about the square root of the number of runs of them.
std::vector<Koszyk> histogram(Rozklad& rozklad);
std::vector<Koszyk> histogram(const std::vector<double>& wartosci);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_HISTOGRAM_H_
