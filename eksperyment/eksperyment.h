#ifndef LOTNISKO_EKSPERYMENT_EKSPERYMENT_H_
#define LOTNISKO_EKSPERYMENT_EKSPERYMENT_H_

#include <lotnisko/parametry.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "wykonawca.h"
#include "wyniki.h"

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

// Makes every run of the plan on the executor's threads and hands the
// figures to `odbiorca` in the order of run numbers, from one thread at a
// time, as the runs end: what it keeps is all the memory the runs take.
// The order, and so what is made of it, does not depend on the threads.
// When *stop is set, the runs not yet started are not made and not every
// run number is handed on. An exception from `odbiorca` stops the runs and
// comes out here.
void przeprowadz(const Plan& plan, Wykonawca& wykonawca,
                 const Odbiorca& odbiorca, const Wykonawca::Postep& postep = {},
                 const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_EKSPERYMENT_H_
