#include "statystyka/granice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statystyka/rozklad.h"

namespace lotnisko {

namespace {

// No crash in n runs bounds the share from above in closed form:
// 1 - a^(1/n) with a the error in that tail; crashes in every run bound it
// from below by a^(1/n).
TEST(GraniceTest, ShareOfRunsWithACrashHasTheExactBounds) {
  struct Przypadek {
    std::size_t k, n;
    bool jednostronnie;
    double dolna, gorna;
  };
  const double n1000 = 1.0 / 1000, n40 = 1.0 / 40;
  for (auto [k, n, jednostronnie, dolna, gorna] :
       {Przypadek{0, 1000, false, 0.0, 1 - std::pow(0.025, n1000)},
        {0, 1000, true, 0.0, 1 - std::pow(0.05, n1000)},
        {40, 40, false, std::pow(0.025, n40), 1.0},
        {40, 40, true, std::pow(0.05, n40), 1.0}}) {
    Statystyka s = udzialZKatastrofa(k, n, 0.95, jednostronnie, {});
    EXPECT_EQ(s.n, n);
    EXPECT_DOUBLE_EQ(s.srednia,
                     static_cast<double>(k) / static_cast<double>(n));
    EXPECT_NEAR(s.dolna, dolna, 1e-12) << k << "/" << n;
    EXPECT_NEAR(s.gorna, gorna, 1e-12) << k << "/" << n;
  }
  EXPECT_NEAR(udzialZKatastrofa(0, 1000, 0.95, true, {}).gorna, 0.00299125,
              1e-8);
}

// As the sorted 0/1 values give them: 7 zeros then 3 ones.
TEST(GraniceTest, ShareHasTheSpreadRangeAndPercentilesOfItsRuns) {
  std::vector<double> x = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1};
  const std::vector<double> poziomy = {0.0, 0.5, 0.7, 0.9};
  Statystyka s = udzialZKatastrofa(3, 10, 0.95, false, poziomy);
  double srednia = 0.3, kwadraty = 0.0;
  for (double v : x) kwadraty += (v - srednia) * (v - srednia);
  EXPECT_NEAR(s.odchylenie, std::sqrt(kwadraty / 9), 1e-12);
  EXPECT_EQ(s.min, 0.0);
  EXPECT_EQ(s.max, 1.0);
  // Values a run can have: the 1st, 5th, 7th and 9th of the sorted runs.
  const std::vector<double> kwantyle = {0.0, 0.0, 0.0, 1.0};
  EXPECT_EQ(s.kwantyle, kwantyle);
  // The same percentiles and intervals as the runs themselves give.
  Rozklad r;
  for (double v : x) r.dodaj(v);
  EXPECT_EQ(s.kwantyle, r.kwantyleWartosci(poziomy));
  ASSERT_EQ(s.kwantylePrzedzialy.size(), poziomy.size());
  auto g = r.przedzialyKwantyli(poziomy, 0.95);
  for (std::size_t i = 0; i < poziomy.size(); ++i)
    for (std::size_t b : {0u, 1u})
      EXPECT_TRUE(
          s.kwantylePrzedzialy[i][b] == g[i][b] ||
          (std::isnan(s.kwantylePrzedzialy[i][b]) && std::isnan(g[i][b])))
          << poziomy[i];
  EXPECT_TRUE(std::isnan(udzialZKatastrofa(0, 0, 0.95, false, {}).srednia));
}

TEST(GraniceTest, OneValueInEveryRunLeavesNoInterval) {
  Statystyka stala{5, 2.0, 0.0, 2.0, 2.0, 2.0, 2.0, {}};
  Statystyka rozna{5, 2.0, 1.0, 1.0, 3.0, 0.0, 4.0, {}};
  Statystyka jedna{1, 2.0, NAN, NAN, NAN, 2.0, 2.0, {}};
  EXPECT_TRUE(stalaProbka(stala));
  EXPECT_FALSE(stalaProbka(rozna));
  EXPECT_FALSE(stalaProbka(jedna));
  bezPrzedzialuStalej(stala);
  bezPrzedzialuStalej(rozna);
  EXPECT_TRUE(std::isnan(stala.dolna) && std::isnan(stala.gorna));
  EXPECT_EQ(rozna.dolna, 1.0);
  EXPECT_DOUBLE_EQ(poziomDwustronny(0.95, true), 0.9);
  EXPECT_EQ(poziomDwustronny(0.95, false), 0.95);
}

}  // namespace

}  // namespace lotnisko
