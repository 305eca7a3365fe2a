/*
 * Both methods walk the same sequence of looks, doubling up to maks.
 */
#include "badania/cele/harmonogram.h"

#include <algorithm>

namespace lotnisko {

// For 100 and 1000 the looks are 100, 200, 400, 800, 1000: five.
std::size_t Harmonogram::spojrzenia() const {
  std::size_t n = 1;
  for (std::size_t l = std::min(std::max<std::size_t>(pierwsza, 1), maks);
       l < maks; l = std::min(2 * l, maks))
    ++n;
  return n;
}

std::size_t Harmonogram::nastepne(std::size_t liczba) const {
  // At least 1, since doubling 0 would never advance.
  std::size_t l = std::min(std::max<std::size_t>(pierwsza, 1), maks);
  while (l <= liczba && l < maks) l = std::min(2 * l, maks);
  return l;
}

}  // namespace lotnisko
