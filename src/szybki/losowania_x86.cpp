// The x86 paths of LosowaniaSamolotow: its chains stepped side by side in
// SSE2, AVX2 or AVX-512 registers, the same numbers to the last bit.
#include "szybki/losowania_x86.h"

#if defined(LOTNISKO_X86)

// g++ 12's AVX-512 header leaves its undefined registers "used
// uninitialized" (its bug 105593); the warning is its own, not this code's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#include <lotnisko/crand.h>

namespace lotnisko {

namespace {

using Stany = LosowaniaSamolotow::Stany;
using Sumy = LosowaniaSamolotow::Sumy;

// Crand::krok of four states at once: the products in 64 bits, two lanes
// at a time, folded the same way.
__m128i krok4(__m128i x) {
  const __m128i mnoznik = _mm_set1_epi32(16807);
  const __m128i modul64 = _mm_set1_epi64x(0x7FFFFFFF);
  const __m128i modul = _mm_set1_epi32(0x7FFFFFFF);
  __m128i parz = _mm_mul_epu32(x, mnoznik);
  __m128i nieparz = _mm_mul_epu32(_mm_srli_epi64(x, 32), mnoznik);
  parz = _mm_add_epi64(_mm_and_si128(parz, modul64), _mm_srli_epi64(parz, 31));
  nieparz = _mm_add_epi64(_mm_and_si128(nieparz, modul64),
                          _mm_srli_epi64(nieparz, 31));
  __m128i r = _mm_or_si128(parz, _mm_slli_epi64(nieparz, 32));
  // r - modulus, plus the modulus back where that went below zero.
  __m128i t = _mm_sub_epi32(r, modul);
  return _mm_add_epi32(t, _mm_and_si128(_mm_srai_epi32(t, 31), modul));
}

// Crand::ulamekBezDzielenia x / M, M = 2^31 - 1, in two products and a
// sum: x / M = x 2^-31 (1 + 2^-31 + 2^-62 + ...), whose first term is
// exact and whose second, x (2^-62 + 2^-93) rounded, leaves the sum never
// on a midpoint, so it rounds as x / M does: for every x below M, as
// tests/szybki/losowania_samolotow_test.cpp checks.
constexpr double DWA_DO_MINUS_31 = 0x1p-31;
constexpr double RESZTA = 0x1p-62 + 0x1p-93;

// Crand::ulamekBezDzielenia of two states at once.
__m128d ulamek2(__m128d d) {
  __m128d q = _mm_mul_pd(d, _mm_set1_pd(DWA_DO_MINUS_31));
  return _mm_add_pd(q, _mm_mul_pd(d, _mm_set1_pd(RESZTA)));
}

// 16807^12, 16807^24 and 16807^36 modulo 2^31 - 1: a state
// times one of them is the state 12, 24 or 36 steps on.
constexpr std::int32_t poKrokach(int n) {
  std::int32_t x = 1;
  for (int i = 0; i < n; ++i) x = Crand::krok(x);
  return x;
}
constexpr std::array<std::int32_t, 3> SKOKI = {
    poKrokach(LosowaniaSamolotow::W_SUMIE),
    poKrokach(2 * LosowaniaSamolotow::W_SUMIE),
    poKrokach(3 * LosowaniaSamolotow::W_SUMIE)};

// x times m modulo 2^31 - 1, for x below the modulus and m below 2^31, in
// each of eight lanes: Crand::krok's fold, which leaves less than twice
// the modulus, and one subtraction.
LOTNISKO_AVX2 __m256i razyModulo8(__m256i x, std::int32_t m) {
  const __m256i mnoznik = _mm256_set1_epi32(m);
  const __m256i modul64 = _mm256_set1_epi64x(0x7FFFFFFF);
  const __m256i modul = _mm256_set1_epi32(0x7FFFFFFF);
  __m256i parz = _mm256_mul_epu32(x, mnoznik);
  __m256i nieparz = _mm256_mul_epu32(_mm256_srli_epi64(x, 32), mnoznik);
  parz = _mm256_add_epi64(_mm256_and_si256(parz, modul64),
                          _mm256_srli_epi64(parz, 31));
  nieparz = _mm256_add_epi64(_mm256_and_si256(nieparz, modul64),
                             _mm256_srli_epi64(nieparz, 31));
  __m256i r = _mm256_or_si256(parz, _mm256_slli_epi64(nieparz, 32));
  // Below twice the modulus, the result is the lesser, unsigned, of r and
  // r less the modulus, which wraps to a larger number when r is below it.
  return _mm256_min_epu32(r, _mm256_sub_epi32(r, modul));
}

LOTNISKO_AVX2 __m256d ulamek4(__m128i x) {
  __m256d d = _mm256_cvtepi32_pd(x);
  __m256d q = _mm256_mul_pd(d, _mm256_set1_pd(DWA_DO_MINUS_31));
  return _mm256_add_pd(q, _mm256_mul_pd(d, _mm256_set1_pd(RESZTA)));
}

// razyModulo8 in sixteen lanes.
LOTNISKO_AVX512 __m512i razyModulo16(__m512i x, std::int32_t m) {
  const __m512i mnoznik = _mm512_set1_epi32(m);
  const __m512i modul64 = _mm512_set1_epi64(0x7FFFFFFF);
  const __m512i modul = _mm512_set1_epi32(0x7FFFFFFF);
  __m512i parz = _mm512_mul_epu32(x, mnoznik);
  __m512i nieparz = _mm512_mul_epu32(_mm512_srli_epi64(x, 32), mnoznik);
  parz = _mm512_add_epi64(_mm512_and_si512(parz, modul64),
                          _mm512_srli_epi64(parz, 31));
  nieparz = _mm512_add_epi64(_mm512_and_si512(nieparz, modul64),
                             _mm512_srli_epi64(nieparz, 31));
  __m512i r = _mm512_or_si512(parz, _mm512_slli_epi64(nieparz, 32));
  return _mm512_min_epu32(r, _mm512_sub_epi32(r, modul));
}

LOTNISKO_AVX512 __m512d ulamek8(__m256i x) {
  __m512d d = _mm512_cvtepi32_pd(x);
  __m512d q = _mm512_mul_pd(d, _mm512_set1_pd(DWA_DO_MINUS_31));
  return _mm512_add_pd(q, _mm512_mul_pd(d, _mm512_set1_pd(RESZTA)));
}

}  // namespace

bool dwanascieKrokowSse2(Stany& x, Sumy& suma) {
  const __m128i zegarowy = _mm_set1_epi32(Crand::ZIARNO_ZEGAROWE);
  __m128i stan[2], spotkany = _mm_setzero_si128();
  __m128d s[4];
  for (int g = 0; g < 2; ++g) {
    stan[g] =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(x.data() + 4 * g));
    s[2 * g] = s[2 * g + 1] = _mm_setzero_pd();
  }
  for (int i = 0; i < LosowaniaSamolotow::W_SUMIE; ++i)
    for (int g = 0; g < 2; ++g) {
      spotkany = _mm_or_si128(spotkany, _mm_cmpeq_epi32(stan[g], zegarowy));
      stan[g] = krok4(stan[g]);
      __m128d nizsze = _mm_cvtepi32_pd(stan[g]);
      __m128d wyzsze = _mm_cvtepi32_pd(_mm_shuffle_epi32(stan[g], 0xEE));
      s[2 * g] = _mm_add_pd(s[2 * g], ulamek2(nizsze));
      s[2 * g + 1] = _mm_add_pd(s[2 * g + 1], ulamek2(wyzsze));
    }
  for (int g = 0; g < 2; ++g)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(x.data() + 4 * g), stan[g]);
  for (int j = 0; j < 4; ++j) _mm_storeu_pd(suma.data() + 2 * j, s[j]);
  return _mm_movemask_epi8(spotkany) != 0;
}

