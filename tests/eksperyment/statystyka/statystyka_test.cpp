#include "statystyka/statystyka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statystyka/probka.h"

namespace lotnisko {

namespace {

TEST(StatystykaTest, SummaryOfASmallSampleMatchesHandComputation) {
  // Mean 5; squared deviations 9+1+1+1+0+0+4+16 = 32; s^2 = 32/7;
  // t(0.975, 7) = 2.364624; half width = 2.364624 * sqrt(32/7) / sqrt(8).
  std::vector<double> x = {2, 4, 4, 4, 5, 5, 7, 9};
  Statystyka s = policzStatystyke(x);
  double pol = 2.364624 * std::sqrt(32.0 / 7.0) / std::sqrt(8.0);
  EXPECT_EQ(s.n, 8u);
  EXPECT_DOUBLE_EQ(s.srednia, 5.0);
  EXPECT_NEAR(s.odchylenie, 2.138090, 1e-6);
  EXPECT_NEAR(s.dolna, 5.0 - pol, 1e-5);
  EXPECT_NEAR(s.gorna, 5.0 + pol, 1e-5);
  EXPECT_EQ(s.min, 2.0);
  EXPECT_EQ(s.max, 9.0);
}

TEST(StatystykaTest, WhatASampleCannotTellIsNaN) {
  Statystyka jeden = policzStatystyke(std::vector<double>{3.5});
  EXPECT_EQ(jeden.srednia, 3.5);
  EXPECT_EQ(jeden.min, 3.5);
  EXPECT_EQ(jeden.max, 3.5);
  EXPECT_TRUE(std::isnan(jeden.odchylenie));
  EXPECT_TRUE(std::isnan(jeden.dolna) && std::isnan(jeden.gorna));

  Statystyka zadnego = policzStatystyke({});
  EXPECT_EQ(zadnego.n, 0u);
  EXPECT_TRUE(std::isnan(zadnego.srednia) && std::isnan(zadnego.max));
}

TEST(StatystykaTest, EqualValuesGiveAnIntervalOfZeroWidth) {
  Statystyka s = policzStatystyke(std::vector<double>{4, 4, 4});
  EXPECT_EQ(s.odchylenie, 0.0);
  EXPECT_EQ(s.dolna, 4.0);
  EXPECT_EQ(s.gorna, 4.0);
}

TEST(StatystykaTest, TQuantileMatchesPublishedTable) {
  struct Przypadek {
    double stopnie;
    double tablica;
  };
  for (auto [stopnie, tablica] : {Przypadek{1, 12.706},
                                  {2, 4.303},
                                  {5, 2.571},
                                  {10, 2.228},
                                  {30, 2.042},
                                  {120, 1.980}})
    EXPECT_NEAR(kwantylT(stopnie, 0.95), tablica, 5e-4) << "df=" << stopnie;
}

// Two-sided quantiles of Student's t at other levels, from published tables.
TEST(StatystykaTest, TQuantileAtAnyLevelMatchesPublishedTable) {
  struct Przypadek {
    double stopnie;
    double poziom;
    double tablica;
  };
  for (auto [stopnie, poziom, tablica] : {Przypadek{7, 0.90, 1.895},
                                          {7, 0.99, 3.499},
                                          {10, 0.80, 1.372},
                                          {10, 0.90, 1.812},
                                          {10, 0.98, 2.764},
                                          {10, 0.999, 4.587},
                                          {3, 0.95, 3.182}})
    EXPECT_NEAR(kwantylT(stopnie, poziom), tablica, 5e-4)
        << "df=" << stopnie << " p=" << poziom;
}

// The interval at a level is the mean plus and minus t at that level times
// s / sqrt(n), with s of the hand computation above.
TEST(StatystykaTest, IntervalFollowsTheLevel) {
  std::vector<double> x = {2, 4, 4, 4, 5, 5, 7, 9};
  double s = std::sqrt(32.0 / 7.0) / std::sqrt(8.0);
  for (auto [poziom, t] : {std::pair{0.90, 1.894579}, {0.99, 3.499483}}) {
    Statystyka st = policzStatystyke(x, poziom);
    EXPECT_NEAR(st.dolna, 5.0 - t * s, 1e-5) << poziom;
    EXPECT_NEAR(st.gorna, 5.0 + t * s, 1e-5) << poziom;
  }
}

// Percentiles as sorting gives them: at position (n - 1) p, between two
// neighbours linearly. Expected values computed apart (python3, sorting):
// counts, values that are no whole numbers, and whole numbers too far
// apart to be counted one by one.
TEST(StatystykaTest, PercentilesMatchSorting) {
  struct Przypadek {
    std::vector<double> x;
    std::vector<double> oczekiwane;  // at 0, 0.05, 0.25, 0.5, 0.95, 1
  };
  const std::vector<double> poziomy = {0, 0.05, 0.25, 0.5, 0.95, 1};
  const Przypadek przypadki[] = {
      {{2, 4, 4, 4, 5, 5, 7, 9}, {2, 2.7, 4, 4.5, 8.3, 9}},
      {{0.5, 1.25, -3.0, 10.0, 2.5}, {-3, -2.3, 0.5, 1.25, 8.5, 10}},
      {{0, 100000, 5, 7, -20000, 3},
       {-20000, -15000, 0.75, 4, 75001.75, 100000}},
      {{42}, {42, 42, 42, 42, 42, 42}},
  };
  for (const Przypadek& p : przypadki) {
    Statystyka st = policzStatystyke(p.x, 0.95, poziomy);
    ASSERT_EQ(st.kwantyle.size(), poziomy.size());
    for (std::size_t i = 0; i < poziomy.size(); ++i)
      EXPECT_NEAR(st.kwantyle[i], p.oczekiwane[i], 1e-9)
          << "p=" << poziomy[i] << " n=" << p.x.size();
  }
  std::vector<double> poziom = {0.5};
  EXPECT_TRUE(std::isnan(policzStatystyke({}, 0.95, poziom).kwantyle[0]));
}

}  // namespace

}  // namespace lotnisko
