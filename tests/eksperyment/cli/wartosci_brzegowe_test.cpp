// Set-up values at the edges of what is taken, written by the program and
// read back by it: every file it writes with them is a file it takes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/proces.h"
#include "wspolne/sha256.h"

namespace lotnisko {

namespace {

class WartosciBrzegoweTest : public TestWKatalogu {
 protected:
  WartosciBrzegoweTest() : TestWKatalogu("wartosci_brzegowe_test") {}

  static WynikProcesu uruchom(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    return uruchomProces(argumenty, "");
  }
};

// The header and the first row of a CSV file: the rows an interrupt after
// the first run keeps.
std::string pierwszyWiersz(const std::string& csv) {
  std::size_t drugi = csv.find('\n', csv.find('\n') + 1);
  return csv.substr(0, drugi + 1);
}

// The largest rate (whose shortest float text is above the largest float),
// the float below it, the smallest normal rate, one whose float text read
// as a double rounds to its neighbour, and the longest limit and its
// neighbour below. Each gives a CSV that merges, kept rows that resume and
// a printed scenario that reads back, all to the same bytes.
TEST_F(WartosciBrzegoweTest, EdgeValuesReadBackFromEveryFileWrittenWithThem) {
  const std::vector<std::string> przypadki[] = {
      {"--na-godzine", "3.4028234663852886e38"},
      {"--na-godzine", "3.4028232635611926e38"},
      {"--na-godzine", "1.1754943508222875e-38"},
      {"--na-godzine", "7.038531e-26"},
      {"--limit-czasu", "16000000", "--na-godzine", "1e-30"},
      {"--limit-czasu", "15999999.999999998"},
  };
  for (const std::vector<std::string>& wartosc : przypadki) {
    std::string opis = wartosc[0] + " " + wartosc[1];
    std::vector<std::string> a = {"-n",
                                  "3",
                                  "-b",
                                  "1",
                                  "-j",
                                  "1",
                                  "--bez-postepu",
                                  "--csv",
                                  sciezka("w.csv")};
    a.insert(a.end(), wartosc.begin(), wartosc.end());
    if (wartosc[0] == "--na-godzine")
      a.insert(a.end(), {"--limit-czasu", "1000"});
    ASSERT_EQ(uruchom(a).status, 0) << opis;

    WynikProcesu r = uruchom({"--polacz", sciezka("w.csv"), "--csv",
                              sciezka("r.csv"), "--bez-postepu"});
    EXPECT_EQ(r.status, 0) << opis << r.bledy;
    EXPECT_EQ(czytaj("r.csv"), czytaj("w.csv")) << opis;

    std::string cale = czytaj("w.csv");
    std::string zachowane = pierwszyWiersz(cale);
    std::ofstream(sciezka("w.csv.przerwany")) << zachowane;
    std::ofstream(sciezka("w.csv.przerwany.sha256"))
        << sha256(zachowane) << "  w.csv.przerwany\n";
    a.push_back("--wznow");
    WynikProcesu w = uruchom(a);
    EXPECT_EQ(w.status, 0) << opis << w.bledy;
    EXPECT_EQ(czytaj("w.csv"), cale) << opis;

    std::vector<std::string> p = wartosc;
    p.push_back("--pokaz-scenariusz");
    std::ofstream(sciezka("s.toml")) << uruchom(p).wyjscie;
    WynikProcesu s =
        uruchom({"--scenariusz", sciezka("s.toml"), "--pokaz-scenariusz"});
    EXPECT_EQ(s.status, 0) << opis << s.bledy;
    EXPECT_EQ(s.wyjscie, czytaj("s.toml")) << opis;
  }
}

}  // namespace

}  // namespace lotnisko
