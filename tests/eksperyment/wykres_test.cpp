#include "wykres.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "podsumowanie.h"
#include "przeglad.h"

namespace lotnisko {

namespace {

// The data rows of a gnuplot script: the lines between "$dane << EOD" and
// "EOD".
std::vector<std::string> wierszeDanych(const std::string& skrypt) {
  std::istringstream s(skrypt);
  std::vector<std::string> wiersze;
  std::string linia;
  while (std::getline(s, linia) && linia != "$dane << EOD") {
  }
  while (std::getline(s, linia) && linia != "EOD") wiersze.push_back(linia);
  return wiersze;
}

// A sweep given as 12,4,8 is drawn left to right, each mean with its own
// value, not as a zigzag in the order given.
TEST(WykresTest, SweepPointsAreJoinedInOrderOfTheSweptValue) {
  Wyniki w;
  dodajCzynnik(w.plan, czytajPrzeglad("na-godzine=12,4,8"));
  w.baza = 1;
  w.wszystkie = 1;
  w.numery = {1};
  const std::size_t katastrofy = 1;
  for (double x : {12.0, 4.0, 8.0}) {
    Parametry p;
    p.samolotowNaGodzine = static_cast<float>(x);
    w.punkty.push_back(p);
    std::vector<double> wiersz(miary().size(), 0.0);
    wiersz[katastrofy] = 10.0 * x;
    w.dane.insert(w.dane.end(), wiersz.begin(), wiersz.end());
  }
  ASSERT_STREQ(miary()[katastrofy].klucz, "katastrofy");
  std::string skrypt =
      skryptWykresu(FormatWykresu::SVG, w, podsumuj(w), miary()[katastrofy]);
  EXPECT_EQ(
      wierszeDanych(skrypt),
      (std::vector<std::string>{"4 40 40 40", "8 80 80 80", "12 120 120 120"}));
}

}  // namespace

}  // namespace lotnisko
