#ifndef LOTNISKO_EKSPERYMENT_PLAN_CZESC_H_
#define LOTNISKO_EKSPERYMENT_PLAN_CZESC_H_

#include <cstddef>
#include <string_view>

namespace lotnisko {

// Slice `numer` of `z` of an experiment's runs, for spreading one
// experiment over machines: the runs are cut into `z` contiguous slices of
// nearly equal size, and slice `numer` (from 1) runs only its own.
struct Czesc {
  std::size_t numer = 1;
  std::size_t z = 1;

  bool cale() const { return z == 1; }
};

// Reads "I/N" with 1 <= I <= N. Throws BladWejscia with the reason.
Czesc czytajCzesc(std::string_view tekst);

// The run indices [od, do) of the slice among `przebiegi` runs.
struct Zakres {
  std::size_t od = 0;
  std::size_t po = 0;
};
Zakres zakresCzesci(const Czesc& czesc, std::size_t przebiegi);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_CZESC_H_
