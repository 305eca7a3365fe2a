#include "plan/koszt.h"

#include <gtest/gtest.h>

#include <string>

#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

// 3 runways, 8 gates, 12 stands, taxiing 5 minutes.
Parametry lotnisko() {
  Parametry p;
  p.liczbaPasow = 3;
  p.liczbaBram = 8;
  p.liczbaMiejsc = 12;
  p.kolowanie = 5;
  return p;
}

TEST(KosztTest, TheSumIsTakenAtThePointsSetUp) {
  struct Przypadek {
    const char* tekst;
    double koszt;
  };
  for (auto [tekst, koszt] : {
           Przypadek{"80*pasy + 12*bramy + 2*miejsca", 240 + 96 + 24},
           {"pasy*80+bramy", 248},
           {"  1000 + 0.5 * miejsca  ", 1006},
           {"-2*bramy + 100", 84},
           {"2.5e1*pasy - 1e-1*miejsca", 75 - 1.2},
           // A key ending in 'e' before a minus is a name, not an exponent.
           {"3*kolowanie-2", 13},
           {"na_godzine", 8.4},  // the default rate: keys as in the CSV too
       })
    EXPECT_DOUBLE_EQ(czytajKoszt(tekst)(lotnisko()), koszt) << tekst;
  EXPECT_EQ(czytajKoszt(" 80*pasy ").tekst, "80*pasy");
}

TEST(KosztTest, AnythingButNumbersTimesSetUpValuesIsRefusedWithWhy) {
  struct Przypadek {
    const char* tekst;
    const char* powod;
  };
  for (auto [tekst, powod] : {
           Przypadek{"80*pasy + 12*wiatr",
                     "'wiatr' nie jest liczba ani "
                     "ustawieniem (sa: pasy, bramy"},
           {"pasy*bramy", "mnozy dwa ustawienia"},
           {"2*3*pasy", "wiecej niz jedno mnozenie"},
           {"80*pasy +", "pusty skladnik"},
           {"80*pasy + + ", "pusty skladnik"},
           {"", "koszt ma postac"},
           {"80*", "'' nie jest liczba"},
           {"inf*pasy", "'inf' nie jest"},
           {"(80*pasy)", "'(80' nie jest"},
       }) {
    try {
      czytajKoszt(tekst);
      ADD_FAILURE() << tekst << " przyjety";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(powod), std::string::npos)
          << tekst << " -> " << b.what();
    }
  }
}

}  // namespace

}  // namespace lotnisko
