#include "szybki/losowania_samolotow.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace lotnisko {

namespace {

// What an aircraft of the airport draws, all at once, from a Crand that
// seeds from the thread's clock.
LosowaniaSamolotu jakCrand() {
  Crand g(Crand::ZIARNO_ZEGAROWE);
  LosowaniaSamolotu s;
  s.paliwo = g.rnd();
  for (double& suma : s.sumy)
    for (int i = 0; i < LosowaniaSamolotow::W_SUMIE; ++i) suma += g.rnd();
  return s;
}

std::uint64_t bity(double x) { return std::bit_cast<std::uint64_t>(x); }

void oczekujRownych(const LosowaniaSamolotu& oczekiwane,
                    LosowaniaSamolotu dostane, LosowaniaSamolotow& l) {
  EXPECT_EQ(bity(oczekiwane.paliwo), bity(dostane.paliwo));
  for (std::size_t i = 0; i < dostane.sumy.size(); ++i)
    EXPECT_EQ(bity(oczekiwane.sumy[i]), bity(l.suma(dostane, i))) << i;
}

// Each way of stepping the chains that this processor has; the others are
// skipped.
class LosowaniaSamolotowTest
    : public ::testing::TestWithParam<LosowaniaSamolotow::Wektory> {
 protected:
  void SetUp() override {
    if (!LosowaniaSamolotow::dostepne(GetParam()))
      GTEST_SKIP() << "the processor lacks these registers";
  }
  void TearDown() override { Crand::przywrocZegar(); }
};

std::string nazwa(
    const ::testing::TestParamInfo<LosowaniaSamolotow::Wektory>& wariant) {
  switch (wariant.param) {
    case LosowaniaSamolotow::Wektory::SSE2:
      return "sse2";
    case LosowaniaSamolotow::Wektory::AVX2:
      return "avx2";
    default:
      return "po_kolei";
  }
}

INSTANTIATE_TEST_SUITE_P(Wektory, LosowaniaSamolotowTest,
                         ::testing::Values(LosowaniaSamolotow::Wektory::BRAK,
                                           LosowaniaSamolotow::Wektory::SSE2,
                                           LosowaniaSamolotow::Wektory::AVX2),
                         nazwa);

// Aircraft across several batches, with seedings of other generators
// between them, as in a run: each is what Crand gives it.
TEST_P(LosowaniaSamolotowTest, EachAircraftIsWhatCrandGivesIt) {
  const std::uint32_t odczyt = 4321;
  LosowaniaSamolotow l(GetParam());
  l.zacznij(odczyt);
  Crand::ustalZegar(odczyt);
  for (int i = 0; i < 30; ++i) {
    if (i % 7 == 3) {
      EXPECT_EQ(Crand::krok(l.ziarno()),
                Crand(Crand::ZIARNO_ZEGAROWE).rnd_int());
      continue;
    }
    LosowaniaSamolotu s = l.nowySamolot();
    EXPECT_FALSE(s.poKolei);
    oczekujRownych(jakCrand(), s, l);
  }
}

// Thousands of aircraft of many runs, against the chains stepped one after
// another: the registers change how the draws are computed, never a bit.
TEST_P(LosowaniaSamolotowTest, WideDrawsEqualStepByStepBitForBit) {
  LosowaniaSamolotow szerokie(GetParam());
  LosowaniaSamolotow poKolei(LosowaniaSamolotow::Wektory::BRAK);
  for (std::uint32_t odczyt = 1; odczyt <= 4000001; odczyt += 200000) {
    szerokie.zacznij(odczyt);
    poKolei.zacznij(odczyt);
    for (int i = 0; i < 400; ++i) {
      const LosowaniaSamolotu& a = poKolei.nowySamolot();
      const LosowaniaSamolotu& b = szerokie.nowySamolot();
      bool rowne = bity(a.paliwo) == bity(b.paliwo) && a.poKolei == b.poKolei &&
                   a.stan == b.stan;
      for (std::size_t j = 0; j < a.sumy.size(); ++j)
        rowne = rowne && bity(a.sumy[j]) == bity(b.sumy[j]);
      ASSERT_TRUE(rowne) << "odczyt " << odczyt << ", samolot " << i;
    }
  }
}

// A generator that starts from the clock: its first draw seeds it.
TEST_P(LosowaniaSamolotowTest, ClockSeededGeneratorDrawsAsCrand) {
  LosowaniaSamolotow l(GetParam());
  l.zacznij(77);
  Crand::ustalZegar(77);
  std::int32_t stan = Crand::ZIARNO_ZEGAROWE;
  Crand g(Crand::ZIARNO_ZEGAROWE);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(bity(l.rnd(stan)), bity(g.rnd())) << i;
  LosowaniaSamolotu s = l.nowySamolot();
  oczekujRownych(jakCrand(), s, l);
}

// In run 1044811 the aircraft of the 28th seeding meets the clock-seeding
// state after its fourth draw and seeds again at its fifth: that seeding
// takes its turn among the others when the draw is made.
TEST_P(LosowaniaSamolotowTest, ReseedingMidDrawTakesItsTurn) {
  const std::uint32_t odczyt = 1044811;
  LosowaniaSamolotow l(GetParam());
  l.zacznij(odczyt);
  Crand::ustalZegar(odczyt);
  for (int k = 0; k < 27; ++k) {
    l.nowySamolot();
    jakCrand();
  }
  LosowaniaSamolotu s = l.nowySamolot();
  EXPECT_TRUE(s.poKolei);
  oczekujRownych(jakCrand(), s, l);
  oczekujRownych(jakCrand(), l.nowySamolot(), l);
}

}  // namespace

}  // namespace lotnisko
