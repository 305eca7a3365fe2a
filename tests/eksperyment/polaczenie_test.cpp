/*
 * Checks that experiment results written as CSV can be read back and merged into the same results,
 * and that bad input is refused with a telling message. Sample results go through csv() to text,
 * through wiersze() to parsed rows, and through polaczWiersze() back to results. The refusal tests
 * cut a header or a good row out of that same written text and add faulty rows to it. Faults
 * within one row must stop the reader; rows that are valid alone but do not fit together must stop
 * the merge.
 */
#include "polaczenie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "wspolne/bledy.h"
#include "wyniki_csv.h"

namespace lotnisko {

namespace {

// Two points of a sweep of the arrival rate, runs 5..7, with figures whose
// text forms are awkward: thirds, tiny and huge numbers, floats.
Wyniki przykladoweWyniki() {
  Wyniki w;
  w.przeglad = znajdzUstawienie("na_godzine");
  Parametry p;
  p.samolotowNaGodzine = 8.4f;
  w.punkty.push_back(p);
  p.samolotowNaGodzine = 0.3f;
  w.punkty.push_back(p);
  w.baza = 5;
  w.wszystkie = 3;
  w.numery = {5, 6, 7};
  // One figure for each point, run and measure, cycling through four kinds: i = 4 gives 4/3, i = 1
  // gives 1e-300, i = 2 gives 1.1f widened to double, i = 3 gives 1e300. The widened float is not
  // the double 1.1, so text cut to float precision would not read back equal.
  for (std::size_t i = 0; i < 2 * 3 * miary().size(); ++i)
    w.dane.push_back(i % 4 == 0   ? 1.0 / 3.0 * static_cast<double>(i)
                     : i % 4 == 1 ? 1e-300 * static_cast<double>(i)
                     : i % 4 == 2 ? static_cast<double>(1.1f)
                                  : 1e300);
  return w;
}

std::string csv(const Wyniki& w) {
  std::ostringstream s;
  zapiszCsv(s, w);
  return s.str();
}

std::vector<WierszCsv> wiersze(const std::string& tekst) {
  std::vector<WierszCsv> w;
  std::istringstream s(tekst);
  // The name given here is the one the reader puts in its messages, which is why the malformed
  // cases expect "plik.csv:" and a line number.
  czytajCsv(s, "plik.csv", w);
  return w;
}

TEST(PolaczenieTest, CsvReadBackGivesTheSameResultsBitForBit) {
  Wyniki w = przykladoweWyniki();
  Wyniki z = polaczWiersze(wiersze(csv(w)));
  // No column names the swept setting: the merge has to find it from the one setting that differs
  // between the points.
  EXPECT_EQ(z.przeglad, w.przeglad);
  EXPECT_EQ(z.punkty, w.punkty);
  EXPECT_EQ(z.baza, w.baza);
  EXPECT_EQ(z.wszystkie, w.wszystkie);
  EXPECT_EQ(z.numery, w.numery);
  EXPECT_EQ(z.dane, w.dane);
}

// Slices come from different files, in any order: the merge sorts runs by
// number and keeps the points in the order they appear.
TEST(PolaczenieTest, RowsInAnyOrderMergeIntoRunOrder) {
  std::string tekst = csv(przykladoweWyniki());
  std::istringstream s(tekst);
  std::string naglowek, linia;
  std::getline(s, naglowek);
  std::vector<std::string> linie;
  while (std::getline(s, linia)) linie.push_back(linia);
  std::string odwrocone = naglowek + "\n";
  // Runs come out of order within both points, but the first row still belongs to the first point.
  // As points keep their order of appearance, the merged text can equal the original exactly.
  odwrocone += linie[2] + "\n" + linie[0] + "\n" + linie[1] + "\n";
  odwrocone += linie[4] + "\n" + linie[3] + "\n" + linie[5] + "\n";
  EXPECT_EQ(csv(polaczWiersze(wiersze(odwrocone))), tekst);
}

std::string naglowekCsv() {
  std::string tekst = csv(przykladoweWyniki());
  return tekst.substr(0, tekst.find('\n') + 1);
}

// Rows of runs od .. po of an experiment of runs baza .. baza + n - 1.
std::string przebiegi(const char* ustawienia, long long baza, int n, int od,
                      int po) {
  // Nothing checks that od..po lies within the experiment, so callers can also build rows with
  // impossible numbers. Each measure gets the figure 1.
  std::string tekst;
  for (int numer = od; numer <= po; ++numer) {
    tekst += std::string(ustawienia) + "," + std::to_string(baza) + "," +
             std::to_string(n) + "," + std::to_string(numer);
    for (std::size_t i = 0; i < miary().size(); ++i) tekst += ",1";
    tekst += "\n";
  }
  return tekst;
}

TEST(PolaczenieTest, RowsThatAreNotOneExperimentAreRefused) {
  const char* a = "2,25,5,4,100,1000";
  struct Przypadek {
    std::string tekst;
    const char* powod;
  };
  // A last run is baza + n - 1, so baza 0 with n 5 ends at run 4 just as baza 1 with n 4 does;
  // only comparing both values tells them apart. In the last case run 2 exists for one point, so
  // gaps must be sought point by point.
  const Przypadek przypadki[] = {
      {"", "zadnego przebiegu"},
      {przebiegi(a, 1, 2, 1, 2) + przebiegi(a, 1, 2, 1, 1),
       "przebieg 1 wystepuje dwa razy"},
      // The first, a middle and the last slice of runs 1..4 left out.
      {przebiegi(a, 1, 4, 3, 4), "brakuje przebiegow 1..2"},
      {przebiegi(a, 1, 4, 1, 1) + przebiegi(a, 1, 4, 4, 4),
       "brakuje przebiegow 2..3"},
      {przebiegi(a, 1, 4, 1, 2), "brakuje przebiegow 3..4"},
      {przebiegi(a, 1, 4, 1, 3), "brakuje przebiegu 4"},
      // Slices of an experiment with another -n or --baza.
      {przebiegi(a, 1, 4, 1, 2) + przebiegi(a, 1, 5, 3, 4),
       "roznych eksperymentow (przebiegi 1..4 i 1..5)"},
      {przebiegi(a, 1, 4, 1, 2) + przebiegi(a, 0, 5, 3, 4),
       "roznych eksperymentow (przebiegi 1..4 i 0..4)"},
      {przebiegi(a, 1, 1, 1, 1) + przebiegi("3,25,5,5,100,1000", 1, 1, 1, 1),
       "dwoch ustawieniach: pasy i na_godzine"},
      // Every point needs every run.
      {przebiegi(a, 1, 2, 1, 2) + przebiegi("2,25,5,5,100,1000", 1, 2, 1, 1),
       "brakuje przebiegu 2"},
  };
  for (const Przypadek& p : przypadki) {
    try {
      polaczWiersze(wiersze(naglowekCsv() + p.tekst));
      // Reached only when nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << p.powod << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.powod), std::string::npos)
          << b.what();
    }
  }
}

TEST(PolaczenieTest, MalformedCsvNamesTheFileAndLine) {
  std::string tekst = csv(przykladoweWyniki());
  std::string naglowek = tekst.substr(0, tekst.find('\n') + 1);
  std::string dobry = tekst.substr(
      naglowek.size(), tekst.find('\n', naglowek.size()) + 1 - naglowek.size());
  struct Przypadek {
    std::string tekst;
    const char* powod;
  };
  // Baza 4294967295 with n 2 would end at run 4294967296, one past the largest 32-bit unsigned
  // number. Run 3 is refused because baza 1 with n 2 covers only 1..2.
  const Przypadek przypadki[] = {
      {"", "plik.csv: to nie jest plik CSV"},
      {"a,b,c\n1,2,3\n", "plik.csv: to nie jest plik CSV"},
      {naglowek + dobry + "1,2,3\n", "plik.csv:3: zla liczba kolumn"},
      {naglowek + "x" + dobry, "plik.csv:2: pasy nie jest liczba"},
      {naglowek + "0" + dobry.substr(1), "plik.csv:2: liczba pasow"},
      {naglowek + dobry.substr(0, dobry.rfind(',') + 1) + "nan\n",
       "plik.csv:2: srednio_zajetych_miejsc nie jest liczba"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 1, 0, 1, 1),
       "plik.csv:2: zla baza lub liczba przebiegow"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 4294967295, 2, 1, 1),
       "plik.csv:2: zla baza lub liczba przebiegow"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 1, 2, 3, 3),
       "plik.csv:2: zly numer przebiegu"},
  };
  for (const Przypadek& p : przypadki) {
    try {
      // The rows are dropped: the reader alone must throw, before any merge.
      wiersze(p.tekst);
      ADD_FAILURE() << p.powod << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.powod), std::string::npos)
          << b.what();
    }
  }
}

}  // namespace

}  // namespace lotnisko
