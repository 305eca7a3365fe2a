#include "szybki/kopiec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace lotnisko {

namespace {

// An end with a tie-breaker, as the engine keeps its gate services.
struct Koniec {
  int koniec;
  int kolejny;
};

constexpr Koniec PRZED_WSZYSTKIMI{std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::min()};

struct Wczesniej {
  bool operator()(Koniec a, Koniec b) const {
    return a.koniec != b.koniec ? a.koniec < b.koniec : a.kolejny < b.kolejny;
  }
};

// Pushes and pops at random, the list growing to `szczyt` and back to
// nothing again and again, so it changes form both ways many times; each
// element taken must be the first of what a plain sorted copy holds.
void sprawdz(std::size_t szczyt, std::uint32_t ziarno) {
  std::mt19937 los(ziarno);
  Kopiec<Koniec, Wczesniej> kopiec{PRZED_WSZYSTKIMI};
  std::vector<Koniec> wzor;
  int kolejny = 0;
  for (int runda = 0; runda < 6; ++runda) {
    while (kopiec.size() < szczyt) {
      Koniec k{static_cast<int>(los() % 50), kolejny++};
      kopiec.push(k);
      wzor.push_back(k);
      if (los() % 3 != 0) continue;
      auto pierwszy = std::min_element(wzor.begin(), wzor.end(), Wczesniej{});
      ASSERT_EQ(kopiec.top().kolejny, pierwszy->kolejny);
      kopiec.pop();
      wzor.erase(pierwszy);
    }
    while (!kopiec.empty()) {
      auto pierwszy = std::min_element(wzor.begin(), wzor.end(), Wczesniej{});
      ASSERT_EQ(kopiec.top().kolejny, pierwszy->kolejny);
      kopiec.pop();
      wzor.erase(pierwszy);
    }
  }
}

TEST(KopiecTest, TakesTheFirstInEveryForm) {
  for (std::size_t szczyt : {1u, 5u, 63u, 64u, 65u, 200u, 1000u})
    for (std::uint32_t ziarno : {1u, 2u, 3u}) sprawdz(szczyt, ziarno);
}

// Equal ends leave in the order of their tie-breaker, in a short list and
// in a long one.
TEST(KopiecTest, EqualEndsInOrder) {
  for (int ile : {10, 100, 1000}) {
    Kopiec<Koniec, Wczesniej> kopiec{PRZED_WSZYSTKIMI};
    for (int i = ile - 1; i >= 0; --i) kopiec.push({7, i});
    for (int i = 0; i < ile; ++i) {
      ASSERT_EQ(kopiec.top().kolejny, i) << ile;
      kopiec.pop();
    }
    EXPECT_TRUE(kopiec.empty());
  }
}

// Taken in the order they come, as most of the engine's lists are: the
// list stays at one length while its head walks through the storage again
// and again, at lengths on both sides of the storage's growth and of the
// change to a heap.
TEST(KopiecTest, QueueOfConstantLength) {
  for (int dlugosc : {1, 2, 7, 8, 9, 63, 64, 65, 100}) {
    Kopiec<Koniec, Wczesniej> kopiec{PRZED_WSZYSTKIMI};
    int wstawione = 0;
    for (; wstawione < dlugosc; ++wstawione) kopiec.push({wstawione, 0});
    for (int zdjete = 0; zdjete < 1000; ++zdjete) {
      ASSERT_EQ(kopiec.size(), static_cast<std::size_t>(dlugosc));
      ASSERT_EQ(kopiec.top().koniec, zdjete) << dlugosc;
      kopiec.pop();
      kopiec.push({wstawione++, 0});
    }
  }
}

}  // namespace

}  // namespace lotnisko
