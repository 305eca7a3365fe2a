#include "wyjscie/wykres.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "badania/roznice/wykres_roznic.h"
#include "plan/przeglad.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/zestawienie.h"
#include "wystapienia.h"

namespace lotnisko {

namespace {

// The data rows of a gnuplot script: the lines between "$dane << EOD" and
// "EOD".
std::vector<std::string> wierszeDanych(const std::string& skrypt,
                                       const std::string& blok = "$dane") {
  std::istringstream s(skrypt);
  std::vector<std::string> wiersze;
  std::string linia;
  while (std::getline(s, linia) && linia != blok + " << EOD") {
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

const std::size_t KATASTROFY = 1;

// One run per point of the design; its crashes are 10 times the point's
// number from 1, so every data row names its point.
Wyniki wynikiPlanu(const std::vector<const char*>& przeglady) {
  Wyniki w;
  for (const char* p : przeglady) dodajCzynnik(w.plan, czytajPrzeglad(p));
  w.punkty = punktyPlanu(w.plan, Parametry{});
  w.baza = 1;
  w.wszystkie = 1;
  w.numery = {1};
  for (std::size_t i = 0; i < w.punkty.size(); ++i) {
    std::vector<double> wiersz(miary().size(), 0.0);
    wiersz[KATASTROFY] = 10.0 * static_cast<double>(i + 1);
    w.dane.insert(w.dane.end(), wiersz.begin(), wiersz.end());
  }
  return w;
}

std::string skrypt(const Wyniki& w, std::string_view osie) {
  return skryptWykresu(FormatWykresu::PNG, w, podsumuj(w), miary()[KATASTROFY],
                       osie);
}

// With two factors, one line and band per value of the second, named in the
// key, each through the points of its value from left to right; a whole
// factor with a few values has its ticks at them. A third factor is held at
// its first value, and the title says so.
TEST(WykresTest, TwoFactorsGiveOneLinePerValueOfTheSecond) {
  struct Przypadek {
    std::vector<const char*> przeglady;
    const char* osie;
    std::vector<std::string> linie;              // the key's titles
    std::vector<std::vector<std::string>> dane;  // rows of each line
    const char* podzialka;                       // xtics, or none
    const char* wTytule;
  };
  const Przypadek przypadki[] = {
      {{"pasy=3,1,2", "na-godzine=4,8"},
       "",
       {"na-godzine = 4", "na-godzine = 8"},
       {{"1 30 30 30", "2 50 50 50", "3 10 10 10"},
        {"1 40 40 40", "2 60 60 60", "3 20 20 20"}},
       "set xtics (1, 2, 3)",
       "95% przedzial ufnosci'"},
      {{"pasy=3,1,2", "na-godzine=4,8"},
       "na-godzine,pasy",
       {"pasy = 3", "pasy = 1", "pasy = 2"},
       {{"4 10 10 10", "8 20 20 20"},
        {"4 30 30 30", "8 40 40 40"},
        {"4 50 50 50", "8 60 60 60"}},
       nullptr,
       "95% przedzial ufnosci'"},
      {{"pasy=1,2", "miejsca=7,3", "bramy=1,2"},
       "bramy,pasy",
       {"pasy = 1", "pasy = 2"},
       {{"1 10 10 10", "2 20 20 20"}, {"1 50 50 50", "2 60 60 60"}},
       "set xtics (1, 2)",
       "; miejsca = 7'"},
  };
  for (const Przypadek& p : przypadki) {
    std::string s = skrypt(wynikiPlanu(p.przeglady), p.osie);
    ASSERT_EQ(ile(s, "with linespoints"), p.linie.size()) << s;
    EXPECT_EQ(ile(s, "with filledcurves"), p.linie.size()) << s;
    for (std::size_t j = 0; j < p.linie.size(); ++j) {
      EXPECT_EQ(ile(s, "title '" + p.linie[j] + "'"), 1u) << p.linie[j] << s;
      EXPECT_EQ(wierszeDanych(s, "$dane" + std::to_string(j + 1)), p.dane[j])
          << p.linie[j];
    }
    EXPECT_EQ(ile(s, "set xtics"), p.podzialka ? 1u : 0u) << s;
    if (p.podzialka) {
      EXPECT_EQ(ile(s, p.podzialka), 1u) << s;
    }
    EXPECT_EQ(ile(s, p.wTytule), 1u) << s;
  }
}

TEST(WykresTest, AxesMustBeFactorsOfThePlan) {
  Wyniki dwa = wynikiPlanu({"pasy=1,2", "bramy=1,2"});
  Wyniki trzy = wynikiPlanu({"pasy=1,2", "bramy=1,2", "miejsca=1,2"});
  struct Przypadek {
    const Wyniki* wyniki;
    const char* osie;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {&trzy, "", "plan ma 3 czynniki, a wykres pokazuje najwyzej dwa"},
      {&trzy, "pasy,bramy,miejsca", "najwyzej dwa"},
      {&dwa, "miejsca",
       "'miejsca' nie jest czynnikiem planu (sa: pasy, bramy)"},
      {&dwa, "pasy,wiatr", "'wiatr' nie jest czynnikiem"},
      {&dwa, "bramy,bramy", "dwa razy"},
      {&dwa, ",pasy", "'' nie jest czynnikiem"},
  };
  for (const Przypadek& p : przypadki) {
    try {
      wybierzOsie(p.wyniki->plan, p.osie);
      ADD_FAILURE() << p.osie << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.powod), std::string::npos)
          << p.osie << ": " << b.what();
    }
  }
  // With one factor named, a single line through the others' first values.
  std::string s = skrypt(trzy, "miejsca");
  EXPECT_EQ(wierszeDanych(s),
            (std::vector<std::string>{"1 10 10 10", "2 20 20 20"}));
}

// One factor pasy=1..4 over a base of 10 arrivals an hour, with the mean
// crashes given at each point (one run: no band).
Wyniki wynikiSrednich(const std::vector<double>& srednie) {
  Wyniki w;
  dodajCzynnik(w.plan, czytajPrzeglad("pasy=1,2,3,4"));
  Parametry baza;
  baza.samolotowNaGodzine = 10;
  w.punkty = punktyPlanu(w.plan, baza);
  w.baza = 1;
  w.wszystkie = 1;
  w.numery = {1};
  for (double x : srednie) {
    std::vector<double> wiersz(miary().size(), 0.0);
    wiersz[KATASTROFY] = x;
    w.dane.insert(w.dane.end(), wiersz.begin(), wiersz.end());
  }
  return w;
}

// As the page: a log axis when the means span more than two decades, its
// floor the decade under the smallest positive mean or target, a 0 drawn
// on the floor; each target a line at its value, named in the key and on
// the line; the set-up in the title; the key outside the data.
TEST(WykresTest, LogAxisTargetsAndSetUpAsThePageShowsThem) {
  struct Przypadek {
    std::vector<double> srednie;
    double cel;
    const char* os;  // the y axis set, or none
    std::vector<std::string> dane;
  };
  const Przypadek przypadki[] = {
      {{376, 1.33, 0.8, 0},
       0.05,
       "set yrange [0.01:*]",
       {"1 376 376 376", "2 1.33 1.33 1.33", "3 0.8 0.8 0.8",
        "4 0.01 0.01 0.01"}},
      {{376, 1.33, 0.8, 0},
       2,
       "set yrange [0.1:*]",
       {"1 376 376 376", "2 1.33 1.33 1.33", "3 0.8 0.8 0.8", "4 0.1 0.1 0.1"}},
      {{50, 10, 1, 0},
       2,
       nullptr,
       {"1 50 50 50", "2 10 10 10", "3 1 1 1", "4 0 0 0"}},
  };
  for (const Przypadek& p : przypadki) {
    Wyniki w = wynikiSrednich(p.srednie);
    Podsumowanie podsumowanie = podsumuj(w);
    std::string opis = "cel katastrofy<" + tekstLiczby(p.cel);
    podsumowanie.sekcje.progi.push_back({KATASTROFY, opis, p.cel});
    std::string s =
        skryptWykresu(FormatWykresu::PNG, w, podsumowanie, miary()[KATASTROFY]);
    EXPECT_EQ(ile(s, "set logscale y"), p.os ? 1u : 0u) << s;
    if (p.os) {
      EXPECT_EQ(ile(s, p.os), 1u) << s;
    }
    EXPECT_EQ(wierszeDanych(s), p.dane);
    EXPECT_EQ(ile(s, ", \\\n     " + tekstLiczby(p.cel) +
                         " with lines lw 1.5 dt 2 lc rgb 'black' title '" +
                         opis + "'"),
              1u)
        << s;
    EXPECT_EQ(ile(s, "set label '" + opis + "' at graph 0.99, first " +
                         tekstLiczby(p.cel)),
              1u)
        << s;
    EXPECT_EQ(ile(s, "set title 'na-godzine = 10: srednia z 1 przebiegow"), 1u)
        << s;
    EXPECT_EQ(ile(s, "set key outside right top box"), 1u) << s;
  }
  // Differences are not the target's figure, nor on a log axis.
  Wyniki w = wynikiSrednich({376, 1.33, 0.8, 0});
  Podsumowanie r = podsumuj(w, 0.95, {}, 0);
  wykresRoznic(w, r, r.sekcje);  // as the pipeline's sections hand them
  r.sekcje.progi.push_back({KATASTROFY, "cel katastrofy<0.05", 0.05});
  std::string s = skryptWykresu(FormatWykresu::PNG, w, r, miary()[KATASTROFY]);
  EXPECT_EQ(ile(s, "set logscale"), 0u) << s;
  EXPECT_EQ(ile(s, "cel katastrofy"), 0u) << s;
}

}  // namespace

}  // namespace lotnisko
