#ifndef LOTNISKO_EKSPERYMENT_EKSPERYMENT_H_
#define LOTNISKO_EKSPERYMENT_EKSPERYMENT_H_

#include <lotnisko/parametry.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "plan_czynnikowy.h"
#include "wykonawca.h"
#include "wyniki.h"

namespace lotnisko {

// The runs to make: every point of the design with the run numbers pierwszy ..
// pierwszy + przebiegi - 1, the same numbers for every point, so points
// differ only by their set-up (common random numbers). They are the whole
// experiment, baza .. baza + wszystkie - 1, or one slice of it.
struct Plan {
  PlanCzynnikowy plan;
  std::vector<Parametry> punkty;  // the set-up of each point of the plan
  std::uint32_t pierwszy = 0;
  std::size_t przebiegi = 0;
  std::uint32_t baza = 0;
  std::uint32_t wszystkie = 0;
};

// Makes every run of the plan on the executor's threads. Each run's figures
// go to its own row, so the results do not depend on the threads. When
// *stop is set, the runs not yet started are not made and the results are
// incomplete.
Wyniki przeprowadz(const Plan& plan, Wykonawca& wykonawca,
                   const Wykonawca::Postep& postep = {},
                   const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_EKSPERYMENT_H_
