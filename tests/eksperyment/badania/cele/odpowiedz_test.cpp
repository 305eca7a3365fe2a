#include "badania/cele/odpowiedz.h"

#include <gtest/gtest.h>

#include <vector>

namespace lotnisko {

namespace {

constexpr Werdykt S = Werdykt::Spelnia;
constexpr Werdykt N = Werdykt::NieSpelnia;
constexpr Werdykt R = Werdykt::Nierozstrzygniety;

// Gates (first factor, given out of order) by runways. With 3 runways
// crashes fall from 4 gates to 5 and rise again from 6: 5 meets, 6 and 8
// do not, 12 does again, so the answer is 5, not the end of the range
// that meets at the top. With 2 runways nothing meets; with 4 everything
// from 5 meets, but 4 is undecided and may meet too.
TEST(OdpowiedzTest, SmallestMeetingValueOfEachCombinationFromEveryPoint) {
  std::vector<double> bramy = {8, 4, 12, 5, 6};
  std::vector<std::vector<double>> punkty;
  for (double b : bramy)
    for (double pasy : {2, 3, 4}) punkty.push_back({b, pasy});
  std::vector<Werdykt> werdykty = {N, N, S,   // 8
                                   N, N, R,   // 4
                                   N, S, S,   // 12
                                   N, S, S,   // 5
                                   R, N, S};  // 6
  std::vector<Odpowiedz> o = odpowiedz(punkty, werdykty);
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[0].czynniki, std::vector<double>{2});
  EXPECT_EQ(o[0].najmniejsza, std::nullopt);
  EXPECT_EQ(o[0].nierozstrzygniete, std::vector<double>{6});
  EXPECT_EQ(o[1].czynniki, std::vector<double>{3});
  EXPECT_EQ(o[1].najmniejsza, 5.0);
  EXPECT_TRUE(o[1].nierozstrzygniete.empty());
  EXPECT_EQ(o[2].czynniki, std::vector<double>{4});
  EXPECT_EQ(o[2].najmniejsza, 5.0);
  EXPECT_EQ(o[2].nierozstrzygniete, std::vector<double>{4});
}

TEST(OdpowiedzTest, OneFactorGivesOneAnswerAndNoFactorsNone) {
  std::vector<std::vector<double>> jeden = {{3}, {1}, {2}};
  std::vector<Odpowiedz> o = odpowiedz(jeden, std::vector{S, N, S});
  ASSERT_EQ(o.size(), 1u);
  EXPECT_TRUE(o[0].czynniki.empty());
  EXPECT_EQ(o[0].najmniejsza, 2.0);

  std::vector<std::vector<double>> bez = {{}};
  EXPECT_TRUE(odpowiedz(bez, std::vector{S}).empty());
}

// Three factors: the answer is per pair of the other two, whatever the
// order of the undecided values found.
TEST(OdpowiedzTest, UndecidedValuesBelowNoAnswerAreListedInOrder) {
  std::vector<std::vector<double>> punkty = {
      {9, 1, 7}, {3, 1, 7}, {5, 1, 7}, {3, 2, 7}, {5, 2, 7}};
  std::vector<Odpowiedz> o = odpowiedz(punkty, std::vector{R, R, N, N, S});
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0].czynniki, (std::vector<double>{1, 7}));
  EXPECT_EQ(o[0].najmniejsza, std::nullopt);
  EXPECT_EQ(o[0].nierozstrzygniete, (std::vector<double>{3, 9}));
  EXPECT_EQ(o[1].czynniki, (std::vector<double>{2, 7}));
  EXPECT_EQ(o[1].najmniejsza, 5.0);
}

}  // namespace

}  // namespace lotnisko
