/*
 * Checks policzStatystyke on a sample worked by hand, on samples of one value and of none, and on
 * equal values, then kwantylT on its own against table values. The tests share no state and run in
 * any order.
 */
#include "statystyka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
  // The divisor is n - 1 = 7; dividing by n = 8 would give exactly 2.0 and fail here.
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
  // One value leaves n - 1 = 0 degrees of freedom. NaN equals nothing, itself included, so
  // EXPECT_EQ could not check it.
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

// The level is two-sided: 0.95 leaves 0.025 in each tail, hence 12.706 at one degree of freedom.
// The tolerance is half a unit of the table's third decimal.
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

}  // namespace

}  // namespace lotnisko
