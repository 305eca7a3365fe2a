#include "statystyka/iloraz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace lotnisko {

namespace {

// Total over total, not the mean of each run's ratio.
TEST(IlorazTest, TotalOverTotal) {
  Iloraz r;
  r.dodaj(10.0, 1.0);  // one arrival that waited 10
  r.dodaj(0.0, 9.0);   // nine that did not wait
  EXPECT_DOUBLE_EQ(r.wartosc(), 1.0);
  EXPECT_TRUE(std::isnan(r.polowaPrzedzialu(0.95)) == false);
  Iloraz pusty;
  pusty.dodaj(0.0, 0.0);
  EXPECT_TRUE(std::isnan(pusty.wartosc()));
  EXPECT_TRUE(std::isnan(pusty.polowaPrzedzialu(0.95)));
}

// Over repeated samples the interval holds the true ratio about as often
// as it says: waits proportional to random arrival counts.
TEST(IlorazTest, CoversTheTrueRatio) {
  std::mt19937_64 g(11);
  std::poisson_distribution<int> przyloty(8.0);
  std::exponential_distribution<double> czekanie(1.0 / 20.0);
  int trafione = 0;
  const int powtorzen = 2000;
  for (int k = 0; k < powtorzen; ++k) {
    Iloraz r;
    for (int i = 0; i < 200; ++i) {
      int a = przyloty(g);
      double w = 0.0;
      for (int j = 0; j < a; ++j) w += czekanie(g);
      r.dodaj(w, a);
    }
    double pol = r.polowaPrzedzialu(0.95);
    trafione += std::abs(r.wartosc() - 20.0) <= pol;
  }
  EXPECT_GE(trafione, 0.93 * powtorzen);
  EXPECT_LE(trafione, 0.97 * powtorzen);
}

}  // namespace

}  // namespace lotnisko
