// The experiment tool's figures by hour (--godziny, --okres): they add up
// to each run's own row, name the hours by the day's clock, are the same
// from merged slices, and are refused where they cannot be made.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

using Opcje = std::vector<std::string>;
using Wiersz = std::map<std::string, std::string>;

// A morning bank from 05:00 to a day's end at 23:00, two designs.
const Opcje DZIEN = {"--poczatek",
                     "05:00",
                     "--przyloty",
                     "06:00=16,08:00=5",
                     "--koniec",
                     "23:00",
                     "--przyloty-w-minucie",
                     "wszystkie",
                     "--bez-postepu",
                     "-b",
                     "3",
                     "-n",
                     "12",
                     "--przeglad",
                     "pasy=1,2"};

class GodzinyEksperymentuTest : public TestWKatalogu {
 protected:
  GodzinyEksperymentuTest() : TestWKatalogu("godziny_eksperymentu_test") {}

  static WynikProcesu uruchom(const Opcje& opcje) {
    Opcje o = {PROGRAM_EKSPERYMENT};
    o.insert(o.end(), opcje.begin(), opcje.end());
    return uruchomProces(o, "");
  }

  static Opcje zDniem(const Opcje& opcje) {
    Opcje o = DZIEN;
    o.insert(o.end(), opcje.begin(), opcje.end());
    return o;
  }

  // The rows of a CSV file of the test's folder, by column name.
  std::vector<Wiersz> wiersze(const std::string& nazwa) const {
    std::istringstream s(czytaj(nazwa));
    std::string linia;
    std::getline(s, linia);
    std::vector<std::string> naglowek = komorki(linia);
    std::vector<Wiersz> w;
    while (std::getline(s, linia)) {
      std::vector<std::string> k = komorki(linia);
      EXPECT_EQ(k.size(), naglowek.size()) << linia;
      Wiersz r;
      for (std::size_t i = 0; i < k.size() && i < naglowek.size(); ++i)
        r[naglowek[i]] = k[i];
      w.push_back(r);
    }
    return w;
  }

  static std::vector<std::string> komorki(const std::string& linia) {
    std::vector<std::string> k;
    std::istringstream s(linia);
    for (std::string c; std::getline(s, c, ',');) k.push_back(c);
    return k;
  }
};

// Each run's hours sum to its row of --csv, figure by figure, and its most
// holding at once is the most of its hours; the hours run from the day's
// start, one an hour, past the run's rows of no other point.
TEST_F(GodzinyEksperymentuTest, HoursAddUpToEachRunsRow) {
  WynikProcesu w = uruchom(zDniem(
      {"--csv", sciezka("w.csv"), "--godziny", sciezka("g.csv"), "-j", "2"}));
  ASSERT_EQ(w.status, 0) << w.bledy;
  const std::pair<const char*, const char*> PARY[] = {
      {"przyloty", "dodano_samolotow"}, {"ladowania", "wyladowane"},
      {"pilne", "pilne_ladowania"},     {"starty", "starty"},
      {"katastrofy", "katastrofy"},     {"czekanie", "suma_czekania"}};
  std::map<std::pair<std::string, std::string>, std::map<std::string, long>>
      sumy;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>>
      godziny;
  for (const Wiersz& g : wiersze("g.csv")) {
    auto klucz = std::pair{g.at("punkt"), g.at("numer")};
    for (auto [godzinowa, _] : PARY)
      sumy[klucz][godzinowa] += std::stol(g.at(godzinowa));
    long maks = std::stol(g.at("maks_oczekujacych"));
    sumy[klucz]["maks"] = std::max(sumy[klucz]["maks"], maks);
    godziny[klucz].push_back(g.at("godzina"));
    EXPECT_EQ(g.at("pasy"), g.at("punkt") == "1" ? "1" : "2");
  }
  std::vector<Wiersz> przebiegi = wiersze("w.csv");
  ASSERT_EQ(przebiegi.size(), 24u);
  for (const Wiersz& r : przebiegi) {
    auto klucz = std::pair{r.at("punkt"), r.at("numer")};
    SCOPED_TRACE(klucz.first + "/" + klucz.second);
    for (auto [godzinowa, calego] : PARY)
      EXPECT_EQ(sumy[klucz][godzinowa], std::stol(r.at(calego))) << godzinowa;
    EXPECT_EQ(sumy[klucz]["maks"], std::stol(r.at("maks_oczekujacych")));
    const std::vector<std::string>& h = godziny[klucz];
    ASSERT_GE(h.size(), 18u);
    EXPECT_EQ(h[0], "05:00");
    EXPECT_EQ(h[1], "06:00");
    EXPECT_EQ(h[17], "22:00");
  }
}

