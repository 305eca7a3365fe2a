#ifndef LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_DO_DOKLADNOSCI_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_DO_DOKLADNOSCI_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "przebiegi/postep.h"
#include "przebiegi/przeprowadzenie.h"
#include "statystyka/dokladnosc.h"
#include "wyniki/zestawienie.h"

namespace lotnisko {

// Makes the runs of the points in batches, run numbers pierwszy,
// pierwszy + 1, ... for each, until each point is precise enough or has
// `maks` runs; a point that is done makes no more runs, except the
// baseline of `zestawienie`, whose runs the others are paired with.
// Batches end at run numbers that depend only on the figures, so neither
// the runs made nor anything made of them depends on the threads. Every
// run goes to the odbiorca, which must add it to `zestawienie`; the runs
// `zachowane` knows are handed on in their place, so the batches are
// those of the first time. `postep`, if given, hears about every quarter
// of a second where the runs are. Returns for each point whether it got
// there.
std::vector<bool> przeprowadzDoDokladnosci(
    const Dokladnosc& d, const Plan& plan, const Zestawienie& zestawienie,
    const Wykonanie& wykonanie, const PostepDokladnosci& postep = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_DO_DOKLADNOSCI_H_
