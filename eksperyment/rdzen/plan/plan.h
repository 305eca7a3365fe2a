#ifndef LOTNISKO_EKSPERYMENT_PLAN_PLAN_H_
#define LOTNISKO_EKSPERYMENT_PLAN_PLAN_H_

#include <lotnisko/parametry.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/czesc.h"

namespace lotnisko {

// The runs to make: the run numbers pierwszy .. pierwszy + przebiegi - 1
// at each point of `aktywne` (indices into `punkty`, ascending). Every
// point uses the same run numbers, so points differ only by their set-up
// (common random numbers).
struct Plan {
  std::vector<Parametry> punkty;
  std::vector<std::size_t> aktywne;
  std::uint32_t pierwszy = 0;
  std::size_t przebiegi = 0;
};

// The runs of an experiment with runs baza, baza + 1, ... at every point,
// or of the slice `zakres` of them.
Plan planuj(std::vector<Parametry> punkty, std::uint32_t baza, Zakres zakres);

// The run numbers od .. od + ile - 1 as people read them: "7..306".
std::string tekstNumerow(std::uint64_t od, std::uint64_t ile);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_PLAN_H_
