#ifndef LOTNISKO_LOSOWANIA_X86_H_
#define LOTNISKO_LOSOWANIA_X86_H_

#include <array>

#include "szybki/losowania_samolotow.h"

// SSE2 is part of every x86-64; AVX2 and AVX-512 are used where the
// processor has them. Elsewhere LosowaniaSamolotow steps its chains one
// after another only.
#if defined(__x86_64__) && defined(__SSE2__) && \
    (defined(__GNUC__) || defined(__clang__))
#define LOTNISKO_X86
// Only AVX2 is asked of the processor, not FMA, so no product is fused with
// a sum: the rounding stays that of the scalar code.
#define LOTNISKO_AVX2 __attribute__((target("avx2")))
// AVX-512F has fused multiply-adds of its own, which the compiler would
// make of a product and a sum: losowania_x86.cpp is built with
// -ffp-contract=off, so every product and sum is rounded as in the scalar
// code.
#define LOTNISKO_AVX512 __attribute__((target("avx512f")))

namespace lotnisko {

// Twelve steps of the eight generators `x` in SSE2 registers, each draw
// added to its sum as Crand::norm adds it; whether a state before a step
// seeds from the clock.
bool dwanascieKrokowSse2(LosowaniaSamolotow::Stany& x,
                         LosowaniaSamolotow::Sumy& suma);

// The four sums of the first eight aircraft whose states after the fuel
// are `x`, in AVX2 registers, x left at the state after them; whether a
// state before a step seeds from the clock. Only where maAvx2().
LOTNISKO_AVX2 bool czterySumyAvx2(
    LosowaniaSamolotow::Stany& x,
    std::array<LosowaniaSamolotow::Sumy, 4>& sumy);

// The same for all sixteen aircraft of `x`, in AVX-512 registers. Only
// where maAvx512().
LOTNISKO_AVX512 bool czterySumyAvx512(
    LosowaniaSamolotow::Stany& x,
    std::array<LosowaniaSamolotow::Sumy, 4>& sumy);

// The processor has AVX2; AVX-512F, and the system saves its registers.
bool maAvx2();
bool maAvx512();

}  // namespace lotnisko

#endif

#endif  // LOTNISKO_LOSOWANIA_X86_H_
