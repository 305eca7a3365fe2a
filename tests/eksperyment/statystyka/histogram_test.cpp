/*
 * Checks how values are grouped into bars: whole numbers one bar each, other values equal bars
 * over their range, with repeated and empty input apart.
 */
#include "statystyka/histogram.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace lotnisko {

namespace {

std::size_t suma(const std::vector<Koszyk>& k) {
  return std::accumulate(
      k.begin(), k.end(), std::size_t{0},
      [](std::size_t s, const Koszyk& b) { return s + b.liczba; });
}

TEST(HistogramTest, CountsGetOneBarPerValueCentredOnIt) {
  std::vector<Koszyk> k = histogram({3, 0, 1, 0, 3, 3});
  ASSERT_EQ(k.size(), 4u);
  std::vector<std::size_t> liczby;
  for (const Koszyk& b : k) liczby.push_back(b.liczba);
  // No run had 2, yet its bar stays with a count of 0, so the axis has no gap.
  EXPECT_EQ(liczby, (std::vector<std::size_t>{2, 1, 0, 3}));
  EXPECT_EQ(k[0].od, -0.5);
  EXPECT_EQ(k[0].szerokosc, 1.0);
}

TEST(HistogramTest, ContinuousValuesFallInEqualBarsWithTheMaximumInTheLast) {
  std::vector<double> x;
  for (int i = 0; i < 100; ++i) x.push_back(0.37 * i);
  std::vector<Koszyk> k = histogram(x);
  ASSERT_EQ(k.size(), 10u);
  EXPECT_EQ(suma(k), 100u);
  // The values end at 36.63, so bars are 3.663 wide and the last holds i = 90 to 99; without the
  // maximum on its upper edge it would count 9.
  EXPECT_EQ(k.back().liczba, 10u);
}

TEST(HistogramTest, OneRepeatedValueIsOneBar) {
  std::vector<Koszyk> k = histogram({2.5, 2.5});
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].liczba, 2u);
  EXPECT_TRUE(histogram({}).empty());
}

}  // namespace

}  // namespace lotnisko
