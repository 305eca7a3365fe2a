#include "wyniki/sekcje.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotnisko {

namespace {

// What the sections every experiment has hand the outputs comes before
// the study's own, part by part: a study that fills only some points, or
// sets a list the sections left empty, keeps every entry of both.
TEST(SekcjeTest, StudysPartsFollowTheSectionsPointByPoint) {
  Sekcje wspolne;
  wspolne.tabelePunktow = {"a0", "a1", "a2"};
  wspolne.jsonPunktow = {{{"roznice", 1}}, {{"roznice", 2}}, {{"roznice", 3}}};
  wspolne.dopiskiStrony = {"", " (odniesienie)", ""};
  Sekcje badanie;
  badanie.tabelePunktow = {"b0"};
  badanie.jsonPunktow = {{{"cele", "x"}}, {{"cele", "y"}}};
  badanie.znakiStrony = {"", "*", ""};
  badanie.json = {{"odpowiedz", 7}};
  badanie.tabelaPo = "koniec";
  dolacz(wspolne, std::move(badanie));
  EXPECT_EQ(wspolne.tabelePunktow,
            (std::vector<std::string>{"a0b0", "a1", "a2"}));
  ASSERT_EQ(wspolne.jsonPunktow.size(), 3u);
  EXPECT_EQ(wspolne.jsonPunktow[1].dump(), R"({"roznice":2,"cele":"y"})");
  EXPECT_EQ(wspolne.jsonPunktow[2].dump(), R"({"roznice":3})");
  EXPECT_EQ(wspolne.znakiStrony, (std::vector<std::string>{"", "*", ""}));
  EXPECT_EQ(wspolne.dopiskiStrony[1], " (odniesienie)");
  EXPECT_EQ(wspolne.json.dump(), R"({"odpowiedz":7})");
  EXPECT_EQ(wspolne.tabelaPo, "koniec");
}

// The cells of each figure's table line up with the points whatever part
// came first; a mark is the study's when it has one.
TEST(SekcjeTest, FigureCellsAndTheMarkMergeByFigureAndPoint) {
  Sekcje wspolne;
  wspolne.komorkiMiar = {{"r0", "r1"}};
  wspolne.otwarteMiary = {2};
  Sekcje badanie;
  badanie.komorkiMiar = {{"", "c1"}, {"d0", "d1"}};
  badanie.otwarteMiary = {5};
  badanie.znacznik = ZnacznikSekcji{3, 1, "najlepszy"};
  dolacz(wspolne, std::move(badanie));
  EXPECT_EQ(wspolne.komorkiMiar, (std::vector<std::vector<std::string>>{
                                     {"r0", "r1c1"}, {"d0", "d1"}}));
  EXPECT_EQ(wspolne.otwarteMiary, (std::vector<std::size_t>{2, 5}));
  ASSERT_TRUE(wspolne.znacznik.has_value());
  EXPECT_EQ(wspolne.znacznik->punkt, 1u);
}

}  // namespace

}  // namespace lotnisko
