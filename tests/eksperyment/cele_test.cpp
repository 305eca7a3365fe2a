// Targets through the built program: verdicts on set-ups whose answers
// long runs settled, the answer over a design, and the same verdicts
// however the runs are made.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/opcje.h"
#include "statystyka/clopper_pearson.h"
#include "test_w_katalogu.h"
#include "wspolne/bledy.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class CeleTest : public TestWKatalogu {
 protected:
  CeleTest() : TestWKatalogu("cele_test") {}

  // Runs the program with `argumenty` and --json `raport`; the report.
  Json uruchomZRaportem(std::vector<std::string> argumenty,
                        const std::string& raport) {
    argumenty.insert(argumenty.end(),
                     {"--bez-postepu", "--json", sciezka(raport)});
    ostatni = uruchom(argumenty);
    EXPECT_EQ(ostatni.status, 0) << ostatni.bledy;
    return Json::parse(czytaj(raport));
  }

  static WynikProcesu uruchom(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    return uruchomProces(argumenty, "");
  }

  int zleWerdykty(int powtorzenia);

  WynikProcesu ostatni;
};

std::vector<std::string> werdykty(const Json& raport) {
  std::vector<std::string> w;
  for (const Json& p : raport["punkty"]) w.push_back(p["werdykt"]);
  return w;
}

// What must not differ between two ways of making the same runs.
Json decyzje(const Json& raport) {
  Json j;
  for (const Json& p : raport["punkty"])
    j["punkty"].push_back(
        {p["werdykt"], p["przebiegi"], p["cele"], p["miary"]});
  j["odpowiedz"] = raport["odpowiedz"];
  j["blad_decyzji"] = raport["blad_decyzji"];
  return j;
}

// The table without its first line, which names the threads or files.
std::string tabela(const std::string& wyjscie) {
  return wyjscie.substr(wyjscie.find("\n\n"));
}

// The default airport, 20,000 runs from base 3000000: 4.79 crashes a run
// (sd 4.2), 20.4 min of average wait, 111 landings. Targets far from these
// are settled by the first batch, which is then all a point costs.
TEST_F(CeleTest, FarTargetsCostOnlyTheFirstBatch) {
  const struct {
    const char* cel;
    const char* werdykt;
  } przypadki[] = {
      {"katastrofy<10", "spelnia"},
      {"katastrofy<2", "nie_spelnia"},
      {"katastrofy>=2", "spelnia"},
      {"sredni_czas_oczekiwania<=40", "spelnia"},
      {"wyladowane>130", "nie_spelnia"},
  };
  std::vector<std::string> a = {"-b", "5", "-j", "2"};
  for (const auto& p : przypadki) a.insert(a.end(), {"--cel", p.cel});
  Json r = uruchomZRaportem(a, "r.json");
  const Json& punkt = r["punkty"][0];
  EXPECT_EQ(punkt["przebiegi"], 1000);
  EXPECT_EQ(punkt["werdykt"], "nie_spelnia");
  ASSERT_EQ(punkt["cele"].size(), std::size(przypadki));
  for (std::size_t i = 0; i < std::size(przypadki); ++i)
    EXPECT_EQ(punkt["cele"][i]["werdykt"], przypadki[i].werdykt)
        << przypadki[i].cel;
  EXPECT_EQ(punkt["cele"][1]["miara"], "katastrofy");
  EXPECT_EQ(punkt["cele"][1]["warunek"], "<");
  EXPECT_EQ(punkt["cele"][1]["prog"], 2.0);
  EXPECT_GE(punkt["cele"][1]["granica"].get<double>(), 2.0);
  EXPECT_TRUE(r["odpowiedz"].empty());
}

