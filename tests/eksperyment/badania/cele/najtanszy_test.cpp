/*
 * Runs a table of costs and verdicts through wybierzNajtanszy and compares the choice, the
 * candidate, and the failing and undecided points ahead of it.
 */
#include "badania/cele/najtanszy.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lotnisko {

namespace {

constexpr Werdykt TAK = Werdykt::Spelnia;
constexpr Werdykt NIE = Werdykt::NieSpelnia;
constexpr Werdykt NIEWIADOMO = Werdykt::Nierozstrzygniety;

TEST(NajtanszyTest, TheCheapestDecidedFeasiblePointWithNoCheaperUndecided) {
  struct Przypadek {
    const char* co;
    std::vector<double> koszty;
    std::vector<Werdykt> werdykty;
    // Indices into the costs. The candidate is the cheapest point that meets, and is chosen only
    // if no cheaper one is undecided: in the third case point 0 at 300 waits on point 2 at 200.
    std::optional<std::size_t> wybrany, kandydat;
    // Ordered by cost, ties by index, so a failing point 0 counts as ahead at an equal cost of 5.
    // With no candidate, both failing points are listed.
    std::vector<std::size_t> tansze, nierozstrzygniete;
  };
  const Przypadek przypadki[] = {
      {"cheaper points fail, in the order of cost",
       {440, 290, 390, 346},
       {TAK, NIE, TAK, NIE},
       2,
       2,
       {1, 3},
       {}},
      {"a dearer undecided point does not matter",
       {300, 100, 200},
       {NIEWIADOMO, NIE, TAK},
       2,
       2,
       {1},
       {}},
      {"a cheaper undecided point leaves the answer open",
       {300, 100, 200},
       {TAK, NIE, NIEWIADOMO},
       std::nullopt,
       0,
       {1},
       {2}},
      {"equal costs: the one listed first",
       {5, 5, 5},
       {NIE, TAK, TAK},
       1,
       1,
       {0},
       {}},
      {"no point meets the targets",
       {1, 2},
       {NIE, NIE},
       std::nullopt,
       std::nullopt,
       {0, 1},
       {}},
  };
  for (const Przypadek& p : przypadki) {
    WyborNajtanszego w = wybierzNajtanszy(p.koszty, p.werdykty);
    EXPECT_EQ(w.wybrany, p.wybrany) << p.co;
    EXPECT_EQ(w.kandydat, p.kandydat) << p.co;
    EXPECT_EQ(w.tansze, p.tansze) << p.co;
    EXPECT_EQ(w.nierozstrzygniete, p.nierozstrzygniete) << p.co;
  }
}

}  // namespace

}  // namespace lotnisko
