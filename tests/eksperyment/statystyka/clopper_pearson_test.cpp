/*
 * Checks the exact binomial bounds on a share of k hits in n runs against reference values, first
 * each one-sided bound, then the two-sided interval, and last the NaN that stands for no bound.
 */
#include "statystyka/clopper_pearson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lotnisko {

namespace {

// Reference bounds found by bisection on the binomial distribution function
// summed term by term, independently of the code under test; 0 of 1000 at
// 95% has the closed form 1 - 0.05^(1/1000), n of n the form 0.05^(1/n).
struct Przypadek {
  std::size_t k, n;
  double poziom, dolna, gorna;
};

TEST(ClopperPearsonTest, OneSidedBoundsMatchBinomialReference) {
  // The ends are exact: no hits put the lower bound at 0, and hits in every run put the upper at
  // 1.
  for (auto [k, n, poziom, dolna, gorna] :
       {Przypadek{0, 1000, 0.95, 0.0, 0.002991249545},
        {3, 100, 0.99, 0.004394976456, 0.09697104527},
        {1, 10, 0.95, 0.005116196892, 0.3941633024},
        {10, 10, 0.95, 0.7411344491, 1.0},
        {7, 50, 0.90, 0.07962972625, 0.2241922237}}) {
    EXPECT_NEAR(dolnaGranicaUdzialu(k, n, poziom), dolna, 1e-9)
        << k << "/" << n << " at " << poziom;
    EXPECT_NEAR(gornaGranicaUdzialu(k, n, poziom), gorna, 1e-9)
        << k << "/" << n << " at " << poziom;
  }
  // Tighter than 1e-9 because the closed form is computed here, not rounded to ten digits.
  EXPECT_NEAR(gornaGranicaUdzialu(0, 1000, 0.95),
              1.0 - std::pow(0.05, 1.0 / 1000), 1e-12);
}

TEST(ClopperPearsonTest, TwoSidedIntervalMatchesBinomialReference) {
  // The error is split between the tails: 0 of 30 at 95% gives 1 - 0.025^(1/30) = 0.1157, not the
  // one-sided 1 - 0.05^(1/30).
  for (auto [k, n, poziom, dolna, gorna] :
       {Przypadek{5, 20, 0.95, 0.0865714691, 0.4910458717},
        {50, 100, 0.90, 0.4136217146, 0.5863782854},
        {0, 30, 0.95, 0.0, 0.1157033082},
        {1, 1000, 0.95, 2.531748749e-05, 0.00555892428},
        {20, 20, 0.99, 0.767270499, 1.0}}) {
    PrzedzialUdzialu p = przedzialUdzialu(k, n, poziom);
    EXPECT_NEAR(p.dolna, dolna, 1e-9) << k << "/" << n << " at " << poziom;
    EXPECT_NEAR(p.gorna, gorna, 1e-9) << k << "/" << n << " at " << poziom;
  }
}

TEST(ClopperPearsonTest, NoBoundFromNoRunsOrImpossibleCounts) {
  // NaN covers no runs, more hits than runs, and levels of exactly 0 or 1.
  EXPECT_TRUE(std::isnan(gornaGranicaUdzialu(0, 0, 0.95)));
  EXPECT_TRUE(std::isnan(dolnaGranicaUdzialu(5, 4, 0.95)));
  EXPECT_TRUE(std::isnan(gornaGranicaUdzialu(1, 10, 1.0)));
  EXPECT_TRUE(std::isnan(przedzialUdzialu(1, 10, 0.0).dolna));
}

}  // namespace

}  // namespace lotnisko
