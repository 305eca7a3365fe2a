#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_DO_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_DO_CELOW_H_

#include "badania/cele/cele_punktow.h"
#include "plan/plan.h"
#include "przebiegi/postep.h"
#include "przebiegi/przeprowadzenie.h"

namespace lotnisko {

// Makes the runs of the points in batches, run numbers pierwszy,
// pierwszy + 1, ... for each, up to the next look of the procedure of
// `cele`, and goes on with the points it leaves undecided until none is
// left or they have the maximum of its schedule. Batches end where the
// looks are, so neither the runs made nor the verdicts depend on the
// threads. Every run goes through `cele` to the odbiorca; the runs
// `zachowane` knows are handed on in their place, so the kept rows replay
// the procedure first. `postep`, if given, hears where the runs are.
void przeprowadzDoCelow(CelePunktow& cele, const Plan& plan,
                        const Wykonanie& wykonanie,
                        const PostepDokladnosci& postep = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_DO_CELOW_H_
