#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_PROBKA_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_PROBKA_H_

#include <span>

#include "statystyka/statystyka.h"

namespace lotnisko {

// The summary of values held in memory, as the running sums and the kept
// values of an experiment give it: at confidence level `poziom`, with
// percentiles at `kwantyle`. Sums in the order given, so the same values in
// the same order give the same bits.
Statystyka policzStatystyke(std::span<const double> x, double poziom = 0.95,
                            std::span<const double> kwantyle = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_PROBKA_H_
