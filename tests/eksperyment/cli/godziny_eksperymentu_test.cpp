// The experiment tool's figures by hour (--godziny, --okres): they add up
// to each run's own row, name the hours by the day's clock, are counted in
// the pass that makes the runs, are the same from slices joined, a resume
// and merged files, follow the runs of the studies that choose them, and
// are refused where they cannot be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/pliki/sha256.h"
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

// Runs made for their rows bring their hours with them: no run is made
// again, and the note of runs made again appears only for rows read back.
TEST_F(GodzinyEksperymentuTest, NoRunIsMadeTwice) {
  WynikProcesu w = uruchom(zDniem(
      {"--godziny", sciezka("g.csv"), "--csv", sciezka("w.csv"), "-j", "3"}));
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(w.bledy.find("powtorzono"), std::string::npos) << w.bledy;
  WynikProcesu m = uruchom(
      {"--polacz", sciezka("w.csv"), "--godziny", sciezka("z_pliku.csv")});
  ASSERT_EQ(m.status, 0) << m.bledy;
  EXPECT_NE(m.bledy.find("24 przebiegi powtorzono dla ich godzin"),
            std::string::npos)
      << m.bledy;
  EXPECT_EQ(czytaj("z_pliku.csv"), czytaj("g.csv"));
}

// Slices each write their own hours; joined in any order they are the
// whole experiment's file, byte for byte, with the same hourly means, and
// no run is made again.
TEST_F(GodzinyEksperymentuTest, SlicesJoinIntoTheWholeRunsFile) {
  WynikProcesu caly = uruchom(zDniem(
      {"--godziny", sciezka("calosc.csv"), "--json", sciezka("calosc.json")}));
  ASSERT_EQ(caly.status, 0) << caly.bledy;
  Opcje polacz = {"--polacz"};
  Opcje godziny = {"--polacz-godziny"};
  for (const char* i : {"3", "1", "2"}) {
    std::string csv = sciezka(std::string(i) + ".csv");
    std::string g = sciezka(std::string("g") + i + ".csv");
    WynikProcesu w = uruchom(zDniem(
        {"--czesc", std::string(i) + "/3", "--csv", csv, "--godziny", g}));
    ASSERT_EQ(w.status, 0) << w.bledy;
    polacz.push_back(csv);
    godziny.push_back(g);
  }
  Opcje o = polacz;
  o.insert(o.end(), godziny.begin(), godziny.end());
  o.insert(o.end(), {"--godziny", sciezka("z_czesci.csv"), "--json",
                     sciezka("z_czesci.json")});
  WynikProcesu w = uruchom(o);
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(w.bledy.find("powtorzono"), std::string::npos) << w.bledy;
  EXPECT_FALSE(czytaj("calosc.csv").empty());
  EXPECT_EQ(czytaj("z_czesci.csv"), czytaj("calosc.csv"));
  EXPECT_EQ(nlohmann::json::parse(czytaj("z_czesci.json")).at("po_godzinach"),
            nlohmann::json::parse(czytaj("calosc.json")).at("po_godzinach"));
}

// Slices' hours that do not make the whole experiment, or that changed
// since they were written, are refused naming the file (and the line),
// and no file is written.
TEST_F(GodzinyEksperymentuTest, SlicesThatDoNotJoinAreRefused) {
  Opcje polacz = {"--polacz"};
  for (const char* i : {"1", "2"}) {
    std::string c = sciezka(std::string(i) + ".csv");
    std::string g = sciezka(std::string("g") + i + ".csv");
    ASSERT_EQ(uruchom(zDniem({"--czesc", std::string(i) + "/2", "--csv", c,
                              "--godziny", g}))
                  .status,
              0);
    polacz.push_back(c);
  }
  const std::string g1 = sciezka("g1.csv"), g2 = sciezka("g2.csv");
  const std::pair<Opcje, std::string> PRZYPADKI[] = {
      {{"--polacz-godziny", g1}, "punktowi 1 brakuje wierszy przebiegu 9"},
      {{"--polacz-godziny", g1, g2, g2},
       "g2.csv:2: przebieg 9 nie jest nastepnym przebiegiem punktu 1"},
      {{"--polacz-godziny", g1, g2, "--okres", "30"},
       "g1.csv:3: to nie wiersz punktu 1, przebiegu 3, okresu 05:30"},
      {{"--polacz-godziny", g1, sciezka("1.csv")},
       "1.csv:1: to nie plik --godziny tego eksperymentu"},
      {{"--polacz-godziny", g1, g2}, ""},
  };
  for (const auto& [opcje, powod] : PRZYPADKI) {
    Opcje o = polacz;
    o.insert(o.end(), opcje.begin(), opcje.end());
    o.insert(o.end(), {"--godziny", sciezka("z.csv")});
    WynikProcesu w = uruchom(o);
    SCOPED_TRACE(powod);
    if (powod.empty()) {
      EXPECT_EQ(w.status, 0) << w.bledy;
      continue;
    }
    EXPECT_EQ(w.status, 2) << w.bledy;
    EXPECT_NE(w.bledy.find("opcja --polacz-godziny: "), std::string::npos)
        << w.bledy;
    EXPECT_NE(w.bledy.find(powod), std::string::npos) << w.bledy;
    EXPECT_TRUE(czytaj("z.csv").empty());
  }
  // A slice's hours carry a digest, as its rows do: an edited figure, or
  // the digest gone, is refused unless --bez-sumy-kontrolnej.
  EXPECT_TRUE(std::filesystem::exists(g2 + ".sha256"));
  std::filesystem::remove(sciezka("z.csv"));  // the joined file above
  std::string tekst = czytaj("g2.csv");
  std::size_t koniec = tekst.find('\n', tekst.find('\n') + 1);
  std::ofstream(g2, std::ios::binary)
      << tekst.substr(0, koniec - 1) + "7" + tekst.substr(koniec);
  Opcje o = polacz;
  o.insert(o.end(),
           {"--polacz-godziny", g1, g2, "--godziny", sciezka("z.csv")});
  WynikProcesu w = uruchom(o);
  EXPECT_EQ(w.status, 2);
  EXPECT_NE(w.bledy.find("g2.csv' nie zgadza sie z suma kontrolna"),
            std::string::npos)
      << w.bledy;
  std::filesystem::remove(g2 + ".sha256");
  w = uruchom(o);
  EXPECT_EQ(w.status, 2);
  EXPECT_NE(w.bledy.find("nie ma sumy kontrolnej"), std::string::npos)
      << w.bledy;
  EXPECT_TRUE(czytaj("z.csv").empty());
}