// Shares of runs as targets read their figure from each run and are
// bounded exactly: the mean is the share, the bound Clopper-Pearson's at
// the error of one decision, from a first batch smaller than a mean's.
TEST_F(CeleTest, SharesOfRunsAreTargetsWithExactBounds) {
  Json r = uruchomZRaportem(
      {"-b", "5", "-j", "2", "-n", "500", "--cel", "udzial(katastrofy>=10)<0.5",
       "--cel", "udzial_z_katastrofa>0.5"},
      "r.json");
  const Json& punkt = r["punkty"][0];
  EXPECT_EQ(punkt["werdykt"], "spelnia");
  EXPECT_EQ(punkt["przebiegi"], 500);
  const double blad = r["blad_decyzji"].get<double>();
  const Json& cele = punkt["cele"];
  EXPECT_EQ(cele[0]["miara"], "udzial(katastrofy>=10)");
  EXPECT_EQ(cele[1]["miara"], "udzial_z_katastrofa");
  auto k = [](const Json& c) {
    return static_cast<std::size_t>(
        std::lround(c["srednia"].get<double>() * 500));
  };
  EXPECT_DOUBLE_EQ(cele[0]["granica"].get<double>(),
                   gornaGranicaUdzialu(k(cele[0]), 500, 1.0 - blad));
  EXPECT_DOUBLE_EQ(cele[1]["granica"].get<double>(),
                   dolnaGranicaUdzialu(k(cele[1]), 500, 1.0 - blad));
  // At the default airport about 13% of runs have 10 crashes or more and
  // about 90% at least one.
  EXPECT_GT(cele[0]["srednia"].get<double>(), 0.05);
  EXPECT_LT(cele[0]["srednia"].get<double>(), 0.25);
  EXPECT_GT(cele[1]["srednia"].get<double>(), 0.8);
}

// With targets the table is the verdicts alone; a list of figures adds
// each point's summary of those figures, and of no other.
TEST_F(CeleTest, AListOfFiguresAddsTheirSummariesToTheVerdicts) {
  const std::vector<std::string> a = {
      "-n", "200", "-b", "1", "--cel", "katastrofy<10", "--bez-postepu"};
  WynikProcesu same = uruchom(a);
  std::vector<std::string> zLista = a;
  zLista.insert(zLista.end(), {"--miara", "katastrofy,maks_czekania"});
  WynikProcesu zMiarami = uruchom(zLista);
  ASSERT_EQ(same.status, 0) << same.bledy;
  ASSERT_EQ(zMiarami.status, 0) << zMiarami.bledy;
  EXPECT_EQ(same.wyjscie.find("\nmaks_czekania "), std::string::npos);
  EXPECT_EQ(zMiarami.wyjscie.substr(0, same.wyjscie.size()), same.wyjscie);
  const std::string dodane = zMiarami.wyjscie.substr(same.wyjscie.size());
  EXPECT_NE(dodane.find("\nkatastrofy "), std::string::npos) << dodane;
  EXPECT_NE(dodane.find("\nmaks_czekania "), std::string::npos) << dodane;
  EXPECT_EQ(dodane.find("\nwyladowane "), std::string::npos) << dodane;
}

// With 3 runways at 10 arrivals an hour (20,000 runs a point, base
// 1000000) 4 gates give 1.80 crashes a run, 5 gates 0.048, 6 gates 0.109
// (95% interval 0.102..0.115) and 8 gates 0.20: more gates let more departures
// compete with holding aircraft. The answer is 5, inside no range of meeting
// values.
TEST_F(CeleTest, SmallestMeetingValueNeedNotEndARangeOfThem) {
  Json r = uruchomZRaportem(
      {"-b", "1", "-j", "2", "--przeglad", "bramy=4,5,6,8", "--pasy", "3",
       "--na-godzine", "10", "--cel", "katastrofy<0.1"},
      "r.json");
  EXPECT_EQ(werdykty(r),
            (std::vector<std::string>{"nie_spelnia", "spelnia", "nie_spelnia",
                                      "nie_spelnia"}));
  ASSERT_EQ(r["odpowiedz"].size(), 1u);
  EXPECT_EQ(r["odpowiedz"][0]["najmniejsza"], 5);
  EXPECT_TRUE(r["odpowiedz"][0]["czynniki"].empty());
  EXPECT_NE(ostatni.wyjscie.find(
                "\nnajmniejsze bramy spelniajace wszystkie cele: 5\n"),
            std::string::npos)
      << ostatni.wyjscie;
}