// With AVX2 the eight chains fill one register, and one register alone
// would wait on each step; so the four sums of each aircraft are drawn side
// by side too, from the states 0, 12, 24 and 36 steps on.
LOTNISKO_AVX2 bool czterySumyAvx2(Stany& x, std::array<Sumy, 4>& sumy) {
  const __m256i zegarowy = _mm256_set1_epi32(Crand::ZIARNO_ZEGAROWE);
  __m256i stan[4], spotkany = _mm256_setzero_si256();
  __m256d nizsze[4], wyzsze[4];
  stan[0] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x.data()));
  for (std::size_t s = 0; s < 4; ++s) {
    if (s > 0) stan[s] = razyModulo8(stan[0], SKOKI[s - 1]);
    nizsze[s] = wyzsze[s] = _mm256_setzero_pd();
  }
  for (int i = 0; i < LosowaniaSamolotow::W_SUMIE; ++i)
    for (std::size_t s = 0; s < 4; ++s) {
      spotkany =
          _mm256_or_si256(spotkany, _mm256_cmpeq_epi32(stan[s], zegarowy));
      stan[s] = razyModulo8(stan[s], 16807);
      nizsze[s] =
          _mm256_add_pd(nizsze[s], ulamek4(_mm256_castsi256_si128(stan[s])));
      wyzsze[s] = _mm256_add_pd(wyzsze[s],
                                ulamek4(_mm256_extracti128_si256(stan[s], 1)));
    }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(x.data()), stan[3]);
  for (std::size_t s = 0; s < 4; ++s) {
    _mm256_storeu_pd(sumy[s].data(), nizsze[s]);
    _mm256_storeu_pd(sumy[s].data() + 4, wyzsze[s]);
  }
  return _mm256_movemask_epi8(spotkany) != 0;
}

// As czterySumyAvx2, sixteen chains a register: four registers, one a
// sum, keep the processor busy while each waits on its step.
LOTNISKO_AVX512 bool czterySumyAvx512(Stany& x, std::array<Sumy, 4>& sumy) {
  const __m512i zegarowy = _mm512_set1_epi32(Crand::ZIARNO_ZEGAROWE);
  __m512i stan[4];
  __mmask16 spotkany = 0;
  __m512d nizsze[4], wyzsze[4];
  stan[0] = _mm512_loadu_si512(x.data());
  for (std::size_t s = 0; s < 4; ++s) {
    if (s > 0) stan[s] = razyModulo16(stan[0], SKOKI[s - 1]);
    nizsze[s] = wyzsze[s] = _mm512_setzero_pd();
  }
  for (int i = 0; i < LosowaniaSamolotow::W_SUMIE; ++i)
    for (std::size_t s = 0; s < 4; ++s) {
      spotkany |= _mm512_cmpeq_epi32_mask(stan[s], zegarowy);
      stan[s] = razyModulo16(stan[s], 16807);
      nizsze[s] =
          _mm512_add_pd(nizsze[s], ulamek8(_mm512_castsi512_si256(stan[s])));
      wyzsze[s] = _mm512_add_pd(wyzsze[s],
                                ulamek8(_mm512_extracti64x4_epi64(stan[s], 1)));
    }
  _mm512_storeu_si512(x.data(), stan[3]);
  for (std::size_t s = 0; s < 4; ++s) {
    _mm512_storeu_pd(sumy[s].data(), nizsze[s]);
    _mm512_storeu_pd(sumy[s].data() + 8, wyzsze[s]);
  }
  return spotkany != 0;
}

bool maAvx2() {
  // Asked before main too, when an engine is built in a static object.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

bool maAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f");
}

}  // namespace lotnisko

#endif
