#include <gtest/gtest.h>
#include <lotnisko/parametry.h>

#include <limits>
#include <string>

namespace lotnisko {

namespace {

TEST(ParametryTest, DefaultsAreTheSimulatedAirportAndValid) {
  Parametry p;
  EXPECT_EQ(p.liczbaPasow, 2);
  EXPECT_EQ(p.liczbaBram, 25);
  EXPECT_EQ(p.liczbaMiejsc, 5);
  EXPECT_EQ(p.samolotowNaGodzine, 8.4f);
  EXPECT_EQ(p.startowDoKonca, 100);
  EXPECT_EQ(p.limitCzasu, 1'000'000.0);
  EXPECT_EQ(bladParametrow(p), "");
}

struct Przypadek {
  const char* opis;
  void (*zmien)(Parametry&);
  const char* slowo;  // the message must name the field
};

const Przypadek BLEDNE[] = {
    {"pasy 0", [](Parametry& p) { p.liczbaPasow = 0; }, "pasow"},
    {"pasy -3", [](Parametry& p) { p.liczbaPasow = -3; }, "pasow"},
    {"bramy 0", [](Parametry& p) { p.liczbaBram = 0; }, "bram"},
    {"miejsca -1", [](Parametry& p) { p.liczbaMiejsc = -1; }, "miejsc"},
    {"starty 0", [](Parametry& p) { p.startowDoKonca = 0; }, "startow"},
    {"tempo 0", [](Parametry& p) { p.samolotowNaGodzine = 0.0f; },
     "na godzine"},
    {"tempo ujemne", [](Parametry& p) { p.samolotowNaGodzine = -8.4f; },
     "na godzine"},
    {"tempo NaN",
     [](Parametry& p) {
       p.samolotowNaGodzine = std::numeric_limits<float>::quiet_NaN();
     },
     "na godzine"},
    {"tempo nieskonczone",
     [](Parametry& p) {
       p.samolotowNaGodzine = std::numeric_limits<float>::infinity();
     },
     "na godzine"},
    {"tempo podnormalne",
     [](Parametry& p) {
       p.samolotowNaGodzine = std::numeric_limits<float>::denorm_min();
     },
     "na godzine"},
    {"limit 0", [](Parametry& p) { p.limitCzasu = 0.0; }, "limit czasu"},
    {"limit ujemny", [](Parametry& p) { p.limitCzasu = -5.0; }, "limit czasu"},
    {"limit NaN",
     [](Parametry& p) {
       p.limitCzasu = std::numeric_limits<double>::quiet_NaN();
     },
     "limit czasu"},
    {"limit nieskonczony",
     [](Parametry& p) {
       p.limitCzasu = std::numeric_limits<double>::infinity();
     },
     "limit czasu"},
    {"limit ponad 16 mln", [](Parametry& p) { p.limitCzasu = 16'000'001.0; },
     "limit czasu"},
};

TEST(ParametryTest, InvalidSetUpsAreRefusedNamingTheField) {
  for (const Przypadek& c : BLEDNE) {
    Parametry p;
    c.zmien(p);
    std::string blad = bladParametrow(p);
    EXPECT_FALSE(blad.empty()) << c.opis;
    EXPECT_NE(blad.find(c.slowo), std::string::npos) << c.opis << ": " << blad;
  }
}

const Przypadek GRANICZNE[] = {
    {"po jednym",
     [](Parametry& p) {
       p.liczbaPasow = p.liczbaBram = p.liczbaMiejsc = p.startowDoKonca = 1;
     },
     ""},
    {"rzadkie przyloty", [](Parametry& p) { p.samolotowNaGodzine = 0.01f; },
     ""},
    {"limit 16 mln", [](Parametry& p) { p.limitCzasu = 16'000'000.0; }, ""},
};

TEST(ParametryTest, SetUpsAtTheEdgeAreAccepted) {
  for (const Przypadek& c : GRANICZNE) {
    Parametry p;
    c.zmien(p);
    EXPECT_EQ(bladParametrow(p), "") << c.opis;
  }
}

}  // namespace

}  // namespace lotnisko
