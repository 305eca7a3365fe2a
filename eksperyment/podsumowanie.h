#ifndef LOTNISKO_EKSPERYMENT_PODSUMOWANIE_H_
#define LOTNISKO_EKSPERYMENT_PODSUMOWANIE_H_

#include <cstddef>
#include <vector>

#include "statystyka.h"
#include "wyniki.h"

namespace lotnisko {

// The summary of one point: every figure over its runs, and how many runs
// stopped at the time limit before their take-offs.
struct PodsumowaniePunktu {
  std::size_t przebiegi = 0;
  std::size_t nieukonczone = 0;
  std::vector<Statystyka> miary;  // in the order of miary()
};

std::vector<PodsumowaniePunktu> podsumuj(const Wyniki& wyniki);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PODSUMOWANIE_H_
