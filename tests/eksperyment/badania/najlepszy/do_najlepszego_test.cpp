// Choosing the best point, run by the built program as a user runs it. The
// truth of the design below was decided with 20000 runs of each point
// (runs 1000000..1000019999, apart from every run here): the mean end time
// with 10 take-offs is 210.6 min at 4 arrivals an hour, 164.8 at 6 and
// 146.7 at 8 (paired difference 6 minus 8: 18.1, interval 17.9..18.3).
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

using Json = nlohmann::ordered_json;

class DoNajlepszegoTest : public TestWKatalogu {
 protected:
  DoNajlepszegoTest() : TestWKatalogu("najlepszy_test") {}

  Json najlepszy(const std::string& nazwa) const {
    return Json::parse(czytaj(nazwa))["najlepszy"];
  }

  static WynikProcesu uruchom(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    argumenty.push_back("--bez-postepu");
    return uruchomProces(argumenty, "");
  }

  // The design of known truth: the best is 8 arrivals an hour.
  static std::vector<std::string> plan(std::vector<std::string> reszta) {
    std::vector<std::string> a = {"--startow",   "10",
                                  "--przeglad",  "na-godzine=4,6,8",
                                  "--najlepszy", "min:czas_konca"};
    a.insert(a.end(), reszta.begin(), reszta.end());
    return a;
  }
};

TEST_F(DoNajlepszegoTest, ChoosesTheKnownBestTheSameOnAnyThreadCount) {
  for (const char* watki : {"1", "2"}) {
    WynikProcesu w =
        uruchom(plan({"--strefa", "3", "-b", "1", "-j", watki, "--json",
                      sciezka(std::string(watki) + ".json"), "--csv",
                      sciezka(std::string(watki) + ".csv")}));
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_NE(w.wyjscie.find("wybrany: punkt 3/3 (na-godzine=8)"),
              std::string::npos)
        << w.wyjscie;
  }
  Json n = najlepszy("1.json");
  EXPECT_EQ(n["czynniki"], Json::parse(R"({"na_godzine": 8.0})"));
  EXPECT_EQ(n["kierunek"], "min");
  EXPECT_EQ(n["koniec"], "jeden_zostal");
  ASSERT_EQ(n["odpadniete"].size(), 2u);
  // The worst leaves first, after the first stage at the earliest.
  EXPECT_EQ(n["odpadniete"][0]["czynniki"]["na_godzine"], 4.0);
  EXPECT_GE(n["odpadniete"][0]["po_przebiegach"], 20);
  EXPECT_EQ(n["roznica"]["wzgledem"]["na_godzine"], 6.0);
  EXPECT_LT(n["roznica"]["przedzial"][1], 0.0);
  EXPECT_EQ(n, najlepszy("2.json"));
  EXPECT_EQ(czytaj("1.csv"), czytaj("2.csv"));
}

// Each slice makes its share of the runs at every point; the merge replays
// the procedure on them, as one whole run with that maximum.
TEST_F(DoNajlepszegoTest, SlicesMergedChooseAsOneWholeRun) {
  std::vector<std::string> wspolne = {"--strefa",          "3",  "-b", "7",
                                      "--maks-przebiegow", "150"};
  WynikProcesu cale =
      uruchom(plan({"--strefa", "3", "-b", "7", "--maks-przebiegow", "150",
                    "--json", sciezka("cale.json")}));
  ASSERT_EQ(cale.status, 0) << cale.bledy;
  for (const char* czesc : {"1/2", "2/2"}) {
    std::vector<std::string> a = plan(wspolne);
    a.insert(a.end(), {"--czesc", czesc, "--csv",
                       sciezka(std::string(1, czesc[0]) + ".csv")});
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie.find("wybor najlepszego"), std::string::npos);
  }
  WynikProcesu p =
      uruchom({"--polacz", sciezka("1.csv"), sciezka("2.csv"), "--najlepszy",
               "min:czas_konca", "--strefa", "3", "--json", sciezka("p.json")});
  ASSERT_EQ(p.status, 0) << p.bledy;
  EXPECT_EQ(najlepszy("p.json"), najlepszy("cale.json"));
  EXPECT_EQ(najlepszy("p.json")["czynniki"]["na_godzine"], 8.0);
}

