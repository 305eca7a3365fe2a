#include "statystyka/rozklad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace lotnisko {

namespace {

// The percentile by sorting a copy, the way a person checks it.
double zSortowania(std::vector<double> x, double p) {
  std::sort(x.begin(), x.end());
  double h = static_cast<double>(x.size() - 1) * p;
  auto k = static_cast<std::size_t>(std::floor(h));
  double b = k + 1 < x.size() ? x[k + 1] : x[k];
  return x[k] + (h - static_cast<double>(k)) * (b - x[k]);
}

// Samples that stay counts, that outgrow counting (a range wider than the
// runs), and that are no whole numbers at all: every one gives the
// percentiles of sorting, and the same histogram counts.
TEST(RozkladTest, AnySampleGivesThePercentilesOfSorting) {
  std::mt19937 los(7);
  std::uniform_int_distribution<int> male(0, 30), szerokie(-50000, 50000);
  std::normal_distribution<double> ciagle(10.0, 3.0);
  const std::vector<double> poziomy = {0.0, 0.01, 0.05, 0.5, 0.95, 0.999, 1.0};
  for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
    std::vector<double> x;
    Rozklad r;
    for (int i = 0; i < 5000; ++i) {
      double v = rodzaj == 0   ? male(los)
                 : rodzaj == 1 ? (i < 100 ? male(los) : szerokie(los))
                               : ciagle(los);
      x.push_back(v);
      r.dodaj(v);
    }
    r.dodaj(std::nan(""));  // a run without a value counts for nothing
    EXPECT_EQ(r.n(), x.size());
    std::vector<double> k = r.kwantyle(poziomy);
    for (std::size_t i = 0; i < poziomy.size(); ++i)
      EXPECT_DOUBLE_EQ(k[i], zSortowania(x, poziomy[i]))
          << "rodzaj " << rodzaj << " p=" << poziomy[i];
    std::uint64_t razem = 0;
    r.przejdz([&](double v, std::uint64_t ile) {
      razem += ile;
      EXPECT_EQ(ile,
                static_cast<std::uint64_t>(std::count(x.begin(), x.end(), v)));
    });
    EXPECT_EQ(razem, x.size());
  }
}

}  // namespace

}  // namespace lotnisko
