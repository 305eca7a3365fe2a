#include "wyniki/zestawienie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "miary/miary.h"

namespace lotnisko {

namespace {

// Four runs of two points, one figure set, the rest zero: point 1 is the
// baseline. Run n of point 0 minus run n of point 1: d = 2, 1, 0, 3, mean
// 1.5, s = sqrt(5/3); half widths t(3) * s / 2 with t = 3.182446 (95%) and
// 2.353363 (90%); relative change 1.5 / mean of the baseline 3.5.
TEST(ZestawienieTest, PairedDifferencesMatchHandComputation) {
  const std::size_t m = miary().size(), k = 1;
  const double punkt0[] = {3, 5, 4, 8}, punkt1[] = {1, 4, 4, 5};
  struct Przypadek {
    double ufnosc;
    double t;
  };
  for (auto [ufnosc, t] : {Przypadek{0.95, 3.182446}, {0.90, 2.353363}}) {
    Zestawienie z(2, 1);
    for (int i = 0; i < 4; ++i) {
      std::vector<double> wiersze(2 * m, 0.0);
      wiersze[k] = punkt0[i];
      wiersze[m + k] = punkt1[i];
      std::vector<std::size_t> punkty = {0, 1};
      z.dodaj(static_cast<std::uint32_t>(100 + i), punkty, wiersze);
    }
    PodsumowaniePunktu p = z.podsumowanie(0, ufnosc, {});
    ASSERT_EQ(p.roznice.size(), m);
    double pol = t * std::sqrt(5.0 / 3.0) / 2.0;
    EXPECT_DOUBLE_EQ(p.roznice[k].srednia, 1.5);
    EXPECT_NEAR(p.roznice[k].odchylenie, std::sqrt(5.0 / 3.0), 1e-12);
    EXPECT_NEAR(p.roznice[k].dolna, 1.5 - pol, 1e-5) << ufnosc;
    EXPECT_NEAR(p.roznice[k].gorna, 1.5 + pol, 1e-5) << ufnosc;
    EXPECT_NEAR(p.zmiany[k], 1.5 / 3.5, 1e-12);
    // A figure equal at both points: no difference, no change to show.
    EXPECT_EQ(p.roznice[0].srednia, 0.0);
    EXPECT_TRUE(std::isnan(p.zmiany[0]));
    EXPECT_TRUE(z.podsumowanie(1, ufnosc, {}).roznice.empty());
  }
}

// A run without a value at either point is left out of the pairs, and of
// the baseline mean of the relative change.
TEST(ZestawienieTest, ARunWithoutAValueIsNoPair) {
  const std::size_t m = miary().size(), k = 2;
  Zestawienie z(2, 0);
  const double punkt0[] = {4, 6, 10}, punkt1[] = {5, NAN, 11};
  for (int i = 0; i < 3; ++i) {
    std::vector<double> wiersze(2 * m, 0.0);
    wiersze[k] = punkt0[i];
    wiersze[m + k] = punkt1[i];
    std::vector<std::size_t> punkty = {0, 1};
    z.dodaj(static_cast<std::uint32_t>(100 + i), punkty, wiersze);
  }
  PodsumowaniePunktu p = z.podsumowanie(1, 0.95, {});
  EXPECT_EQ(p.roznice[k].n, 2u);
  EXPECT_DOUBLE_EQ(p.roznice[k].srednia, 1.0);
  EXPECT_NEAR(p.zmiany[k], 1.0 / 7.0, 1e-12);
  EXPECT_EQ(p.miary[k].n, 2u);
}

// The runs to replay: the first run by number with the lowest and with the
// highest value; a run without a value is never named.
TEST(ZestawienieTest, NamesTheFirstRunsWithTheLowestAndHighestValue) {
  const std::size_t m = miary().size(), k = 2;
  struct Przypadek {
    std::vector<double> wartosci;
    std::uint32_t najmniej, najwiecej;
  };
  for (const Przypadek& c : {Przypadek{{5, 2, 9, 2, 9}, 11, 12},
                             {{NAN, 7, 3}, 12, 11},
                             {{4, 4, 4}, 10, 10}}) {
    Zestawienie z(1, std::nullopt);
    for (std::size_t i = 0; i < c.wartosci.size(); ++i) {
      std::vector<double> wiersz(m, 0.0);
      wiersz[k] = c.wartosci[i];
      std::vector<std::size_t> punkty = {0};
      z.dodaj(static_cast<std::uint32_t>(10 + i), punkty, wiersz);
    }
    Statystyka s = z.podsumowanie(0, 0.95, {}).miary[k];
    EXPECT_EQ(s.przebiegMin, c.najmniej);
    EXPECT_EQ(s.przebiegMax, c.najwiecej);
  }
  Zestawienie pusty(1, std::nullopt);
  EXPECT_FALSE(pusty.podsumowanie(0, 0.95, {}).miary[k].przebiegMin);
}

}  // namespace

}  // namespace lotnisko
