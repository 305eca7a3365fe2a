/*
 * Checks a schedule of looks by feeding each count it returns back in until the maximum, then by
 * asking from counts between and past the looks.
 */
#include "badania/cele/harmonogram.h"

#include <gtest/gtest.h>

#include <vector>

namespace lotnisko {

namespace {

// Every look of a schedule, from the first.
std::vector<std::size_t> spojrzenia(const Harmonogram& h) {
  std::vector<std::size_t> l{h.nastepne(0)};
  // The limit of 100 steps ends the loop even if the counts stop growing short of the maximum.
  for (int i = 0; i < 100 && l.back() < h.maks; ++i)
    l.push_back(h.nastepne(l.back()));
  return l;
}

TEST(HarmonogramTest, LooksDoubleFromTheFirstBatchUpToTheMaximum) {
  struct Przypadek {
    Harmonogram h;
    std::vector<std::size_t> spojrzenia;
  };
  // The maximum cuts the doubling: 800 gives 1000, not 1600, and a first batch of 500 becomes 300.
  // A first batch of 0 starts at 1.
  for (const auto& [h, oczekiwane] :
       {Przypadek{{100, 1000}, {100, 200, 400, 800, 1000}},
        {{100, 800}, {100, 200, 400, 800}},
        {{50, 50}, {50}},
        {{500, 300}, {300}},
        {{0, 4}, {1, 2, 4}}}) {
    EXPECT_EQ(spojrzenia(h), oczekiwane) << h.pierwsza << ".." << h.maks;
    EXPECT_EQ(h.spojrzenia(), oczekiwane.size())
        << h.pierwsza << ".." << h.maks;
  }
}

TEST(HarmonogramTest, NextLookFromAnyCountOfRuns) {
  Harmonogram h{100, 1000};
  EXPECT_EQ(h.nastepne(0), 100u);
  EXPECT_EQ(h.nastepne(99), 100u);
  EXPECT_EQ(h.nastepne(100), 200u);
  EXPECT_EQ(h.nastepne(250), 400u);
  EXPECT_EQ(h.nastepne(800), 1000u);
  EXPECT_EQ(h.nastepne(1000), 1000u);
  EXPECT_EQ(h.nastepne(5000), 1000u);
}

}  // namespace

}  // namespace lotnisko
