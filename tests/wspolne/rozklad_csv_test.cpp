#include "wspolne/ustawienia/rozklad_csv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "wspolne/bledy.h"
#include "wspolne/ustawienia/scenariusz.h"

namespace lotnisko {

namespace {

std::string odmowa(const std::string& tekst, std::vector<Lot>& loty,
                   int poczatek = 0) {
  return czytajRozklad(tekst, "r.csv", poczatek, loty);
}

}  // namespace

// Any order of columns and rows, clock times on the day's start (before
// it: the next day), fuel left out or empty, CRLF, a UTF-8 mark and blank
// lines; the flights come sorted by time, ties in the file's order.
TEST(RozkladCsvTest, ASchedulesFlightsAreReadSortedByTime) {
  std::vector<Lot> loty;
  ASSERT_EQ(odmowa("\xEF\xBB\xBFlot,paliwo,czas\r\n"
                   "LO2,40,06:30\r\n"
                   "\r\n"
                   "LO1,,05:10\r\n"
                   "W6,0,90\r\n"
                   "LO3,12,04:00\r\n"
                   "XX,,06:30\r\n",
                   loty, 5 * 60),
            "");
  const std::vector<Lot> OCZEKIWANE = {{10, -1, "LO1"},
                                       {90, 40, "LO2"},
                                       {90, 0, "W6"},
                                       {90, -1, "XX"},
                                       {1380, 12, "LO3"}};
  EXPECT_EQ(loty, OCZEKIWANE);
  ASSERT_EQ(odmowa("czas\n3\n1\n", loty), "");
  EXPECT_EQ(loty, (std::vector<Lot>{{1, -1, ""}, {3, -1, ""}}));
}

// Each malformed schedule is refused naming the file, the line and the
// column of the cell, and leaves the flights as they were.
TEST(RozkladCsvTest, MalformedSchedulesAreRefusedAtLineAndColumn) {
  struct Przypadek {
    const char* tekst;
    const char* komunikat;
  } const przypadki[] = {
      {"", "r.csv:1:1: brak naglowka"},
      {"\n05:00\n", "r.csv:1:1: brak naglowka"},
      {"05:00\n06:00\n", "r.csv:1:1: nieznana kolumna '05:00'"},
      {"lot,paliwo\nA,3\n", "r.csv:1:1: naglowek nie ma kolumny 'czas'"},
      {"czas,lot,czas\n1,A,2\n", "r.csv:1:10: kolumna 'czas' powtorzona"},
      {"czas,Paliwo\n1,2\n", "r.csv:1:6: nieznana kolumna 'Paliwo'"},
      {"czas\n", "r.csv:2:1: rozklad nie ma zadnego lotu"},
      {"czas,lot\n10,A\n25:61,B\n", "r.csv:3:1: czas: '25:61' to nie GG:MM"},
      {"czas,lot\n10,A\n-5,B\n", "r.csv:3:1: czas: '-5'"},
      {"czas,lot\n10,A\n,B\n", "r.csv:3:1: czas: ''"},
      {"czas,lot\n10.5,A\n", "r.csv:2:1: czas: '10.5'"},
      {"czas,paliwo\n10,-3\n", "r.csv:2:4: paliwo: '-3' to nie liczba"},
      {"czas,paliwo\n10,2.5\n", "r.csv:2:4: paliwo: '2.5'"},
      {"czas,paliwo\n10,1000001\n", "r.csv:2:4: paliwo: '1000001'"},
      {"czas,lot\n10,\n", "r.csv:2:4: lot: pusta nazwa lotu"},
      {"czas,lot\n10,\"LO 1\"\n", "r.csv:2:4: lot: nazwa ze znakiem"},
      {"czas,lot\n10,A,5\n", "r.csv:2:6: wiersz ma 3 komorek, naglowek 2"},
      {"czas,lot\n10\n", "r.csv:2:1: wiersz ma 1 komorek, naglowek 2"},
  };
  for (const Przypadek& c : przypadki) {
    std::vector<Lot> loty = {{7, 7, "bez zmian"}};
    std::string blad = odmowa(c.tekst, loty);
    EXPECT_EQ(blad.rfind(c.komunikat, 0), 0u) << c.tekst << " -> " << blad;
    EXPECT_EQ(loty, (std::vector<Lot>{{7, 7, "bez zmian"}})) << c.tekst;
  }
}

class PlikRozkladuTest : public ::testing::Test {
 protected:
  std::string zapisz(const std::string& nazwa, const std::string& tresc) {
    std::string sciezka = (katalog / nazwa).string();
    std::ofstream(sciezka) << tresc;
    return sciezka;
  }

  KatalogTestu katalog{"rozklad_test"};
};

// A scenario names its schedule beside itself; printed, the scenario reads
// back to the same schedule, wherever it is read from.
TEST_F(PlikRozkladuTest, AScenariosScheduleLiesBesideItAndReadsBack) {
  zapisz("dzien.csv", "czas,paliwo,lot\n06:10,30,LO1\n06:00,,LO2\n");
  std::string scenariusz =
      zapisz("s.toml",
             "poczatek = \"05:00\"\nrozklad = \"dzien.csv\"\n"
             "opoznienie-odchylenie = 6\n[[zamkniecie]]\nod = \"06:00\"\n"
             "do = \"07:00\"\nbramy = 3\n");
  Parametry p;
  czytajPlikScenariusza(scenariusz, p);
  EXPECT_EQ(p.rozklad, (std::vector<Lot>{{60, -1, "LO2"}, {70, 30, "LO1"}}));
  EXPECT_EQ(p.plikRozkladu, (katalog / "dzien.csv").string());
  EXPECT_EQ(p.opoznienieOdchylenie, 6.0);
  EXPECT_EQ(p.zamkniecia, (std::vector<Zamkniecie>{{60, 120, 0, 3}}));
  Parametry z;
  czytajScenariusz(tekstScenariusza(p), "/gdzie/indziej/s.toml", z);
  EXPECT_TRUE(z == p) << tekstScenariusza(p);
}

// A file of runs names the schedule with its digest: the same file reads
// back, a changed one is refused.
TEST_F(PlikRozkladuTest, AChangedScheduleIsRefusedByItsDigest) {
  std::string plik = zapisz("d.csv", "czas\n10\n20\n");
  Parametry p;
  ASSERT_EQ(czytajPlikRozkladu(plik, "", p), "");
  std::string skrot = p.skrotRozkladu;
  EXPECT_EQ(skrot.size(), 16u);
  Parametry q;
  EXPECT_EQ(czytajPlikRozkladu(plik, skrot, q), "");
  EXPECT_TRUE(q == p);
  zapisz("d.csv", "czas\n10\n21\n");
  std::string blad = czytajPlikRozkladu(plik, skrot, q);
  EXPECT_NE(blad.find("zmienil sie"), std::string::npos) << blad;
  EXPECT_NE(czytajPlikRozkladu(katalog.sciezka().string(), "", q)
                .find("to jest katalog"),
            std::string::npos);
}

}  // namespace lotnisko
