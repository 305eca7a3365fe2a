#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_DO_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_DO_NAJLEPSZEGO_H_

#include <cstddef>
#include <functional>
#include <optional>

#include "badania/najlepszy/wybor_najlepszego.h"
#include "przebiegi/postep.h"
#include "przebiegi/przeprowadzenie.h"

namespace lotnisko {

// Makes the runs the chooser `wybor` wants, run numbers pierwszy,
// pierwszy + 1, ... at the points in play (and at `bazowy`, whose runs the
// others are paired with), in small batches so that threads help, until
// it has chosen. Every run goes to the odbiorca, which must feed it to
// `wybor` as one run; a batch goes on past a point that leaves within it,
// so a point may have a few runs more than the chooser took. Batches end
// at run numbers that depend only on the figures, so neither the runs made
// nor the choice depends on the threads, and the runs `zachowane` knows
// are handed on in their place. `postep`, if given, hears about every
// quarter of a second where the runs are.
void przeprowadzDoNajlepszego(const WyborNajlepszego& wybor, const Plan& plan,
                              std::optional<std::size_t> bazowy,
                              const Wykonanie& wykonanie,
                              const PostepWyboru& postep = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_DO_NAJLEPSZEGO_H_
