#ifndef LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_DO_SPELNIAJACEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_DO_SPELNIAJACEGO_H_

#include "badania/spelniajacy/najlepszy_spelniajacy.h"
#include "plan/plan.h"
#include "przebiegi/postep.h"
#include "przebiegi/przeprowadzenie.h"

namespace lotnisko {

// Makes the runs `wybor` wants, each point's run numbers pierwszy,
// pierwszy + 1, ... in batches that end where it looks again, points with
// the same runs together, until it ends or is interrupted. Every row goes
// to the odbiorca, which must hand it to `wybor` (dodaj). Batches end at
// run numbers that depend only on the figures, so neither the runs made
// nor the choice depends on the threads. `postep`, if given, hears where
// the runs are.
void przeprowadzDoSpelniajacego(const NajlepszySpelniajacy& wybor,
                                const Plan& plan, const Wykonanie& wykonanie,
                                const PostepDokladnosci& postep = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_DO_SPELNIAJACEGO_H_
