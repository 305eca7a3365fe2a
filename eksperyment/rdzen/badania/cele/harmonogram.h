#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_HARMONOGRAM_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_HARMONOGRAM_H_

#include <cstddef>

namespace lotnisko {

// When the runs of a point are looked at: after the first batch of
// `pierwsza` runs, then each time their number doubles, and last at
// `maks`. Doubling keeps the number of looks small (about log2 of
// maks / pierwsza), and every look spends part of the error allowed.
struct Harmonogram {
  std::size_t pierwsza = 100;
  std::size_t maks = 1'000'000;

  // How many looks a point can have, the last at maks.
  std::size_t spojrzenia() const;
  // The count of runs of the first look after `liczba` runs; maks when
  // there is none.
  std::size_t nastepne(std::size_t liczba) const;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_HARMONOGRAM_H_