// With 3 runways at 10 arrivals an hour 1 gate gives 302 crashes a run and
// 2 gates 96 (20,000 runs a point, base 4000000): no value meets.
TEST_F(CeleTest, NoMeetingValueAnswersZaden) {
  Json r = uruchomZRaportem(
      {"-b", "3", "-j", "2", "--przeglad", "bramy=1,2", "--pasy", "3",
       "--na-godzine", "10", "--cel", "katastrofy<0.1"},
      "r.json");
  EXPECT_EQ(werdykty(r),
            (std::vector<std::string>{"nie_spelnia", "nie_spelnia"}));
  ASSERT_EQ(r["odpowiedz"].size(), 1u);
  EXPECT_TRUE(r["odpowiedz"][0]["najmniejsza"].is_null());
  EXPECT_TRUE(r["odpowiedz"][0]["czynniki"].empty());
  EXPECT_NE(ostatni.wyjscie.find(
                "\nnajmniejsze bramy spelniajace wszystkie cele: zaden\n"),
            std::string::npos)
      << ostatni.wyjscie;
}

// One point fails at once, the other stays near its threshold up to the
// maximum: batches, threads, slices merged and a resumed run all see the
// same runs in the same order, so the same verdicts and run counts.
class CeleTeSameTest : public CeleTest {
 protected:
  std::vector<std::string> opcje(std::vector<std::string> dalsze) const {
    std::vector<std::string> a = {"--startow",         "10",   "--przeglad",
                                  "pasy=1,2",          "-n",   "200",
                                  "--maks-przebiegow", "1600", "--cel",
                                  "katastrofy<0.06"};
    a.insert(a.end(), dalsze.begin(), dalsze.end());
    return a;
  }
};

TEST_F(CeleTeSameTest, OnAnyThreadCount) {
  Json jeden = uruchomZRaportem(
      opcje({"-b", "77", "-j", "1", "--csv", sciezka("1.csv")}), "1.json");
  std::string tabela1 = tabela(ostatni.wyjscie);
  Json dwa = uruchomZRaportem(
      opcje({"-b", "77", "-j", "2", "--csv", sciezka("2.csv")}), "2.json");
  EXPECT_EQ(decyzje(jeden), decyzje(dwa));
  EXPECT_EQ(czytaj("1.csv"), czytaj("2.csv"));
  EXPECT_EQ(tabela1, tabela(ostatni.wyjscie));
  EXPECT_EQ(werdykty(jeden),
            (std::vector<std::string>{"nie_spelnia", "nierozstrzygniety"}));
  EXPECT_EQ(jeden["punkty"][0]["przebiegi"], 200);
  EXPECT_EQ(jeden["punkty"][1]["przebiegi"], 1600);
  EXPECT_NE(tabela1.find("nierozstrzygniety: "), std::string::npos);
}

TEST_F(CeleTeSameTest, FromSlicesMerged) {
  Json caly = uruchomZRaportem(opcje({"-b", "77"}), "caly.json");
  std::string tabelaCala = tabela(ostatni.wyjscie);
  for (const char* i : {"1", "2"}) {
    WynikProcesu w = uruchom(
        opcje({"-b", "77", "--bez-postepu", "--czesc", std::string(i) + "/2",
               "--csv", sciezka(std::string(i) + ".csv")}));
    ASSERT_EQ(w.status, 0) << w.bledy;
  }
  Json razem = uruchomZRaportem({"--polacz", sciezka("2.csv"), sciezka("1.csv"),
                                 "-n", "200", "--cel", "katastrofy<0.06"},
                                "razem.json");
  EXPECT_EQ(decyzje(razem), decyzje(caly));
  EXPECT_EQ(tabela(ostatni.wyjscie), tabelaCala);
}

