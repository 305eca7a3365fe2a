// The best point among those meeting the targets through the built
// program. The answers come from 200,000 runs a point from base 500000000
// (3 runways, 8 gates; crashes a run and czas_konca in min): 8/h 0.02199
// and 856.1, 9/h 0.07401 and 776.0, 10/h 0.20917 and 714.7, 12/h 1.20141
// and 640.1. Under katastrofy<0.2 the fastest airport, 12/h, fails by far
// and 10/h just fails (0.209), so 9/h is the best that meets it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

using Json = nlohmann::json;

constexpr const char* UKLADY =
    "[[punkt]]\nnazwa = \"spokojnie\"\nna-godzine = 8\n"
    "[[punkt]]\nnazwa = \"tlok\"\nna-godzine = 9\n"
    "[[punkt]]\nnazwa = \"szczyt\"\nna-godzine = 10\n"
    "[[punkt]]\nnazwa = \"przeciazenie\"\nna-godzine = 12\n";

class SpelniajacyProgramTest : public TestWKatalogu {
 protected:
  SpelniajacyProgramTest() : TestWKatalogu("spelniajacy_program_test") {
    std::ofstream(sciezka("u.toml")) << UKLADY;
  }

  // The four layouts, min:czas_konca among those with katastrofy<0.2.
  std::vector<std::string> opcje(std::vector<std::string> dalsze) const {
    std::vector<std::string> a = {PROGRAM_EKSPERYMENT,
                                  "--pasy",
                                  "3",
                                  "--bramy",
                                  "8",
                                  "--punkty",
                                  sciezka("u.toml"),
                                  "-b",
                                  "1",
                                  "--najlepszy",
                                  "min:czas_konca",
                                  "--strefa",
                                  "20",
                                  "--cel",
                                  "katastrofy<0.2",
                                  "--bez-postepu"};
    a.insert(a.end(), dalsze.begin(), dalsze.end());
    return a;
  }

  Json najlepszy(std::vector<std::string> dalsze, std::string* tabela) {
    dalsze.insert(dalsze.end(), {"--json", sciezka("n.json")});
    WynikProcesu w = uruchomProces(opcje(dalsze), "");
    EXPECT_EQ(w.status, 0) << w.bledy;
    if (tabela != nullptr) *tabela = w.wyjscie;
    return Json::parse(czytaj("n.json"))["najlepszy"];
  }
};

std::vector<std::string> nazwy(const Json& lista) {
  std::vector<std::string> n;
  for (const Json& p : lista) n.push_back(p["nazwa"]);
  return n;
}

TEST_F(SpelniajacyProgramTest, TheBestLayoutThatMeetsTheTarget) {
  std::string tabela;
  Json n = najlepszy({"--strona", sciezka("n.html"), "-j", "1"}, &tabela);
  EXPECT_EQ(n["nazwa"], "tlok");
  EXPECT_EQ(n["czynniki"], Json::object());
  EXPECT_EQ(n["gwarancja"], true);
  EXPECT_EQ(n["powod"], nullptr);
  EXPECT_EQ(nazwy(n["niespelniajace"]),
            (std::vector<std::string>{"szczyt", "przeciazenie"}));
  EXPECT_EQ(nazwy(n["odpadniete"]), std::vector<std::string>{"spokojnie"});
  EXPECT_TRUE(n["nierozstrzygniete"].empty());
  EXPECT_NE(tabela.find("  wybrany: punkt 2/4 (tlok), przebiegi "),
            std::string::npos)
      << tabela;
  EXPECT_NE(tabela.find("  nie spelniaja celow: punkt 3/4 (szczyt), punkt "
                        "4/4 (przeciazenie)"),
            std::string::npos)
      << tabela;
  std::string strona = czytaj("n.html");
  EXPECT_NE(strona.find("id=\"najlepszy-spelniajacy\">Wybrany: <b>punkt 2/4 "
                        "(tlok)"),
            std::string::npos);
  // Batches end where the procedure looks: the threads change nothing.
  EXPECT_EQ(najlepszy({"-j", "6"}, nullptr), n);
}