// The report's hourly means are the means of the file's rows of that hour,
// with an interval around them; the table shows the section.
TEST_F(GodzinyEksperymentuTest, ReportMeansAreTheFilesHours) {
  WynikProcesu w = uruchom(
      zDniem({"--godziny", sciezka("g.csv"), "--json", sciezka("r.json")}));
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("po godzinach"), std::string::npos);
  std::map<std::pair<std::string, std::string>, std::pair<double, int>> suma;
  for (const Wiersz& g : wiersze("g.csv")) {
    auto& [s, n] = suma[{g.at("punkt"), g.at("godzina")}];
    s += std::stod(g.at("czekanie"));
    ++n;
  }
  auto json = nlohmann::json::parse(czytaj("r.json"));
  const auto& punkty = json.at("po_godzinach").at("punkty");
  ASSERT_EQ(punkty.size(), 2u);
  for (const auto& p : punkty) {
    std::string punkt = std::to_string(p.at("punkt").get<int>());
    // 05:00 .. 22:00: the day's horizon ends the summaries.
    ASSERT_EQ(p.at("okresy").size(), 18u);
    for (const auto& o : p.at("okresy")) {
      auto [s, n] = suma.at({punkt, o.at("godzina").get<std::string>()});
      const auto& c = o.at("czekanie");
      EXPECT_EQ(o.at("przebiegi").get<int>(), n);
      EXPECT_NEAR(c.at("srednia").get<double>(), s / n, 1e-9 * (1 + s / n));
      if (c.at("od").is_null()) continue;
      EXPECT_LE(c.at("od").get<double>(), c.at("srednia").get<double>());
      EXPECT_GE(c.at("do").get<double>(), c.at("srednia").get<double>());
    }
  }
}

// Periods of 90 minutes are named from the day's start; past midnight the
// hours go on.
TEST_F(GodzinyEksperymentuTest, PeriodsOfAnyLengthFromTheDaysStart) {
  WynikProcesu w =
      uruchom({"--poczatek", "20:00", "--koniec", "06:00", "--startow",
               "1000000", "-n", "2", "-b", "1", "--bez-postepu", "--godziny",
               sciezka("g.csv"), "--okres", "90"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::vector<std::string> h;
  for (const Wiersz& g : wiersze("g.csv"))
    if (g.at("numer") == "1") h.push_back(g.at("godzina"));
  ASSERT_GE(h.size(), 7u);
  EXPECT_EQ(h[0], "20:00");
  EXPECT_EQ(h[1], "21:30");
  EXPECT_EQ(h[3], "24:30");
  EXPECT_EQ(h[6], "29:00");
}

// Merged slices replay the runs of their files: the same hours as the
// whole experiment made at once.
TEST_F(GodzinyEksperymentuTest, MergedSlicesGiveTheSameHours) {
  ASSERT_EQ(uruchom(zDniem({"--godziny", sciezka("calosc.csv")})).status, 0);
  Opcje polacz = {"--polacz"};
  for (const char* i : {"1", "2"}) {
    std::string csv = sciezka(std::string(i) + ".csv");
    WynikProcesu w =
        uruchom(zDniem({"--czesc", std::string(i) + "/2", "--csv", csv}));
    ASSERT_EQ(w.status, 0) << w.bledy;
    polacz.push_back(csv);
  }
  polacz.insert(polacz.end(), {"--godziny", sciezka("z_czesci.csv")});
  WynikProcesu w = uruchom(polacz);
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_FALSE(czytaj("calosc.csv").empty());
  EXPECT_EQ(czytaj("z_czesci.csv"), czytaj("calosc.csv"));
}

// What cannot be made is refused before any run, naming the option, and
// leaves no file.
TEST_F(GodzinyEksperymentuTest, RefusedWithTheReasonAndNoFile) {
  const std::string g = sciezka("g.csv");
  const std::pair<Opcje, const char*> PRZYPADKI[] = {
      {{"--godziny", g, "--okres", "0"}, "--okres"},
      {{"--godziny", g, "--okres", "1441"}, "--okres"},
      {{"--godziny", g, "--okres", "-5"}, "--okres"},
      {{"--godziny", g, "--okres", "abc"}, "--okres"},
      {{"--godziny", g, "--okres", "7.5"}, "--okres"},
      {{"--okres", "30"}, "--okres potrzebuje opcji --godziny"},
      {{"--godziny", g, "--czesc", "1/2"}, "nie dziala z --czesc"},
      {{"--godziny", g, "--csv", sciezka("w.csv"), "--wznow"},
       "nie dziala z --wznow"},
      {{"--godziny", g, "--slurm", "2", "--katalog", sciezka("k")},
       "nie dziala z --slurm"},
      {{"--godziny", g, "--cel", "katastrofy<1"}, "nie dziala z --cel"},
      {{"--godziny", g}, ""},  // the day itself is fine
  };
  for (const auto& [opcje, powod] : PRZYPADKI) {
    Opcje o = {"-n", "4", "-b", "1", "--bez-postepu"};
    o.insert(o.end(), opcje.begin(), opcje.end());
    WynikProcesu w = uruchom(o);
    SCOPED_TRACE(o.back());
    if (std::string(powod).empty()) {
      EXPECT_EQ(w.status, 0) << w.bledy;
      continue;
    }
    EXPECT_EQ(w.status, 2) << w.bledy;
    EXPECT_NE(w.bledy.find(powod), std::string::npos) << w.bledy;
    EXPECT_TRUE(czytaj("g.csv").empty());
  }
}

}  // namespace

}  // namespace lotnisko
