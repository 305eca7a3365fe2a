#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_GRANICE_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_GRANICE_H_

#include <cstddef>
#include <span>

#include "statystyka/statystyka.h"

namespace lotnisko {

// The level of a two-sided interval whose two bounds are each a one-sided
// bound at `ufnosc` (0.95 gives 0.9), or `ufnosc` itself when two-sided.
double poziomDwustronny(double ufnosc, bool jednostronnie);

// Every value of the sample is the same, so its spread is 0 and a t
// interval would be [x, x]: a sample like this cannot tell how far the
// mean may be from it (no crash in 1000 runs does not make crashes
// impossible).
bool stalaProbka(const Statystyka& s);

// Clears the interval of such a sample: it is not defined from it.
void bezPrzedzialuStalej(Statystyka& s);

// A share of runs that is the same in every run (`k` is 0 or `n`): the exact
// one-sided bound at `ufnosc` on the side there is room, the upper bound
// when none has it and the lower when all have; 0.3% at most for none in
// 1000 runs at 95%.
double granicaStalegoUdzialu(std::size_t k, std::size_t n, double ufnosc);

// The share of runs with at least one crash, `k` of `n`, as a figure of
// 0/1 values: its mean, spread, range and percentiles, with the exact
// (Clopper-Pearson) interval at `ufnosc` instead of t, each bound one-sided
// at that level when `jednostronnie`.
Statystyka udzialZKatastrofa(std::size_t k, std::size_t n, double ufnosc,
                             bool jednostronnie,
                             std::span<const double> kwantyle);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_GRANICE_H_
