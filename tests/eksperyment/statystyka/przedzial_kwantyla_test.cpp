#include "statystyka/przedzial_kwantyla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace lotnisko {

namespace {

// The ranks, checked against sums of binomial terms done apart.
TEST(PrzedzialKwantylaTest, RanksOfKnownCases) {
  struct Przypadek {
    std::size_t n;
    double p, poziom;
    std::size_t dolna, gorna;
  };
  const Przypadek przypadki[] = {
      {100, 0.5, 0.95, 40, 61},
      {20, 0.5, 0.95, 6, 15},
      {1000, 0.9, 0.95, 881, 919},
      {10, 0.95, 0.95, 8, 0},  // ten runs cannot bound the top
      {10, 0.05, 0.95, 0, 3},
  };
  for (const Przypadek& p : przypadki) {
    RangiKwantyla r = rangiKwantyla(p.n, p.p, p.poziom);
    EXPECT_EQ(r.dolna, p.dolna) << p.n << " " << p.p;
    EXPECT_EQ(r.gorna, p.gorna) << p.n << " " << p.p;
  }
}

// Over repeated samples of a continuous figure the interval holds the true
// quantile at least as often as it says.
TEST(PrzedzialKwantylaTest, CoversTheTrueQuantileAsOftenAsItSays) {
  std::mt19937_64 g(7);
  const std::size_t n = 200;
  const double p = 0.9;
  RangiKwantyla r = rangiKwantyla(n, p, 0.95);
  ASSERT_GT(r.dolna, 0u);
  ASSERT_GT(r.gorna, 0u);
  int trafione = 0;
  const int powtorzen = 4000;
  std::vector<double> x(n);
  for (int k = 0; k < powtorzen; ++k) {
    for (double& v : x) v = static_cast<double>(g() >> 11) * 0x1.0p-53;
    std::sort(x.begin(), x.end());
    trafione += x[r.dolna - 1] <= p && p <= x[r.gorna - 1];
  }
  EXPECT_GE(trafione, 0.94 * powtorzen);
}

// The percentile a run can have: the smallest value with at least that
// share of runs at or below it.
TEST(PrzedzialKwantylaTest, ValueOfARunAsThePercentile) {
  struct Przypadek {
    std::size_t n;
    double p;
    std::size_t ranga;
  };
  const Przypadek przypadki[] = {
      {20, 0.05, 1}, {20, 0.5, 10}, {20, 0.51, 11},   {20, 1.0, 20},
      {20, 0.0, 1},  {1, 0.5, 1},   {1000, 0.95, 950}};
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(rangaWartosciKwantyla(p.n, p.p), p.ranga) << p.n << " " << p.p;
}

}  // namespace

}  // namespace lotnisko
