#include <gtest/gtest.h>
#include <lotnisko/crand.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "model/samolot.h"

namespace lotnisko {

namespace {

constexpr std::int64_t MODUL = 2147483647;

// Written out here once more, so that a slip in the generator's own copy of
// the mixer cannot pass unnoticed.
std::uint64_t mieszaj(std::uint64_t x) {
  std::uint64_t z = x + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

long oczekiwaneZiarno(std::uint64_t k, std::uint32_t m) {
  return static_cast<long>(1 + mieszaj((k << 32) + m) % (MODUL - 1));
}

std::vector<int> ciag(Crand g, int n) {
  std::vector<int> wynik;
  for (int i = 0; i < n; ++i) wynik.push_back(g.rnd_int());
  return wynik;
}

// Schrage's decomposition: the textbook step of this generator in 32 bits.
std::int32_t krokSchrage(std::int32_t x) {
  std::int32_t hi = x / 127773;
  std::int32_t lo = x - hi * 127773;
  std::int32_t r = 16807 * lo - 2836 * hi;
  return r < 0 ? r + static_cast<std::int32_t>(MODUL) : r;
}

// The step is compared on every state in an optimised build (a few
// seconds); without optimisation, on every 61st and on the edges.
#ifdef __OPTIMIZE__
constexpr std::int64_t ODSTEP_SPRAWDZANYCH_STANOW = 1;
#else
constexpr std::int64_t ODSTEP_SPRAWDZANYCH_STANOW = 61;
#endif

// Every test that fixes the clock reading gives the wall clock back.
class CrandTest : public ::testing::Test {
 protected:
  void TearDown() override { Crand::przywrocZegar(); }
};

TEST_F(CrandTest, MinimalStandardCheckValues) {
  Crand g(1);
  EXPECT_EQ(g.rnd_int(), 16807);
  for (int i = 2; i < 10000; ++i) g.rnd_int();
  EXPECT_EQ(g.rnd_int(), 1043618065);
  EXPECT_EQ(g.stan(), 1043618065);
}

TEST_F(CrandTest, ExactStepEqualsSchrageOnEveryState) {
  std::int64_t rozne = 0, sprawdzone = 0;
  for (std::int64_t x = 0; x <= MODUL; x += ODSTEP_SPRAWDZANYCH_STANOW) {
    auto s = static_cast<std::int32_t>(x);
    rozne += Crand::krok(s) != krokSchrage(s);
    ++sprawdzone;
  }
  EXPECT_EQ(rozne, 0);
  EXPECT_GE(sprawdzone, (MODUL + 1) / ODSTEP_SPRAWDZANYCH_STANOW);
  const std::int32_t brzegi[] = {0,
                                 1,
                                 2,
                                 11,
                                 127772,
                                 127773,
                                 127774,
                                 2 * 127773,
                                 16807,
                                 127773 * 16807 - 1,
                                 127773 * 16807,
                                 2147483645,
                                 2147483646,
                                 2147483647};
  for (std::int32_t x : brzegi) {
    EXPECT_EQ(Crand::krok(x), krokSchrage(x)) << "x=" << x;
    // The generator itself steps the same way (11 would seed instead).
    if (x != Crand::ZIARNO_ZEGAROWE) {
      EXPECT_EQ(Crand(x).rnd_int(), krokSchrage(x)) << "x=" << x;
    }
  }
}

TEST_F(CrandTest, DrawWithoutDivisionEqualsDivisionOnEveryState) {
  std::int64_t rozne = 0, sprawdzone = 0;
  for (std::int64_t x = 0; x <= MODUL; x += ODSTEP_SPRAWDZANYCH_STANOW) {
    auto s = static_cast<std::int32_t>(x);
    rozne += std::bit_cast<std::uint64_t>(Crand::ulamekBezDzielenia(s)) !=
             std::bit_cast<std::uint64_t>(s / 2147483647.0);
    ++sprawdzone;
  }
  EXPECT_EQ(rozne, 0);
  EXPECT_GE(sprawdzone, (MODUL + 1) / ODSTEP_SPRAWDZANYCH_STANOW);
  for (std::int32_t x : {1, 2, 3, 1 << 30, 2147483645, 2147483646})
    EXPECT_EQ(Crand::ulamekBezDzielenia(x), x / 2147483647.0) << "x=" << x;
}

TEST_F(CrandTest, DrawsStayInTheirRanges) {
  Crand g(20240601);
  std::set<int> role, obsluga, paliwo;
  for (int i = 0; i < 100000; ++i) {
    role.insert(g.norm2());
    obsluga.insert(g.norm_ladowanie());
    paliwo.insert(g.uniform_zapas_paliwa());
  }
  EXPECT_EQ(*role.begin(), 4);
  EXPECT_LE(*role.rbegin(), 12);
  EXPECT_EQ(*obsluga.begin(), 5);
  EXPECT_LE(*obsluga.rbegin(), 21);
  EXPECT_EQ(*paliwo.begin(), 15);
  EXPECT_EQ(*paliwo.rbegin(), 119);
  EXPECT_EQ(paliwo.size(), 105u);
}

TEST_F(CrandTest, ArrivalIntervalsAverageSixtyOverRate) {
  Crand g(987654321);
  const int n = 100000;
  double suma = 0.0;
  for (int i = 0; i < n; ++i) {
    double t = g.nowySamolotPo(8.4 / 60.0);
    ASSERT_GT(t, 0.0);
    ASSERT_TRUE(std::isfinite(t));
    suma += t;
  }
  // Mean 60 / 8.4 = 7.14 minutes; one standard error is about 0.023.
  EXPECT_NEAR(suma / n, 60.0 / 8.4, 0.15);
}

TEST_F(CrandTest, FixedReadingSeedsFromMixedReading) {
  for (std::uint32_t m : {0u, 1u, 500u, 999u, 4294967295u}) {
    Crand::ustalZegar(m);
    Crand zegarowy(Crand::ZIARNO_ZEGAROWE);
    long ziarno = oczekiwaneZiarno(0, m);
    ASSERT_NE(ziarno, Crand::ZIARNO_ZEGAROWE) << "m=" << m;
    EXPECT_EQ(ciag(zegarowy, 20), ciag(Crand(ziarno), 20)) << "m=" << m;
  }
}

TEST_F(CrandTest, SuccessiveSeedingsDifferAndRestartWithFixedReading) {
  const std::uint32_t m = 123;
  Crand::ustalZegar(m);
  std::set<int> pierwsze;
  for (std::uint64_t k = 0; k < 5; ++k) {
    Crand g(Crand::ZIARNO_ZEGAROWE);
    int x = g.rnd_int();
    EXPECT_EQ(x, Crand(oczekiwaneZiarno(k, m)).rnd_int()) << "k=" << k;
    pierwsze.insert(x);
  }
  EXPECT_EQ(pierwsze.size(), 5u);

  Crand::ustalZegar(m);
  EXPECT_EQ(Crand(Crand::ZIARNO_ZEGAROWE).rnd_int(),
            Crand(oczekiwaneZiarno(0, m)).rnd_int());
}

TEST_F(CrandTest, SeedingsOnAnotherThreadDoNotCountHere) {
  const std::uint32_t m = 77;
  Crand::ustalZegar(m);
  std::thread inny([] {
    Crand::ustalZegar(5);
    for (int i = 0; i < 3; ++i) Crand(Crand::ZIARNO_ZEGAROWE).rnd_int();
  });
  inny.join();
  EXPECT_EQ(Crand(Crand::ZIARNO_ZEGAROWE).rnd_int(),
            Crand(oczekiwaneZiarno(0, m)).rnd_int());
}

TEST_F(CrandTest, SeedFromReadingIsAValidStateForAnyReading) {
  const std::uint32_t odczyty[] = {0, 1, 11, 999, 1000, 65535, 4294967295u};
  for (std::uint32_t m : odczyty) {
    for (std::uint64_t k = 0; k < 2000; ++k) {
      std::int32_t z = Crand::ziarnoZOdczytu(k, m);
      ASSERT_EQ(z, oczekiwaneZiarno(k, m)) << "k=" << k << " m=" << m;
      ASSERT_GE(z, 1);
      ASSERT_LE(z, MODUL - 1);
    }
  }
}

TEST_F(CrandTest, FuelReservesOfOneSeededRunSpreadOverTheRange) {
  Crand::ustalZegar(431);
  std::set<int> rozne;
  int najmniej = 1000, najwiecej = 0;
  for (int nr = 1; nr <= 1000; ++nr) {
    int f = Samolot(nr).ileMinutZostalo();
    ASSERT_GE(f, 15);
    ASSERT_LE(f, 119);
    rozne.insert(f);
    najmniej = std::min(najmniej, f);
    najwiecej = std::max(najwiecej, f);
  }
  EXPECT_LE(najmniej, 16);
  EXPECT_GE(najwiecej, 118);
  EXPECT_GE(rozne.size(), 95u);
}

TEST_F(CrandTest, ExplicitSeedNeverReadsTheClock) {
  for (long ziarno : {1L, 10L, 12L, 999L, 2147483646L}) {
    Crand::ustalZegar(3);
    std::vector<int> a = ciag(Crand(ziarno), 1000);
    Crand::ustalZegar(4);
    std::vector<int> b = ciag(Crand(ziarno), 1000);
    Crand::przywrocZegar();
    std::vector<int> c = ciag(Crand(ziarno), 1000);
    EXPECT_EQ(a, b) << "ziarno=" << ziarno;
    EXPECT_EQ(a, c) << "ziarno=" << ziarno;
  }
  // Nor did those draws use up a clock seeding: the next one is still k = 0.
  Crand::ustalZegar(8);
  for (int i = 0; i < 100; ++i) Crand(5).rnd_int();
  EXPECT_EQ(Crand(Crand::ZIARNO_ZEGAROWE).rnd_int(),
            Crand(oczekiwaneZiarno(0, 8)).rnd_int());
}

}  // namespace

}  // namespace lotnisko