// Too few runs allowed to decide 10/h: it stays undecided, and as its
// mean is better than the choice's, the choice carries no guarantee.
TEST_F(SpelniajacyProgramTest,
       AnUndecidedBetterLayoutIsNamedAndVoidsTheGuarantee) {
  std::string tabela;
  Json n = najlepszy({"-n", "1000", "--maks-przebiegow", "2000"}, &tabela);
  EXPECT_EQ(n["nazwa"], "tlok");
  EXPECT_EQ(n["gwarancja"], false);
  EXPECT_EQ(n["powod"],
            "punkt nierozstrzygniety ma lepsza srednia niz wybrany");
  ASSERT_EQ(n["nierozstrzygniete"].size(), 1u);
  EXPECT_EQ(n["nierozstrzygniete"][0]["nazwa"], "szczyt");
  EXPECT_EQ(n["nierozstrzygniete"][0]["zostal"], true);
  EXPECT_EQ(n["nierozstrzygniete"][0]["przebiegi"], 2000);
  EXPECT_NE(tabela.find("gwarancja: nie (punkt nierozstrzygniety"),
            std::string::npos)
      << tabela;
}

// Over a sweep the choice names its factor's value, as --najlepszy does.
TEST_F(SpelniajacyProgramTest, OverASweepTheChoiceNamesItsValue) {
  std::vector<std::string> a = {PROGRAM_EKSPERYMENT,
                                "--pasy",
                                "3",
                                "--bramy",
                                "8",
                                "--przeglad",
                                "na-godzine=8,9,10,12",
                                "-b",
                                "1",
                                "--najlepszy",
                                "max:srednio_zajetych_pasow",
                                "--strefa",
                                "0.1",
                                "--cel",
                                "katastrofy<0.2",
                                "--bez-postepu",
                                "--json",
                                sciezka("s.json")};
  WynikProcesu w = uruchomProces(a, "");
  ASSERT_EQ(w.status, 0) << w.bledy;
  Json n = Json::parse(czytaj("s.json"))["najlepszy"];
  EXPECT_EQ(n["czynniki"], (Json{{"na_godzine", 9}}));
  EXPECT_EQ(n["kierunek"], "max");
  EXPECT_FALSE(n.contains("nazwa"));
}

// The safest rate that still ends 100 departures within 900 min: 6/h
// (1101.8 min) fails, and of 8, 10 and 12/h the fewest crashes are at 8/h
// (0.022 against 0.209), more than the zone of 0.05 ahead. Crashes differ
// in few runs, so the chooser goes in batches of runs.
TEST_F(SpelniajacyProgramTest, ARareCountIsChosenByInBatches) {
  std::vector<std::string> a = {PROGRAM_EKSPERYMENT,
                                "--pasy",
                                "3",
                                "--bramy",
                                "8",
                                "--przeglad",
                                "na-godzine=6,8,10,12",
                                "-b",
                                "1",
                                "--najlepszy",
                                "min:katastrofy",
                                "--strefa",
                                "0.05",
                                "--cel",
                                "czas_konca<900",
                                "--bez-postepu",
                                "--json",
                                sciezka("r.json")};
  WynikProcesu w = uruchomProces(a, "");
  ASSERT_EQ(w.status, 0) << w.bledy;
  Json n = Json::parse(czytaj("r.json"))["najlepszy"];
  EXPECT_EQ(n["czynniki"], (Json{{"na_godzine", 8}}));
  EXPECT_EQ(n["gwarancja"], true);
  EXPECT_GT(n["partia"], 1);
  ASSERT_EQ(n["niespelniajace"].size(), 1u);
  EXPECT_EQ(n["niespelniajace"][0]["czynniki"], (Json{{"na_godzine", 6}}));
  EXPECT_EQ(n["odpadniete"].size(), 2u);
}

}  // namespace

}  // namespace lotnisko