// 10 and 12 arrivals an hour end within a minute of each other: either
// may be chosen, and the procedure ends by its own bound, or by the most
// runs allowed when the zone is too narrow to tell them apart.
TEST_F(DoNajlepszegoTest, PointsWithinTheZoneEndByTheBoundOrTheMaximum) {
  std::vector<std::string> blisko = {
      "--startow",      "10", "--przeglad", "na-godzine=10,12", "--najlepszy",
      "min:czas_konca", "-b", "1"};
  std::vector<std::string> a = blisko;
  a.insert(a.end(), {"--strefa", "5", "--json", sciezka("a.json")});
  ASSERT_EQ(uruchom(a).status, 0);
  Json n = najlepszy("a.json");
  EXPECT_TRUE(n["czynniki"]["na_godzine"] == 10.0 ||
              n["czynniki"]["na_godzine"] == 12.0);
  EXPECT_NE(n["koniec"], "maks_przebiegow");
  std::vector<std::string> b = blisko;
  b.insert(b.end(), {"--strefa", "0.01", "--maks-przebiegow", "40", "--json",
                     sciezka("b.json")});
  WynikProcesu w = uruchom(b);
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("bez gwarancji"), std::string::npos) << w.wyjscie;
  Json m = najlepszy("b.json");
  EXPECT_EQ(m["koniec"], "maks_przebiegow");
  EXPECT_EQ(m["przebiegi"], 40);
  EXPECT_EQ(m["odpadniete"][0]["po_przebiegach"], 40);
  EXPECT_TRUE(m["odpadniete"][0]["do_konca"]);
}

TEST_F(DoNajlepszegoTest, RefusedBeforeAnyRunWithOnePoint) {
  WynikProcesu w =
      uruchom({"--najlepszy", "min:czas_konca", "--strefa", "1", "-b", "1"});
  EXPECT_EQ(w.status, 2);
  EXPECT_NE(w.bledy.find("opcja --najlepszy: wybor najlepszego potrzebuje "
                         "co najmniej 2 punktow"),
            std::string::npos)
      << w.bledy;
  EXPECT_EQ(w.wyjscie, "");
}

// A whole choice's rows hold unequal runs per point: no merge.
TEST_F(DoNajlepszegoTest, RowsOfAWholeChoiceAreNotMerged) {
  ASSERT_EQ(
      uruchom(plan({"--strefa", "20", "-b", "1", "--csv", sciezka("c.csv")}))
          .status,
      0);
  WynikProcesu w = uruchom({"--polacz", sciezka("c.csv")});
  EXPECT_EQ(w.status, 2);
  EXPECT_NE(w.bledy.find("--najlepszy bez --czesc"), std::string::npos)
      << w.bledy;
}

// The chance of a right choice at the least favourable spacing: the zone
// just under the gap of the two best (18.1), so that only the best is right.
// Each repetition has runs of its own, apart from those of the truth.
int trafienia(const KatalogTestu& katalog, int powtorzen) {
  int dobrze = 0;
  for (int i = 0; i < powtorzen; ++i) {
    std::string json = (katalog / "pcs.json").string();
    std::vector<std::string> a = {PROGRAM_EKSPERYMENT,
                                  "--startow",
                                  "10",
                                  "--przeglad",
                                  "na-godzine=4,6,8",
                                  "--najlepszy",
                                  "min:czas_konca",
                                  "--strefa",
                                  "18",
                                  "-j",
                                  "2",
                                  "--bez-postepu",
                                  "--json",
                                  json,
                                  "-b",
                                  std::to_string(100'000'000 + i * 100'000)};
    if (uruchomProces(a, "").status != 0) continue;
    std::ifstream plik(json);
    Json n = Json::parse(plik)["najlepszy"];
    dobrze += n["czynniki"]["na_godzine"] == 8.0;
  }
  return dobrze;
}

// Over 400 bases at least 95% of the choices must be right.
TEST_F(DoNajlepszegoTest, RightChoiceAtLeastAtTheLevelAcrossBases) {
  const int powtorzen = 400;
  int dobrze = trafienia(katalog, powtorzen);
  std::cout << "right choices: " << dobrze << " of " << powtorzen << "\n";
  EXPECT_GE(dobrze, 0.95 * powtorzen);
}

}  // namespace

}  // namespace lotnisko
