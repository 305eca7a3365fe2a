#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_DOKLADNOSC_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_DOKLADNOSC_H_

#include <cstddef>
#include <cstdint>

#include "statystyka/akumulator.h"

namespace lotnisko {

// What --dokladnosc asks of every point: the confidence interval of the
// mean of one figure with half its width at most `e` times |mean|, or at
// most `e` itself when `bezwzgledna`, within `maks` runs.
struct Dokladnosc {
  double e = 0.05;
  bool bezwzgledna = false;
  std::size_t miara = 0;
  double ufnosc = 0.95;
  std::uint32_t maks = 1'000'000;
};

// Whether the runs summed in `a` are enough: never from a half-width of 0,
// nor from fewer than NAJMNIEJ_NIEZEROWYCH runs with a value other than 0.
bool osiagnieta(const Akumulator& a, const Dokladnosc& d);

// The runs a point still needs by its spread so far (`maks` when the
// spread cannot tell yet, by the rule above).
double brakujace(const Akumulator& a, const Dokladnosc& d);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_DOKLADNOSC_H_
