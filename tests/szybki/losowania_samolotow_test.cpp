#include "szybki/losowania_samolotow.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/parametry.h>
#include <lotnisko/wynik_przebiegu.h>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "szybki/szybki_przebieg.h"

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

// Each way of stepping the chains, with what the processor must have for
// it; those it lacks are skipped, saying so.
struct Sciezka {
  LosowaniaSamolotow::Wektory wektory;
  const char* nazwa;
  const char* cecha;
};

const Sciezka SCIEZKI[] = {
    {LosowaniaSamolotow::Wektory::BRAK, "po_kolei", ""},
    {LosowaniaSamolotow::Wektory::SSE2, "sse2", "SSE2"},
    {LosowaniaSamolotow::Wektory::AVX2, "avx2", "AVX2"},
    {LosowaniaSamolotow::Wektory::AVX512, "avx512", "AVX-512F"},
};

void PrintTo(const Sciezka& s, std::ostream* o) { *o << s.nazwa; }

class LosowaniaSamolotowTest : public ::testing::TestWithParam<Sciezka> {
 protected:
  void SetUp() override {
    if (!LosowaniaSamolotow::dostepne(GetParam().wektory))
      GTEST_SKIP() << "this processor lacks " << GetParam().cecha << ": the "
                   << GetParam().nazwa << " path is not run";
  }
  void TearDown() override { Crand::przywrocZegar(); }
  LosowaniaSamolotow::Wektory wektory() const { return GetParam().wektory; }
};

std::string nazwa(const ::testing::TestParamInfo<Sciezka>& wariant) {
  return wariant.param.nazwa;
}

INSTANTIATE_TEST_SUITE_P(Wektory, LosowaniaSamolotowTest,
                         ::testing::ValuesIn(SCIEZKI), nazwa);

// Runs in which an aircraft's generator reaches the clock-seeding state
// and seeds again in the middle of the run.
const std::uint32_t PRZEBIEGI_Z_PONOWNYM_SIEWEM[] = {
    1005046, 1040545, 1044811, 1051440, 1113772, 2599849, 2800527, 3351876};

// Run numbers in a row that the paths are compared on; fewer without
// optimisation (Debug, the sanitizers' build), where a run takes far longer.
#ifdef __OPTIMIZE__
constexpr std::uint32_t W_RZEDZIE = 3000;
#else
constexpr std::uint32_t W_RZEDZIE = 100;
#endif

// The run numbers the paths are compared on: thousands in a row, some far
// apart, and those that seed again.
std::vector<std::uint32_t> odczytyDoPorownania() {
  std::vector<std::uint32_t> odczyty;
  for (std::uint32_t odczyt = 1; odczyt <= W_RZEDZIE; ++odczyt)
    odczyty.push_back(odczyt);
  for (std::uint32_t odczyt = 200001; odczyt <= 4000001; odczyt += 200000)
    odczyty.push_back(odczyt);
  for (std::uint32_t odczyt : PRZEBIEGI_Z_PONOWNYM_SIEWEM)
    odczyty.push_back(odczyt);
  return odczyty;
}

bool rowne(const LosowaniaSamolotu& a, const LosowaniaSamolotu& b) {
  bool r = bity(a.paliwo) == bity(b.paliwo) && a.poKolei == b.poKolei &&
           a.stan == b.stan;
  for (std::size_t j = 0; j < a.sumy.size(); ++j)
    r = r && bity(a.sumy[j]) == bity(b.sumy[j]);
  return r;
}

// Aircraft across several batches, with seedings of other generators
// between them, as in a run: each is what Crand gives it.
TEST_P(LosowaniaSamolotowTest, EachAircraftIsWhatCrandGivesIt) {
  const std::uint32_t odczyt = 4321;
  LosowaniaSamolotow l(wektory());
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

// Thousands of runs of a few hundred aircraft, with other seedings between
// them, against the chains stepped one after another: the registers change
// how the draws are computed, never a bit, wherever a batch starts.
TEST_P(LosowaniaSamolotowTest, WideDrawsEqualStepByStepBitForBit) {
  LosowaniaSamolotow szerokie(wektory());
  LosowaniaSamolotow poKolei(LosowaniaSamolotow::Wektory::BRAK);
  for (std::uint32_t odczyt : odczytyDoPorownania()) {
    szerokie.zacznij(odczyt);
    poKolei.zacznij(odczyt);
    for (int i = 0; i < 200; ++i) {
      if (i % 37 == 5) {
        ASSERT_EQ(poKolei.ziarno(), szerokie.ziarno());
      }
      LosowaniaSamolotu a = poKolei.nowySamolot();
      LosowaniaSamolotu b = szerokie.nowySamolot();
      ASSERT_TRUE(rowne(a, b)) << "odczyt " << odczyt << ", samolot " << i;
      for (std::size_t j = 0; j < a.sumy.size(); ++j)
        ASSERT_EQ(bity(poKolei.suma(a, j)), bity(szerokie.suma(b, j)))
            << "odczyt " << odczyt << ", samolot " << i << ", suma " << j;
    }
  }
}

// Whole runs of the engine with its draws in these registers against the
// engine with the scalar ones, every field of each result: at the default
// set-up, in overload (crashes, aircraft that never use their sums) and
// over a day with two banks and a closed runway.
TEST_P(LosowaniaSamolotowTest, EngineGivesTheSameRunsOnEveryPath) {
  if (wektory() == LosowaniaSamolotow::Wektory::BRAK)
    GTEST_SKIP() << "the scalar path is the one the others are held to";
  Parametry przeciazenie;
  przeciazenie.samolotowNaGodzine = 20.0f;
  Parametry dzien;
  dzien.startowDoKonca = std::numeric_limits<int>::max();
  dzien.koniecDnia = 18 * 60;
  dzien.przyloty = {{60, 16.0}, {180, 5.0}, {720, 14.0}, {840, 5.0}};
  dzien.zamkniecia = {{540, 630, 1}};
  SzybkiPrzebieg szerokie(wektory());
  SzybkiPrzebieg poKolei(LosowaniaSamolotow::Wektory::BRAK);
  for (const Parametry& p : {Parametry{}, przeciazenie, dzien})
    for (std::uint32_t numer : odczytyDoPorownania()) {
      ASSERT_TRUE(szerokie.przebieg(p, numer) == poKolei.przebieg(p, numer))
          << "przebieg " << numer << ", " << p.samolotowNaGodzine << "/h";
    }
}

// The vector paths draw x / (2^31 - 1) as x 2^-31 plus x (2^-62 + 2^-93)
// rounded, two products and a sum: the same double as Crand's draw for
// every state x (without optimisation, every 61st).
TEST(UlamekTest, TwoProductsAndASumDrawAsCrandForEveryState) {
#ifdef __OPTIMIZE__
  constexpr std::int64_t CO_KTORY = 1;
#else
  constexpr std::int64_t CO_KTORY = 61;
#endif
  std::int64_t rozne = 0;
  for (std::int64_t x = 0; x < 2147483647; x += CO_KTORY) {
    double d = static_cast<double>(x);
    double reszta = d * (0x1p-62 + 0x1p-93);
    double u = d * 0x1p-31 + reszta;
    rozne += bity(u) !=
             bity(Crand::ulamekBezDzielenia(static_cast<std::int32_t>(x)));
  }
  EXPECT_EQ(rozne, 0);
}

// A generator that starts from the clock: its first draw seeds it.
TEST_P(LosowaniaSamolotowTest, ClockSeededGeneratorDrawsAsCrand) {
  LosowaniaSamolotow l(wektory());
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
  LosowaniaSamolotow l(wektory());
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
