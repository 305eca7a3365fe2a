#include "statystyka/wybor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace lotnisko {
namespace {

// Samples longer than the part sorted whole, so the selection itself runs:
// distinct values, heavy ties, and values already in order either way.
std::vector<double> probka(int rodzaj, std::size_t n) {
  std::mt19937 los(11);
  std::normal_distribution<double> ciagle(0.0, 1.0);
  std::uniform_int_distribution<int> remisy(0, 9);
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i)
    x[i] = rodzaj == 0   ? ciagle(los)
           : rodzaj == 1 ? remisy(los) * 0.25
           : rodzaj == 2 ? static_cast<double>(i)
                         : static_cast<double>(n - i);
  return x;
}

// Every place asked for holds what sorting puts there, nothing greater
// before it and nothing smaller after, and no value is lost or made up.
void sprawdz(std::vector<double> x, const std::vector<std::size_t>& numery,
             unsigned watki, const std::string& opis) {
  std::vector<double> posortowane = x;
  std::sort(posortowane.begin(), posortowane.end());
  wybierz(x, 0, x.size(), numery, watki);
  for (std::size_t k : numery) {
    ASSERT_EQ(x[k], posortowane[k]) << opis << " k=" << k;
    auto k1 = x.begin() + static_cast<std::ptrdiff_t>(k);
    EXPECT_LE(*std::max_element(x.begin(), k1 + 1), x[k]) << opis;
    EXPECT_GE(*std::min_element(k1, x.end()), x[k]) << opis;
  }
  std::sort(x.begin(), x.end());
  EXPECT_EQ(x, posortowane) << opis;
}

TEST(WyborTest, ThePlacesAskedForHoldWhatSortingPutsThere) {
  const std::size_t n = 200000;
  const std::vector<std::vector<std::size_t>> zestawy = {
      {n / 2},
      {0, n - 1},
      {9999, 10000, 10001, 10700, 11400},                     // one cluster
      {0, 9999, 10000, 10300, 99999, 100000, 189000, n - 1},  // spread
      {5, 6, 7, 8},                                           // at the edge
      {n - 3, n - 2, n - 1},
  };
  for (int rodzaj = 0; rodzaj < 4; ++rodzaj)
    for (const auto& numery : zestawy)
      for (unsigned watki : {1u, 4u})
        sprawdz(probka(rodzaj, n), numery, watki,
                "rodzaj " + std::to_string(rodzaj) + " watki " +
                    std::to_string(watki) + " od " +
                    std::to_string(numery.front()));
}

// Only [od, po) is touched: a part between two places already in place.
TEST(WyborTest, OnlyThePartGivenIsTouched) {
  std::vector<double> x = probka(0, 100000);
  std::vector<double> przed = x;
  wybierz(x, 30000, 90000, std::vector<std::size_t>{30000, 50000, 89999}, 3);
  EXPECT_TRUE(std::equal(x.begin(), x.begin() + 30000, przed.begin()));
  EXPECT_TRUE(std::equal(x.begin() + 90000, x.end(), przed.begin() + 90000));
  std::vector<double> srodek(przed.begin() + 30000, przed.begin() + 90000);
  std::sort(srodek.begin(), srodek.end());
  EXPECT_EQ(x[30000], srodek.front());
  EXPECT_EQ(x[50000], srodek[20000]);
  EXPECT_EQ(x[89999], srodek.back());
}

}  // namespace
}  // namespace lotnisko
