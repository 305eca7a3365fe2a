// Named points through the built program: a planner's list of layouts.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

using Json = nlohmann::json;

constexpr const char* UKLADY =
    "[[punkt]]\nnazwa = \"dzis\"\npasy = 2\n"
    "[[punkt]]\nnazwa = \"trzeci-pas\"\npasy = 3\n"
    "[[punkt]]\nnazwa = \"mala-plyta\"\npasy = 3\nbramy = 6\nmiejsca = 12\n";

class PunktyProgramTest : public TestWKatalogu {
 protected:
  PunktyProgramTest() : TestWKatalogu("punkty_program_test") {
    std::ofstream(sciezka("u.toml")) << UKLADY;
  }

  static WynikProcesu uruchom(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    return uruchomProces(argumenty, "");
  }

  Json json(const std::string& nazwa) const {
    return Json::parse(czytaj(nazwa));
  }
};

std::vector<std::string> wiersze(const std::string& tekst) {
  std::vector<std::string> w;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) w.push_back(l);
  return w;
}

TEST_F(PunktyProgramTest, EveryNamedPointTimesTheSweepInTheSummaries) {
  WynikProcesu w =
      uruchom({"--punkty", sciezka("u.toml"), "--przeglad", "na-godzine=6,10",
               "-n", "30", "-b", "5", "--wzgledem", "dzis", "--csv",
               sciezka("a.csv"), "--json", sciezka("a.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("punkt 4/6: trzeci-pas, na-godzine = 10"),
            std::string::npos)
      << w.wyjscie;
  std::vector<std::string> csv = wiersze(czytaj("a.csv"));
  ASSERT_EQ(csv.size(), 1u + 6 * 30);
  EXPECT_EQ(csv[0].rfind("nazwa,pasy,bramy,", 0), 0u);
  // Rows of run 5 of each point, in the order of the plan.
  for (auto [i, poczatek] : {std::pair{1, "dzis,2,"},
                             {3, "trzeci-pas,3,"},
                             {6, "mala-plyta,3,6,12,10,"}})
    EXPECT_EQ(csv[static_cast<std::size_t>(i)].rfind(poczatek, 0), 0u)
        << csv[static_cast<std::size_t>(i)];
  Json j = json("a.json");
  EXPECT_EQ(j["manifest"]["nazwy"], (Json{"dzis", "trzeci-pas", "mala-plyta"}));
  ASSERT_EQ(j["punkty"].size(), 6u);
  EXPECT_EQ(j["punkty"][5]["nazwa"], "mala-plyta");
  EXPECT_EQ(j["punkty"][5]["czynniki"]["na_godzine"], 10);
  EXPECT_EQ(j["punkty"][5]["parametry"]["bramy"], 6);
  // --wzgledem dzis: each layout against today's at its own rate.
  EXPECT_EQ(j["punkty"][1]["punkt_odniesienia"], true);
  EXPECT_EQ(j["punkty"][3]["punkt_odniesienia"], false);
  EXPECT_EQ(j["punkty"][3]["odniesienie"], "dzis,na-godzine=10");
  EXPECT_EQ(j["punkty"][2]["odniesienie"], "dzis,na-godzine=6");
}

TEST_F(PunktyProgramTest, ScenarioFilesAreOnePointEachOverTheOptions) {
  std::ofstream(sciezka("dzis.toml")) << "pasy = 2\n";
  std::ofstream(sciezka("t.toml")) << "nazwa = \"trzeci-pas\"\npasy = 3\n";
  WynikProcesu w = uruchom({"--scenariusze", sciezka("dzis.toml"),
                            sciezka("t.toml"), "--bramy", "7", "-n", "20", "-b",
                            "1", "--json", sciezka("s.json"), "--strona",
                            sciezka("s.html"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  Json j = json("s.json");
  ASSERT_EQ(j["punkty"].size(), 2u);
  EXPECT_EQ(j["punkty"][0]["nazwa"], "dzis");
  EXPECT_EQ(j["punkty"][1]["nazwa"], "trzeci-pas");
  EXPECT_EQ(j["punkty"][1]["parametry"]["bramy"], 7);
  EXPECT_EQ(j["punkty"][1]["parametry"]["pasy"], 3);
  std::string strona = czytaj("s.html");
  EXPECT_NE(strona.find("<th>nazwa</th>"), std::string::npos);
  EXPECT_NE(strona.find(">trzeci-pas<"), std::string::npos);
  // Where each point was written, among what repeats the experiment.
  EXPECT_NE(strona.find("<th>punkt trzeci-pas</th><td>" + sciezka("t.toml") +
                        ":1</td>"),
            std::string::npos);
}

TEST_F(PunktyProgramTest, TargetsAndTheBestPointNameTheirPoints) {
  WynikProcesu c = uruchom({"--punkty", sciezka("u.toml"), "--na-godzine", "10",
                            "-b", "1", "-n", "100", "--cel", "katastrofy<0.5",
                            "--json", sciezka("c.json"), "--bez-postepu"});
  ASSERT_EQ(c.status, 0) << c.bledy;
  EXPECT_NE(c.wyjscie.find("nazwa "), std::string::npos) << c.wyjscie;
  EXPECT_NE(c.wyjscie.find("\ndzis "), std::string::npos) << c.wyjscie;
  Json jc = json("c.json");
  EXPECT_EQ(jc["punkty"][0]["nazwa"], "dzis");
  WynikProcesu n =
      uruchom({"--punkty", sciezka("u.toml"), "--na-godzine", "10", "-b", "1",
               "--najlepszy", "min:katastrofy", "--strefa", "0.5", "--json",
               sciezka("n.json"), "--bez-postepu"});
  ASSERT_EQ(n.status, 0) << n.bledy;
  Json jn = json("n.json")["najlepszy"];
  // Two runways crash often at 10 an hour; a third runway rarely.
  EXPECT_NE(jn["nazwa"], "dzis");
  ASSERT_FALSE(jn["odpadniete"].empty());
  EXPECT_EQ(jn["odpadniete"][0]["nazwa"], "dzis");
}

TEST_F(PunktyProgramTest, EveryPointHasItsCostInEveryOutput) {
  WynikProcesu w =
      uruchom({"--punkty", sciezka("u.toml"), "--koszt",
               "80*pasy + 12*bramy + 2*miejsca", "-n", "10", "-b", "1", "--csv",
               sciezka("k.csv"), "--json", sciezka("k.json"), "--strona",
               sciezka("k.html"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  // The base has 25 gates and 5 stands; mala-plyta 6 and 12.
  const double koszty[] = {160 + 300 + 10, 240 + 300 + 10, 240 + 72 + 24};
  EXPECT_NE(w.wyjscie.find("punkt 3/3: mala-plyta, koszt 336"),
            std::string::npos)
      << w.wyjscie;
  Json j = json("k.json");
  EXPECT_EQ(j["manifest"]["koszt"], "80*pasy + 12*bramy + 2*miejsca");
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(j["punkty"][i]["koszt"], koszty[i]) << i;
  std::vector<std::string> csv = wiersze(czytaj("k.csv"));
  EXPECT_EQ(csv[0].rfind("nazwa,koszt,pasy,", 0), 0u) << csv[0];
  EXPECT_EQ(csv[3].rfind("mala-plyta,336,3,6,12,", 0), 0u) << csv[3];
  EXPECT_NE(czytaj("k.html").find("<th>koszt</th>"), std::string::npos);
  // Without --koszt the files have no such column.
  WynikProcesu bez = uruchom(
      {"-n", "5", "-b", "1", "--csv", sciezka("b.csv"), "--bez-postepu"});
  ASSERT_EQ(bez.status, 0) << bez.bledy;
  EXPECT_EQ(czytaj("b.csv").rfind("pasy,", 0), 0u);
}

// At 10 arrivals an hour, 20,000 runs of each (bases 1000 on) gave mean
// crashes: dzis (2 runways, 10 gates) 12.98; 3 runways 8 gates 0.2221
// (sd 0.68, so 0.222 +- 0.01: it just fails < 0.2); 4 runways 5 gates
// 0.0264; 4 runways 8 gates 12 stands 0.00005.
constexpr const char* TANIE =
    "[[punkt]]\nnazwa = \"dzis\"\npasy = 2\nbramy = 10\n"
    "[[punkt]]\nnazwa = \"trzeci-pas-8-bram\"\npasy = 3\nbramy = 8\n"
    "[[punkt]]\nnazwa = \"cztery-pasy\"\npasy = 4\nbramy = 5\n"
    "[[punkt]]\nnazwa = \"duza-plyta\"\npasy = 4\nbramy = 8\n"
    "miejsca = 12\n";

TEST_F(PunktyProgramTest, TheCheapestDesignMeetingTheTargets) {
  std::ofstream(sciezka("t.toml")) << TANIE;
  std::vector<std::string> opcje = {"--punkty",
                                    sciezka("t.toml"),
                                    "--na-godzine",
                                    "10",
                                    "-b",
                                    "1",
                                    "--cel",
                                    "katastrofy<0.2",
                                    "--koszt",
                                    "80*pasy + 12*bramy + 2*miejsca",
                                    "--najlepszy",
                                    "min:koszt",
                                    "--bez-postepu",
                                    "--json",
                                    sciezka("t.json")};
  WynikProcesu w = uruchom(opcje);
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("najtanszy spelniajacy cele: punkt 3/4 "
                           "(cztery-pasy), koszt 390"),
            std::string::npos)
      << w.wyjscie;
  Json n = json("t.json")["najlepszy"];
  EXPECT_EQ(n["nazwa"], "cztery-pasy");
  EXPECT_EQ(n["koszt"], 390);
  EXPECT_EQ(n["czynniki"], Json::object());
  EXPECT_EQ(n["gwarancja"], true);
  // The cheaper 346 just fails its target and is decided so.
  ASSERT_EQ(n["tansze_nie_spelniaja"].size(), 2u);
  EXPECT_EQ(n["tansze_nie_spelniaja"][0]["nazwa"], "dzis");
  EXPECT_EQ(n["tansze_nie_spelniaja"][1]["nazwa"], "trzeci-pas-8-bram");
  EXPECT_EQ(n["tansze_nie_spelniaja"][1]["koszt"], 346);
  // Too few runs to decide it: no answer, and the point is named.
  opcje.insert(opcje.end(), {"-n", "500", "--maks-przebiegow", "1000"});
  WynikProcesu krotko = uruchom(opcje);
  ASSERT_EQ(krotko.status, 0) << krotko.bledy;
  Json k = json("t.json")["najlepszy"];
  EXPECT_EQ(k["nazwa"], nullptr);
  EXPECT_EQ(k["gwarancja"], false);
  EXPECT_EQ(k["kandydat"]["nazwa"], "cztery-pasy");
  ASSERT_EQ(k["nierozstrzygniete"].size(), 1u);
  EXPECT_EQ(k["nierozstrzygniete"][0]["nazwa"], "trzeci-pas-8-bram");
  EXPECT_NE(krotko.wyjscie.find("tanszy, nierozstrzygniety: punkt 2/4"),
            std::string::npos)
      << krotko.wyjscie;
}

TEST_F(PunktyProgramTest, BadListsAreRefusedNamingTheOption) {
  std::ofstream(sciezka("dwa.toml"))
      << "[[punkt]]\nnazwa = \"a\"\n[[punkt]]\nnazwa = \"a\"\npasy = 3\n";
  std::ofstream(sciezka("dzis.toml")) << "pasy = 2\n";
  struct Przypadek {
    std::vector<std::string> argumenty;
    std::vector<std::string> wKomunikacie;
  };
  const Przypadek przypadki[] = {
      {{"--punkty", sciezka("dwa.toml")},
       {"opcja --punkty", "dwa.toml:3:", "nazywa sie jak"}},
      {{"--punkty", sciezka("u.toml"), "--scenariusze", sciezka("dzis.toml")},
       {"--punkty", "razem z --scenariusze"}},
      {{"--punkty", sciezka("u.toml"), "--przeglad", "pasy=2,3"},
       {"--przeglad", "ustawia przegladane pasy", "u.toml:1"}},
      {{"--punkty", sciezka("u.toml"), "--wzgledem", "jutro"},
       {"--wzgledem", "'jutro' nie jest punktem planu", "dzis, trzeci-pas"}},
      {{"--punkty", sciezka("u.toml"), "--czesc", "1/2", "-b", "1"},
       {"--punkty", "--czesc"}},
      {{"--punkty", sciezka("brak.toml")}, {"--punkty", "brak.toml"}},
      {{"--koszt", "80*pasy + 3*wiatr"},
       {"opcja --koszt", "'wiatr' nie jest liczba ani ustawieniem"}},
      {{"--najlepszy", "min:koszt", "--koszt", "80*pasy"},
       {"--najlepszy", "potrzebuje opcji --cel"}},
      {{"--najlepszy", "min:koszt", "--cel", "katastrofy<0.1"},
       {"--najlepszy", "potrzebuje opcji --koszt"}},
      {{"--koszt", "80*pasy", "--czesc", "1/2", "-b", "1"},
       {"opcja --koszt", "--czesc"}},
      // Not yet: the merge finds its design in the set-up columns.
      {{"--punkty", sciezka("u.toml"), "--slurm", "2", "--katalog",
        sciezka("k")},
       {"opcja --punkty", "--slurm"}},
      {{"--polacz", sciezka("a.csv"), "--punkty", sciezka("u.toml")},
       {"opcja --punkty", "--polacz"}},
  };
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom(p.argumenty);
    EXPECT_EQ(w.status, 2) << p.argumenty[0];
    for (const std::string& s : p.wKomunikacie)
      EXPECT_NE(w.bledy.find(s), std::string::npos) << s << " in " << w.bledy;
  }
}

}  // namespace

}  // namespace lotnisko