// The kept rows of an interrupted run replay the procedure first.
TEST_F(CeleTeSameTest, ResumedFromKeptRows) {
  Json caly = uruchomZRaportem(opcje({"-b", "77", "--csv", sciezka("c.csv")}),
                               "c.json");
  std::istringstream s(czytaj("c.csv"));
  std::string przerwany, linia;
  for (int i = 0; i < 1 + 2 * 150 && std::getline(s, linia); ++i)
    przerwany += linia + "\n";
  fs::create_directory(katalog / "w");
  std::ofstream(katalog / "w/w.csv.przerwany") << przerwany;
  std::ofstream(katalog / "w/w.csv.przerwany.sha256")
      << sha256(przerwany) << "  w.csv.przerwany\n";
  Json wznowiony = uruchomZRaportem(
      opcje({"-b", "77", "--csv", sciezka("w/w.csv"), "--wznow"}), "w.json");
  EXPECT_EQ(decyzje(wznowiony), decyzje(caly));
  EXPECT_EQ(czytaj("w/w.csv"), czytaj("c.csv"));
  EXPECT_FALSE(fs::exists(katalog / "w/w.csv.przerwany"));
}

TEST(CeleOpcjeTest, BadTargetsAreRefusedNamingThem) {
  const struct {
    std::vector<const char*> argumenty;
    const char* blad;
  } przypadki[] = {
      {{"--cel", "katastrofy"},
       "opcja --cel: zla wartosc 'katastrofy': cel ma postac MIARA<PROG"},
      {{"--cel", "nic<1"},
       "opcja --cel: zla wartosc 'nic<1': nieznana miara "
       "'nic'"},
      {{"--cel", "katastrofy<"}, "brak progu po warunku"},
      {{"--cel", "katastrofy<0,1"}, "(czesc ulamkowa po kropce: 0.1)"},
      {{"--cel", "katastrofy<1", "--dokladnosc", "0.1"},
       "opcje --cel i --dokladnosc wykluczaja sie"},
      {{"--cel", "katastrofy<1", "--przeglad", "pasy=2,3", "--wzgledem",
        "pasy=2"},
       "opcja --wzgledem nie dziala z --cel"},
      {{"--maks-przebiegow", "10"},
       "opcja --maks-przebiegow dziala tylko z --dokladnosc, --cel albo "
       "--najlepszy"},
      {{"--cel", "katastrofy<1", "-n", "5000", "--maks-przebiegow", "2000"},
       "pierwsza partia wieksza niz --maks-przebiegow (2000)"},
      {{"--polacz", "a.csv", "-n", "5"}, "opcja --przebiegi nie dotyczy"},
      {{"--cel", "katastrofy<1", "-n", "99"},
       "opcja --przebiegi: zla wartosc '99': pierwsza partia celu na srednia "
       "musi miec co najmniej 100 przebiegow"},
      {{"--cel", "udzial_z_katastrofa<0.1", "--cel", "maks_czekania<30", "-n",
        "50"},
       "co najmniej 100 przebiegow"},
      {{"--cel", "udzial(katastrofy>=)<0.1"}, "brak progu po warunku"},
      {{"--cel", "katastrofy<1", "--przeglad", "pasy=2,3", "--najlepszy",
        "min:katastrofy", "--strefa", "1", "--baza", "1", "--czesc", "1/2"},
       "opcja --czesc nie dziala z --najlepszy i --cel razem"},
      {{"--cel", "katastrofy<1", "--przeglad", "pasy=2,3", "--najlepszy",
        "min:katastrofy", "--strefa", "1", "--csv", "a.csv", "--wznow"},
       "opcja --wznow nie dziala z --najlepszy i --cel razem"},
      {{"--cel", "katastrofy<1", "--przeglad", "pasy=2,3", "--najlepszy",
        "min:katastrofy", "--strefa", "1", "--slurm", "2", "--katalog", "k"},
       "opcja --slurm nie dziala z --najlepszy i --cel razem"},
      {{"--cel", "katastrofy<1", "--przeglad", "pasy=2,3", "--najlepszy",
        "min:katastrofy"},
       "opcja --najlepszy potrzebuje opcji --strefa"},
  };
  for (const auto& p : przypadki) {
    std::vector<const char*> argv = {"lotnisko-eksperyment"};
    argv.insert(argv.end(), p.argumenty.begin(), p.argumenty.end());
    std::ostringstream wyjscie;
    try {
      czytajOpcje(static_cast<int>(argv.size()), argv.data(), wyjscie);
      ADD_FAILURE() << "przyjete: " << p.blad;
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.blad), std::string::npos)
          << b.what();
    }
  }
}