// A resume makes the kept rows' runs again for their hours only: its file
// is the whole run's, byte for byte.
TEST_F(GodzinyEksperymentuTest, AResumeGivesTheWholeRunsHours) {
  WynikProcesu caly = uruchom(zDniem(
      {"--csv", sciezka("cale.csv"), "--godziny", sciezka("cale_g.csv")}));
  ASSERT_EQ(caly.status, 0) << caly.bledy;
  std::string cale = czytaj("cale.csv");
  std::size_t koniec = 0;
  for (int i = 0; i < 15; ++i) koniec = cale.find('\n', koniec) + 1;
  std::string zachowane = cale.substr(0, koniec);
  std::ofstream(sciezka("w.csv.przerwany"), std::ios::binary) << zachowane;
  std::ofstream(sciezka("w.csv.przerwany.sha256"))
      << sha256(zachowane) << "  w.csv.przerwany\n";
  WynikProcesu w = uruchom(zDniem(
      {"--wznow", "--csv", sciezka("w.csv"), "--godziny", sciezka("w_g.csv")}));
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(czytaj("w.csv"), cale);
  EXPECT_EQ(czytaj("w_g.csv"), czytaj("cale_g.csv"));
  // 7 run numbers kept at 2 points each.
  EXPECT_NE(w.bledy.find("14 przebiegow powtorzono"), std::string::npos)
      << w.bledy;
}

// The studies that choose their runs as they go give each point's hours of
// the runs it got (here one point of the precision and two of the best
// get more than the others): the points and run numbers of the rows of
// --csv, each with its day of hours.
TEST_F(GodzinyEksperymentuTest, StudiesGiveTheHoursOfTheRunsEachPointGot) {
  const Opcje BADANIA[] = {
      {"--dokladnosc", "0.05", "--miara", "suma_czekania", "--maks-przebiegow",
       "200"},
      {"--cel", "katastrofy<0.5", "-n", "100", "--maks-przebiegow", "400"},
      {"--najlepszy", "min:suma_czekania", "--strefa", "50",
       "--przebiegi-wstepne", "12", "--maks-przebiegow", "60"},
  };
  for (const Opcje& badanie : BADANIA) {
    SCOPED_TRACE(badanie.front());
    Opcje o = zDniem(badanie);
    // Each study's own first batch.
    auto przebiegi = std::find(o.begin(), o.end(), "-n");
    o.erase(przebiegi, przebiegi + 2);
    o.insert(o.end(), {"--przeglad", "bramy=1,3", "--csv", sciezka("w.csv"),
                       "--godziny", sciezka("g.csv")});
    WynikProcesu w = uruchom(o);
    ASSERT_EQ(w.status, 0) << w.bledy;
    std::multiset<std::pair<std::string, std::string>> wCsv, zGodzin;
    std::map<std::pair<std::string, std::string>, int> godzin;
    for (const Wiersz& r : wiersze("w.csv"))
      wCsv.insert({r.at("punkt"), r.at("numer")});
    for (const Wiersz& g : wiersze("g.csv"))
      if (godzin[{g.at("punkt"), g.at("numer")}]++ == 0)
        zGodzin.insert({g.at("punkt"), g.at("numer")});
    EXPECT_EQ(zGodzin, wCsv);
    for (const auto& [klucz, n] : godzin) EXPECT_GE(n, 18) << klucz.first;
    std::set<std::string> punkty;
    for (const auto& [punkt, numer] : wCsv) punkty.insert(punkt);
    EXPECT_EQ(punkty.size(), 4u);
  }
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