// A share has an exact bound at any count, so a small first batch is
// taken when every target is a share.
TEST(CeleOpcjeTest, SharesTakeASmallFirstBatch) {
  std::vector<const char*> argv = {"lotnisko-eksperyment",
                                   "--cel",
                                   "udzial_z_katastrofa<0.1",
                                   "--cel",
                                   "udzial(katastrofy>=10)<0.01",
                                   "-n",
                                   "20"};
  std::ostringstream wyjscie;
  std::optional<Opcje> o =
      czytajOpcje(static_cast<int>(argv.size()), argv.data(), wyjscie);
  ASSERT_TRUE(o.has_value());
  ASSERT_EQ(o->cele.size(), 2u);
  EXPECT_EQ(o->pierwszaPartia, 20u);
  EXPECT_EQ(o->cele[1].miara, "udzial(katastrofy>=10)");
}

TEST_F(CeleTest, ABadTargetEndsWithStatus2BeforeAnyRun) {
  WynikProcesu w = uruchom({"--cel", "katastrofy<1", "--cel", "nic>=2",
                            "--json", sciezka("r.json")});
  EXPECT_EQ(w.status, 2);
  EXPECT_EQ(w.wyjscie, "");
  EXPECT_NE(w.bledy.find("opcja --cel: zla wartosc 'nic>=2'"),
            std::string::npos)
      << w.bledy;
  EXPECT_FALSE(fs::exists(katalog / "r.json"));
}

// 10 take-offs a run, 20,000 runs from base 2000000: 0.052 crashes a run
// (95% interval 0.048..0.055), a rare and skewed count, so the target
// below fails. A sample with few crashes also has a small spread, and its
// t bound is then too low: the wrong verdict "spelnia" is the one to fear.
// Returns how many of `powtorzenia` bases gave it.
int CeleTest::zleWerdykty(int powtorzenia) {
  int zle = 0;
  for (int i = 0; i < powtorzenia; ++i) {
    std::string baza = std::to_string(100'000'000 + i * 10'000);
    Json r = uruchomZRaportem(
        {"--startow", "10", "-b", baza, "-j", "2", "--maks-przebiegow", "2000",
         "--ufnosc", "0.9", "--cel", "katastrofy<0.04"},
        "r.json");
    zle += r["punkty"][0]["werdykt"] == "spelnia" ? 1 : 0;
  }
  return zle;
}

// Over 200 bases at most 10% of the verdicts may be wrong (--ufnosc 0.9).
TEST_F(CeleTest, WrongVerdictsAreRarerThanTheErrorAllowed) {
  const int powtorzenia = 200;
  int zle = zleWerdykty(powtorzenia);
  std::cout << "zle werdykty: " << zle << " z " << powtorzenia << "\n";
  EXPECT_LE(zle, powtorzenia / 10);
}

}  // namespace

}  // namespace lotnisko
