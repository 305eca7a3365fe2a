// The built program, run as a user runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <lotnisko/przebieg.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/opcje.h"
#include "statystyka/przedzial_kwantyla.h"
#include "terminal_testu.h"
#include "test_w_katalogu.h"
#include "wspolne/liczby.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/proces.h"
#include "wystapienia.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

class ProgramTest : public TestWKatalogu {
 protected:
  ProgramTest() : TestWKatalogu("eksperyment_test") {}

  // A gnuplot of the test's own, in katalog/bin, running this shell script.
  void gnuplot(const std::string& skrypt) const {
    fs::create_directories(katalog / "bin");
    std::ofstream(katalog / "bin/gnuplot") << "#!/bin/sh\n" << skrypt;
    fs::permissions(katalog / "bin/gnuplot", fs::perms(0755));
  }

  static WynikProcesu uruchom(std::vector<std::string> argumenty) {
    argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
    return uruchomProces(argumenty, "");
  }
};

// The report without what may differ between two runs of one experiment.
std::string bezPolecenia(const std::string& tekst) {
  auto json = nlohmann::ordered_json::parse(tekst);
  for (const char* klucz : {"polecenie", "wersja", "watki"})
    json["manifest"].erase(klucz);
  return json.dump(2);
}

// The summaries start after the manifest: they must match byte for byte.
std::string podsumowania(const std::string& tekst) {
  return tekst.substr(tekst.find("\n  \"miary\": ["));
}

// The table printed on standard output, without its first line.
std::string tabela(const std::string& wyjscie) {
  return wyjscie.substr(wyjscie.find("\n\n"));
}

TEST_F(ProgramTest, SameOptionsGiveIdenticalFilesOnAnyThreadCount) {
  std::vector<std::string> opcje = {
      "-n",           "40", "-b", "123", "--przeglad", "na-godzine=6,10",
      "--bez-postepu"};
  std::vector<WynikProcesu> wyniki;
  for (const char* watki : {"1", "3", "200"}) {
    std::vector<std::string> a = opcje;
    a.insert(a.end(),
             {"-j", watki, "--csv", sciezka(std::string(watki) + ".csv"),
              "--json", sciezka(std::string(watki) + ".json")});
    wyniki.push_back(uruchom(a));
    ASSERT_EQ(wyniki.back().status, 0) << wyniki.back().bledy;
  }
  std::string csv = czytaj("1.csv");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 * 40);
  for (const char* watki : {"3", "200"}) {
    std::string inne = watki;
    EXPECT_EQ(csv, czytaj(inne + ".csv"));
    EXPECT_EQ(bezPolecenia(czytaj("1.json")),
              bezPolecenia(czytaj(inne + ".json")));
    EXPECT_EQ(podsumowania(czytaj("1.json")),
              podsumowania(czytaj(inne + ".json")));
  }
  EXPECT_EQ(tabela(wyniki[0].wyjscie), tabela(wyniki[1].wyjscie));
  EXPECT_EQ(tabela(wyniki[0].wyjscie), tabela(wyniki[2].wyjscie));
}

// Without -j the threads are the processors the program may use, as
// taskset leaves them, and never more than the runs of all points; the
// manifest says so.
TEST_F(ProgramTest, DefaultThreadsAreTheProcessorsAllowedAndAtMostTheRuns) {
  if (std::getenv("SLURM_CPUS_PER_TASK") != nullptr)
    GTEST_SKIP() << "inside a Slurm task its CPUs count";
  auto watki = [&](const char* przebiegi, std::vector<std::string> inne = {}) {
    inne.insert(inne.end(), {"-n", przebiegi, "-b", "1", "--bez-postepu",
                             "--json", sciezka("r.json")});
    WynikProcesu w = uruchom(inne);
    EXPECT_EQ(w.status, 0) << w.bledy;
    return nlohmann::json::parse(czytaj("r.json"))["manifest"]["watki"]
        .get<unsigned>();
  };
  cpu_set_t przed;
  ASSERT_EQ(sched_getaffinity(0, sizeof przed, &przed), 0);
  EXPECT_EQ(watki("1"), 1u);
  if (CPU_COUNT(&przed) >= 2) {
    EXPECT_EQ(watki("2"), 2u);
    // The runs of every point count.
    EXPECT_EQ(watki("1", {"--przeglad", "pasy=2,3"}), 2u);
  }
  std::size_t pierwszy = 0;
  while (!CPU_ISSET(pierwszy, &przed)) ++pierwszy;
  cpu_set_t jeden;
  CPU_ZERO(&jeden);
  CPU_SET(pierwszy, &jeden);
  ASSERT_EQ(sched_setaffinity(0, sizeof jeden, &jeden), 0);
  unsigned zJednym = watki("20");
  ASSERT_EQ(sched_setaffinity(0, sizeof przed, &przed), 0);
  EXPECT_EQ(zJednym, 1u);
}

// One version everywhere: --version, the first line printed and the
// manifest name the number set in CMake, the commit and the build type.
TEST_F(ProgramTest, VersionNamesTheNumberTheCommitAndTheBuildType) {
  const std::string commit = COMMIT_PROJEKTU;
  const std::string wersja =
      WERSJA_PROJEKTU + (commit.empty() ? "" : " (" + commit + ")");
  WynikProcesu v = uruchom({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.wyjscie, "lotnisko-eksperyment " + wersja + "\n");

  WynikProcesu r = uruchom(
      {"-n", "2", "-b", "1", "--bez-postepu", "--json", sciezka("r.json")});
  ASSERT_EQ(r.status, 0) << r.bledy;
  EXPECT_EQ(r.wyjscie.substr(0, r.wyjscie.find(':')),
            "lotnisko-eksperyment " + wersja);
  auto manifest = nlohmann::json::parse(czytaj("r.json"))["manifest"];
  EXPECT_EQ(manifest["wersja"], WERSJA_PROJEKTU);
  EXPECT_EQ(manifest["commit"],
            commit.empty() ? nlohmann::json(nullptr) : nlohmann::json(commit));
  EXPECT_EQ(manifest["kompilacja"], RODZAJ_KOMPILACJI);
}

// A sweep, and a 2 x 3 design whose first factor is not in ascending order.
TEST_F(ProgramTest, SlicesMergedEqualOneWholeRun) {
  const std::vector<std::string> plany[] = {
      {"--przeglad", "pasy=1,2"},
      {"--przeglad", "pasy=2,1", "--przeglad", "na-godzine=4:6:1"},
  };
  for (const std::vector<std::string>& plan : plany) {
    fs::remove_all(katalog / "p");
    fs::create_directory(katalog / "p");
    std::vector<std::string> opcje = {"-n", "31", "-b", "9", "--bez-postepu"};
    opcje.insert(opcje.end(), plan.begin(), plan.end());
    std::vector<std::string> cale = opcje;
    cale.insert(cale.end(), {"--csv", sciezka("p/cale.csv"), "--json",
                             sciezka("p/cale.json")});
    WynikProcesu wynikCaly = uruchom(cale);
    ASSERT_EQ(wynikCaly.status, 0) << wynikCaly.bledy;
    for (const char* i : {"1", "2", "3"}) {
      std::vector<std::string> a = opcje;
      a.insert(a.end(), {"-j", i, "--czesc", std::string(i) + "/3", "--csv",
                         sciezka("p/" + std::string(i) + ".csv")});
      WynikProcesu w = uruchom(a);
      ASSERT_EQ(w.status, 0) << w.bledy;
    }
    WynikProcesu polaczony = uruchom(
        {"--polacz", sciezka("p/3.csv"), sciezka("p/1.csv"), sciezka("p/2.csv"),
         "--csv", sciezka("p/razem.csv"), "--json", sciezka("p/razem.json")});
    ASSERT_EQ(polaczony.status, 0) << polaczony.bledy;
    EXPECT_EQ(czytaj("p/razem.csv"), czytaj("p/cale.csv")) << plan.back();
    EXPECT_EQ(bezPolecenia(czytaj("p/razem.json")),
              bezPolecenia(czytaj("p/cale.json")))
        << plan.back();
    EXPECT_EQ(podsumowania(czytaj("p/razem.json")),
              podsumowania(czytaj("p/cale.json")))
        << plan.back();
    EXPECT_EQ(tabela(polaczony.wyjscie), tabela(wynikCaly.wyjscie))
        << plan.back();
  }
}

std::vector<std::string> pola(const std::string& linia) {
  std::vector<std::string> p;
  std::istringstream s(linia);
  for (std::string pole; std::getline(s, pole, ',');) p.push_back(pole);
  return p;
}

// A CSV file as rows of fields, the header first.
std::vector<std::vector<std::string>> wierszeCsv(const std::string& tekst) {
  std::vector<std::vector<std::string>> w;
  std::istringstream s(tekst);
  for (std::string linia; std::getline(s, linia);) w.push_back(pola(linia));
  return w;
}

std::size_t kolumna(const std::vector<std::string>& naglowek,
                    const std::string& nazwa) {
  return static_cast<std::size_t>(
      std::find(naglowek.begin(), naglowek.end(), nazwa) - naglowek.begin());
}

// Writes `tekst` as a file of the test; with `skrot`, also its digest
// beside it, as a forger who knows the format would.
void zapiszPlik(const fs::path& plik, const std::string& tekst, bool skrot) {
  std::ofstream(plik, std::ios::binary) << tekst;
  if (skrot)
    std::ofstream(plik.string() + ".sha256")
        << sha256(tekst) << "  " << plik.filename().string() << "\n";
}

// The CSV file has a digest beside it that sha256sum -c takes; --polacz
// refuses a file that does not match it, rows that cannot be and a file
// without one, unless told to read it anyway (then it warns).
TEST_F(ProgramTest, MergeChecksTheDigestBesideEachCsv) {
  WynikProcesu w = uruchom({"-n", "4", "-b", "1", "--csv", sciezka("a.csv")});
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::string csv = czytaj("a.csv");
  EXPECT_EQ(czytaj("a.csv.sha256"), sha256(csv) + "  a.csv\n");
  std::string zmieniony = csv;
  zmieniony[zmieniony.find('\n') + 1] = '3';  // pasy 2 -> 3
  std::vector<std::vector<std::string>> wiersze = wierszeCsv(csv);
  wiersze[1][kolumna(wiersze[0], "starty")] = "99999";
  std::string podrobiony = csv.substr(0, csv.find('\n') + 1);
  for (std::size_t i = 1; i < wiersze.size(); ++i) {
    for (std::size_t k = 0; k < wiersze[i].size(); ++k)
      podrobiony += (k == 0 ? "" : ",") + wiersze[i][k];
    podrobiony += "\n";
  }
  struct Przypadek {
    std::string tekst;
    int skrot;  // 0 none, 1 the file's own, 2 the original file's
    int status;
    std::string bledy;
    bool bezSumy = false;  // --bez-sumy-kontrolnej
  };
  const Przypadek przypadki[] = {
      {csv, 1, 0, ""},
      {zmieniony, 2, 2, "'" + sciezka("b.csv") + "' nie zgadza sie z suma"},
      {csv, 0, 2,
       "opcja --polacz: '" + sciezka("b.csv") + "' nie ma sumy kontrolnej '" +
           sciezka("b.csv.sha256") +
           "', wiec nic nie swiadczy, ze jego wiersze sa niezmienione; aby "
           "wczytac go mimo to, podaj --bez-sumy-kontrolnej\n"},
      {csv, 0, 0, "uwaga: '" + sciezka("b.csv") + "' nie ma sumy kontrolnej",
       true},
      {zmieniony, 0, 2, "punkt 1 ma inne ustawienia", true},
      {podrobiony, 1, 2, ":2: niemozliwy wiersz: nie zachodzi starty <="},
  };
  for (const Przypadek& p : przypadki) {
    fs::remove(katalog / "b.csv.sha256");
    zapiszPlik(katalog / "b.csv", p.skrot == 2 ? csv : p.tekst, p.skrot != 0);
    if (p.skrot == 2) zapiszPlik(katalog / "b.csv", p.tekst, false);
    std::vector<std::string> a = {"--polacz", sciezka("b.csv")};
    if (p.bezSumy) a.push_back("--bez-sumy-kontrolnej");
    WynikProcesu m = uruchom(a);
    EXPECT_EQ(m.status, p.status) << m.bledy;
    EXPECT_NE(m.bledy.find(p.bledy), std::string::npos) << m.bledy;
    if (p.bledy.empty()) {
      EXPECT_EQ(m.bledy, "");
    }
  }
  // A changed digest is as wrong as a changed file.
  zapiszPlik(katalog / "b.csv", csv, true);
  std::string skrot = czytaj("b.csv.sha256");
  skrot[0] = skrot[0] == '0' ? '1' : '0';
  std::ofstream(katalog / "b.csv.sha256") << skrot;
  EXPECT_EQ(uruchom({"--polacz", sciezka("b.csv")}).status, 2);
}

// Every combination, the last factor fastest, each with the run numbers of
// the experiment; a point's runs are the runs of that set-up alone.
TEST_F(ProgramTest, DesignOfTwoFactorsGivesEveryCombinationInOrder) {
  WynikProcesu w =
      uruchom({"-n", "4", "-b", "11", "--przeglad", "pasy=2,1", "--przeglad",
               "na-godzine=4:6:1", "--csv", sciezka("plan.csv"), "--json",
               sciezka("plan.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  WynikProcesu jeden =
      uruchom({"-n", "4", "-b", "11", "--pasy", "1", "--na-godzine", "5",
               "--csv", sciezka("jeden.csv"), "--bez-postepu"});
  ASSERT_EQ(jeden.status, 0) << jeden.bledy;
  auto plan = wierszeCsv(czytaj("plan.csv"));
  auto punkt = wierszeCsv(czytaj("jeden.csv"));
  ASSERT_EQ(plan.size(), 1u + 6 * 4);
  const std::vector<std::string>& n = plan[0];
  std::size_t pasy = kolumna(n, "pasy"), na = kolumna(n, "na_godzine"),
              numer = kolumna(n, "numer");
  ASSERT_LT(numer + 1, n.size());
  const std::pair<const char*, const char*> oczekiwane[] = {
      {"2", "4"}, {"2", "5"}, {"2", "6"}, {"1", "4"}, {"1", "5"}, {"1", "6"}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NE(w.wyjscie.find("punkt " + std::to_string(i + 1) +
                             "/6: pasy = " + oczekiwane[i].first +
                             ", na-godzine = " + oczekiwane[i].second + " ("),
              std::string::npos)
        << i << w.wyjscie;
    for (std::size_t r = 0; r < 4; ++r) {
      // Rows come by run number, the six points of each in turn.
      const std::vector<std::string>& wiersz = plan[1 + r * 6 + i];
      EXPECT_EQ(wiersz[pasy], oczekiwane[i].first) << i;
      EXPECT_EQ(wiersz[na], oczekiwane[i].second) << i;
      EXPECT_EQ(wiersz[numer], std::to_string(11 + r)) << i;
      // The figures of a point's runs are those of its set-up alone.
      auto od = static_cast<std::ptrdiff_t>(numer);
      if (i == 4) {
        EXPECT_TRUE(std::equal(wiersz.begin() + od, wiersz.end(),
                               punkt[1 + r].begin() + od, punkt[1 + r].end()))
            << r;
      }
    }
  }
  auto json = nlohmann::json::parse(czytaj("plan.json"));
  EXPECT_EQ(json["manifest"]["czynniki"],
            nlohmann::json::parse(
                R"([{"ustawienie": "pasy", "jednostka": "pasy",
                     "wartosci": [2, 1]},
                    {"ustawienie": "na_godzine", "jednostka": "1/h",
                     "wartosci": [4.0, 5.0, 6.0]}])"));
  EXPECT_FALSE(json["manifest"]["parametry"].contains("pasy"));
  ASSERT_EQ(json["punkty"].size(), 6u);
  EXPECT_EQ(json["punkty"][4]["czynniki"],
            nlohmann::json::parse(R"({"pasy": 1, "na_godzine": 5.0})"));
}

// Slices of two designs never make one: the same factors with other values
// or in another order, or another number of factors.
TEST_F(ProgramTest, MergeRefusesSlicesOfDifferentDesigns) {
  struct Czesc {
    std::vector<std::string> przeglady;
    const char* czesc;
    const char* plik;
  };
  const Czesc czesci[] = {
      {{"pasy=1,2", "na-godzine=4,5"}, "1/2", "a1.csv"},
      {{"pasy=1,2", "na-godzine=4,5"}, "2/2", "a2.csv"},
      {{"pasy=1,2", "na-godzine=4,6"}, "2/2", "inne-wartosci.csv"},
      {{"na-godzine=4,5", "pasy=1,2"}, "2/2", "inna-kolejnosc.csv"},
      {{"pasy=1,2", "na-godzine=4,5", "bramy=5,6"}, "2/2", "trzy.csv"},
  };
  for (const Czesc& c : czesci) {
    std::vector<std::string> a = {
        "-n",           "4",     "-b",    "1",
        "--czesc",      c.czesc, "--csv", sciezka(c.plik),
        "--bez-postepu"};
    for (const std::string& p : c.przeglady)
      a.insert(a.end(), {"--przeglad", p});
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
  }
  WynikProcesu dobry =
      uruchom({"--polacz", sciezka("a2.csv"), sciezka("a1.csv")});
  EXPECT_EQ(dobry.status, 0) << dobry.bledy;
  struct Przypadek {
    const char* plik;
    std::string powod;
  };
  const Przypadek przypadki[] = {
      // Rows come by run number: point 2's first is on line 3.
      {"inne-wartosci.csv", "punkt 2 ma inne ustawienia w " +
                                sciezka("a1.csv") + ":3 i w " +
                                sciezka("inne-wartosci.csv") + ":3"},
      {"inna-kolejnosc.csv", "punkt 2 ma inne ustawienia"},
      {"trzy.csv", "pliki z roznych eksperymentow"},
  };
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom({"--polacz", sciezka("a1.csv"), sciezka(p.plik),
                              "--csv", sciezka("razem.csv")});
    EXPECT_EQ(w.status, 2) << p.plik;
    EXPECT_NE(w.bledy.find(p.powod), std::string::npos) << w.bledy;
    EXPECT_FALSE(fs::exists(katalog / "razem.csv")) << p.plik;
  }
}

// The rows of a CSV file as columns by name, read the plain way; an empty
// cell (a run without the figure) is NaN.
std::map<std::string, std::vector<double>> kolumnyCsv(const std::string& csv) {
  std::istringstream s(csv);
  std::string linia, pole;
  std::getline(s, linia);
  std::vector<std::string> nazwy;
  for (std::istringstream n(linia); std::getline(n, pole, ',');)
    nazwy.push_back(pole);
  std::map<std::string, std::vector<double>> k;
  while (std::getline(s, linia)) {
    std::istringstream w(linia);
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
      if (!std::getline(w, pole, ',')) pole.clear();
      k[nazwy[i]].push_back(pole.empty() ? std::nan("") : std::stod(pole));
    }
  }
  return k;
}

double srednia(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v;
  return s / static_cast<double>(x.size());
}

double odchylenie(const std::vector<double>& x) {
  double m = srednia(x), s = 0;
  for (double v : x) s += (v - m) * (v - m);
  return std::sqrt(s / static_cast<double>(x.size() - 1));
}

// The level and the percentiles asked for reach the table and the report:
// the interval is mean -+ t s / sqrt(n) with t of a published table
// (t = 1.6766 at 90% and 49 degrees of freedom) and the percentiles those
// of the sorted figures of the CSV file.
TEST_F(ProgramTest, LevelAndPercentilesAsAsked) {
  WynikProcesu w = uruchom({"-n", "50", "-b", "3", "--ufnosc", "0.9",
                            "--kwantyle", "0.1,0.5", "--csv", sciezka("w.csv"),
                            "--json", sciezka("w.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  for (const char* naglowek : {"90% od", "90% do", "p10", "p50"})
    EXPECT_NE(w.wyjscie.find(naglowek), std::string::npos) << naglowek;
  EXPECT_EQ(w.wyjscie.find("95%"), std::string::npos);
  // A level next to 1 or a quantile next to 0 is named exactly.
  WynikProcesu d =
      uruchom({"-n", "5", "-b", "3", "--ufnosc", "0.9999999999999999",
               "--kwantyle", "1e-17,0.9995", "--bez-postepu"});
  ASSERT_EQ(d.status, 0) << d.bledy;
  for (const char* naglowek :
       {"99.99999999999999% od", " p0.000000000000001 ", " p99.95 "})
    EXPECT_NE(d.wyjscie.find(naglowek), std::string::npos) << d.wyjscie;
  EXPECT_EQ(d.wyjscie.find("100%"), std::string::npos) << d.wyjscie;
  auto json = nlohmann::json::parse(czytaj("w.json"));
  EXPECT_EQ(json["manifest"]["ufnosc"], 0.9);
  std::vector<double> x = kolumnyCsv(czytaj("w.csv"))["suma_czekania"];
  ASSERT_EQ(x.size(), 50u);
  const auto& m = json["punkty"][0]["miary"]["suma_czekania"];
  double pol = 1.6766 * odchylenie(x) / std::sqrt(50.0);
  EXPECT_NEAR(m["przedzial"][0].get<double>(), srednia(x) - pol, 1e-4 * pol);
  EXPECT_NEAR(m["przedzial"][1].get<double>(), srednia(x) + pol, 1e-4 * pol);
  std::sort(x.begin(), x.end());
  // A whole-valued figure: the 5th and the 25th of the 50 sorted runs,
  // values runs had.
  EXPECT_EQ(m["kwantyle"]["0.1"].get<double>(), x[4]);
  EXPECT_EQ(m["kwantyle"]["0.5"].get<double>(), x[24]);
  // Each interval between the runs at the ranks of the 90% level.
  for (double p : {0.1, 0.5}) {
    RangiKwantyla r = rangiKwantyla(50, p, 0.9);
    const auto& g = m["kwantyle_przedzialy"][tekstLiczby(p)];
    ASSERT_TRUE(r.dolna > 0 && r.gorna > 0) << p;
    EXPECT_EQ(g[0].get<double>(), x[r.dolna - 1]) << p;
    EXPECT_EQ(g[1].get<double>(), x[r.gorna - 1]) << p;
  }
  // Any other figure keeps the sorted values' interpolation: at 0.1
  // position 4.9.
  std::vector<double> y =
      kolumnyCsv(czytaj("w.csv"))["sredni_czas_oczekiwania"];
  std::sort(y.begin(), y.end());
  EXPECT_NEAR(
      json["punkty"][0]["miary"]["sredni_czas_oczekiwania"]["kwantyle"]["0.1"]
          .get<double>(),
      y[4] + 0.9 * (y[5] - y[4]), 1e-9 * y[5]);
}

// The figures of the summaries are shown where named, keyed in the JSON by
// their text, with the values the CSV's runs give; the CSV is the same as
// without them, and every figure has its percentiles' intervals beside its
// percentiles.
TEST_F(ProgramTest, SummaryFiguresAsNamedAndPercentileIntervals) {
  WynikProcesu w =
      uruchom({"-n", "60", "-b", "5", "--miara",
               "katastrofy,udzial(katastrofy>=6),czekanie_na_przylot,"
               "udzial(maks_czekania>=100)",
               "--csv", sciezka("w.csv"), "--json", sciezka("w.json"),
               "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  WynikProcesu bez = uruchom(
      {"-n", "60", "-b", "5", "--csv", sciezka("b.csv"), "--bez-postepu"});
  ASSERT_EQ(bez.status, 0) << bez.bledy;
  EXPECT_EQ(czytaj("w.csv"), czytaj("b.csv"));
  auto json = nlohmann::ordered_json::parse(czytaj("w.json"));
  const auto& m = json["punkty"][0]["miary"];
  std::vector<std::string> klucze;
  for (const auto& [klucz, v] : m.items()) klucze.push_back(klucz);
  EXPECT_EQ(klucze,
            (std::vector<std::string>{"katastrofy", "czekanie_na_przylot",
                                      "udzial(katastrofy>=6)",
                                      "udzial(maks_czekania>=100)"}));
  auto k = kolumnyCsv(czytaj("w.csv"));
  auto udzial = [&](const char* miara, double prog) {
    double ile = 0;
    for (double v : k[miara]) ile += v >= prog;
    return ile / static_cast<double>(k[miara].size());
  };
  EXPECT_DOUBLE_EQ(m["udzial(katastrofy>=6)"]["srednia"].get<double>(),
                   udzial("katastrofy", 6));
  EXPECT_DOUBLE_EQ(m["udzial(maks_czekania>=100)"]["srednia"].get<double>(),
                   udzial("maks_czekania", 100));
  double czekanie = 0, przyloty = 0;
  for (double v : k["suma_czekania"]) czekanie += v;
  for (double v : k["dodano_samolotow"]) przyloty += v;
  EXPECT_NEAR(m["czekanie_na_przylot"]["srednia"].get<double>(),
              czekanie / przyloty, 1e-12 * czekanie / przyloty);
  const auto& przedzial = m["czekanie_na_przylot"]["przedzial"];
  EXPECT_LT(przedzial[0].get<double>(), czekanie / przyloty);
  EXPECT_GT(przedzial[1].get<double>(), czekanie / przyloty);
  std::vector<std::string> opisane;
  for (const auto& o : json["miary"]) opisane.push_back(o["klucz"]);
  EXPECT_EQ(opisane, klucze);
  for (const auto& [klucz, v] : m.items()) {
    ASSERT_EQ(v["kwantyle_przedzialy"].size(), v["kwantyle"].size()) << klucz;
    for (const auto& [poziom, q] : v["kwantyle"].items()) {
      const auto& g = v["kwantyle_przedzialy"][poziom];
      ASSERT_EQ(g.size(), 2u) << klucz << " " << poziom;
      if (q.is_null()) continue;
      EXPECT_TRUE(g[0].is_null() || g[0].get<double>() <= q.get<double>());
      EXPECT_TRUE(g[1].is_null() || g[1].get<double>() >= q.get<double>());
    }
  }
  std::string t = tabela(w.wyjscie);
  for (const char* wiersz :
       {"\nczekanie_na_przylot ", "\nudzial(katastrofy>=6) ",
        "\nprzedzialy kwantyli 95%"})
    EXPECT_NE(t.find(wiersz), std::string::npos) << wiersz << t;
}

// The table and the JSON name the runs with the lowest and the highest
// value of the chosen figure, as the runs themselves give it.
TEST_F(ProgramTest, NamesTheRunsToReplay) {
  WynikProcesu w = uruchom({"-n", "30", "-b", "7", "--miara", "suma_czekania",
                            "--json", sciezka("w.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::uint32_t najmniej = 7, najwiecej = 7;
  std::vector<std::int64_t> x;
  for (std::uint32_t n = 7; n < 37; ++n)
    x.push_back(przebiegNumer(Parametry{}, n).sumaCzekania);
  for (std::uint32_t i = 0; i < x.size(); ++i) {
    if (x[i] < x[najmniej - 7]) najmniej = 7 + i;
    if (x[i] > x[najwiecej - 7]) najwiecej = 7 + i;
  }
  EXPECT_NE(
      w.wyjscie.find("suma_czekania: najmniej w przebiegu " +
                     std::to_string(najmniej) + ", najwiecej w przebiegu " +
                     std::to_string(najwiecej)),
      std::string::npos)
      << w.wyjscie;
  auto m = nlohmann::json::parse(czytaj("w.json"))["punkty"][0]["miary"];
  EXPECT_EQ(m["suma_czekania"]["przebieg_min"], najmniej);
  EXPECT_EQ(m["suma_czekania"]["przebieg_max"], najwiecej);
}

// "Does a third runway pay?": run n with three runways minus run n with two,
// from the CSV file, against the report; t = 2.0227 at 95% and 39 degrees
// of freedom. The baseline has no differences of its own.
TEST_F(ProgramTest, PairedDifferencesAgainstTheBaseline) {
  WynikProcesu w =
      uruchom({"-n", "40", "-b", "5", "--przeglad", "pasy=1,2,3", "--wzgledem",
               "pasy=2", "--csv", sciezka("w.csv"), "--json", sciezka("w.json"),
               "--wykres", sciezka("w.svg"), "--miara", "suma_czekania",
               "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  auto k = kolumnyCsv(czytaj("w.csv"));
  std::vector<double> d, dwa;
  for (std::size_t i = 0; i < k["pasy"].size(); ++i) {
    if (k["pasy"][i] != 2) continue;
    // Rows come by run number, the points of each in turn.
    ASSERT_EQ(k["pasy"][i + 1], 3);
    ASSERT_EQ(k["numer"][i + 1], k["numer"][i]);
    d.push_back(k["suma_czekania"][i + 1] - k["suma_czekania"][i]);
    dwa.push_back(k["suma_czekania"][i]);
  }
  ASSERT_EQ(d.size(), 40u);
  auto json = nlohmann::json::parse(czytaj("w.json"));
  EXPECT_EQ(json["manifest"]["wzgledem"], "pasy=2");
  EXPECT_TRUE(json["punkty"][1]["roznice"].is_null());
  EXPECT_TRUE(json["punkty"][1]["punkt_odniesienia"].get<bool>());
  const auto& r = json["punkty"][2]["roznice"]["suma_czekania"];
  double pol = 2.0227 * odchylenie(d) / std::sqrt(40.0);
  EXPECT_NEAR(r["srednia"].get<double>(), srednia(d), 1e-9 * srednia(dwa));
  EXPECT_NEAR(r["przedzial"][0].get<double>(), srednia(d) - pol, 1e-4 * pol);
  EXPECT_NEAR(r["przedzial"][1].get<double>(), srednia(d) + pol, 1e-4 * pol);
  EXPECT_NEAR(r["zmiana_wzgledna"].get<double>(), srednia(d) / srednia(dwa),
              1e-9);
  EXPECT_NE(w.wyjscie.find("roznica parami wzgledem pasy = 2"),
            std::string::npos);
  std::string svg = czytaj("w.svg");
  for (const char* tekst : {"roznica parami", "zero", "95% przedzial"})
    EXPECT_NE(svg.find(tekst), std::string::npos) << tekst;
}

// Arrivals so rare (0.01 an hour) that in some runs nobody held in the air
// before the time limit: those runs have no lowest fuel. Their CSV cell is
// empty, and the table, the JSON and the paired differences count only the
// runs with a value, as the CSV file read the plain way gives them; the
// table marks the figure and says of how many runs it is. Merged back, the
// file gives the same files and table.
TEST_F(ProgramTest, ARunWhereNobodyHeldHasNoLowestFuel) {
  struct Przypadek {
    std::vector<std::string> opcje;
    std::vector<std::string> wzgledem;  // given to the merge too
    const char* przypis;  // under the table, or none when every run has one
  };
  const Przypadek przypadki[] = {
      {{"-n", "4", "--na-godzine", "0.01", "--limit-czasu", "100"},
       {},
       "* minimalne_paliwo: wartosc ma 0 z 4 przebiegow"},
      {{"-n", "20", "--na-godzine", "0.01", "--przeglad",
        "limit-czasu=6000,12000"},
       {"--wzgledem", "limit-czasu=12000"},
       "(w pozostalych zaden samolot nie czekal w powietrzu)"},
      {{"-n", "20"}, {}, nullptr},
  };
  for (const Przypadek& c : przypadki) {
    std::vector<std::string> a = {"-b",           "1",
                                  "--miara",      "minimalne_paliwo",
                                  "--csv",        sciezka("w.csv"),
                                  "--json",       sciezka("w.json"),
                                  "--bez-postepu"};
    a.insert(a.end(), c.opcje.begin(), c.opcje.end());
    a.insert(a.end(), c.wzgledem.begin(), c.wzgledem.end());
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
    SCOPED_TRACE(c.opcje.back());
    auto k = kolumnyCsv(czytaj("w.csv"));
    auto json = nlohmann::json::parse(czytaj("w.json"));
    std::size_t punkty = json["punkty"].size();
    std::vector<std::vector<double>> x(punkty);
    for (std::size_t i = 0; i < k["punkt"].size(); ++i) {
      double v = k["minimalne_paliwo"][i];
      x[static_cast<std::size_t>(k["punkt"][i]) - 1].push_back(v);
      if (!std::isnan(v)) {
        EXPECT_LT(v, 120.0);
      }
    }
    for (std::size_t p = 0; p < punkty; ++p) {
      std::vector<double> z;
      for (double v : x[p])
        if (!std::isnan(v)) z.push_back(v);
      const auto& m = json["punkty"][p]["miary"]["minimalne_paliwo"];
      ASSERT_EQ(m["n"], z.size());
      EXPECT_EQ(json["punkty"][p]["miary"]["katastrofy"]["n"], x[p].size());
      if (z.empty()) {
        EXPECT_TRUE(m["srednia"].is_null() && m["max"].is_null()) << m;
        EXPECT_TRUE(m["przebieg_min"].is_null()) << m;
        continue;
      }
      EXPECT_NEAR(m["srednia"].get<double>(), srednia(z), 1e-9);
      EXPECT_EQ(m["min"], *std::min_element(z.begin(), z.end()));
      EXPECT_EQ(m["max"], *std::max_element(z.begin(), z.end()));
      std::size_t naj = m["przebieg_min"];
      EXPECT_EQ(x[p][naj - 1], m["min"].get<double>());
    }
    if (punkty == 2) {
      // Pairs of run n at 6000 minutes minus run n at 12000, both with a
      // value.
      std::vector<double> d;
      for (std::size_t i = 0; i < x[0].size(); ++i)
        if (!std::isnan(x[0][i] - x[1][i])) d.push_back(x[0][i] - x[1][i]);
      const auto& r = json["punkty"][0]["roznice"]["minimalne_paliwo"];
      ASSERT_EQ(r["n"], d.size());
      EXPECT_LT(d.size(), 20u);
      EXPECT_NEAR(r["srednia"].get<double>(), srednia(d), 1e-9);
    }
    EXPECT_EQ(w.wyjscie.find("minimalne_paliwo*") != std::string::npos,
              c.przypis != nullptr);
    if (c.przypis) {
      EXPECT_NE(w.wyjscie.find(c.przypis), std::string::npos) << w.wyjscie;
    }
    std::vector<std::string> polacz = {
        "--polacz", sciezka("w.csv"),  "--csv",   sciezka("r.csv"),
        "--json",   sciezka("r.json"), "--miara", "minimalne_paliwo"};
    polacz.insert(polacz.end(), c.wzgledem.begin(), c.wzgledem.end());
    WynikProcesu r = uruchom(polacz);
    ASSERT_EQ(r.status, 0) << r.bledy;
    EXPECT_EQ(czytaj("r.csv"), czytaj("w.csv"));
    EXPECT_EQ(podsumowania(czytaj("r.json")), podsumowania(czytaj("w.json")));
    EXPECT_EQ(tabela(r.wyjscie), tabela(w.wyjscie));
  }
}

// Batches end at run counts that depend on the figures alone: one thread and
// two stop at the same count and give the same files, and each point's
// interval is as narrow as asked.
TEST_F(ProgramTest, PrecisionStopsAtTheSameRunCountOnAnyThreadCount) {
  std::vector<std::string> opcje = {
      "-b",           "11",   "--przeglad",        "pasy=2,3",
      "--dokladnosc", "0.03", "--miara",           "suma_czekania",
      "--ufnosc",     "0.9",  "--maks-przebiegow", "5000",
      "--bez-postepu"};
  std::vector<nlohmann::json> raporty;
  for (const char* watki : {"1", "2"}) {
    std::vector<std::string> a = opcje;
    a.insert(a.end(),
             {"-j", watki, "--csv", sciezka(std::string(watki) + ".csv"),
              "--json", sciezka(std::string(watki) + ".json")});
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_NE(w.wyjscie.find("dokladnosc: osiagnieta"), std::string::npos);
    raporty.push_back(
        nlohmann::json::parse(czytaj(std::string(watki) + ".json")));
  }
  EXPECT_EQ(czytaj("1.csv"), czytaj("2.csv"));
  EXPECT_EQ(bezPolecenia(czytaj("1.json")), bezPolecenia(czytaj("2.json")));
  for (const auto& punkt : raporty[0]["punkty"]) {
    std::size_t n = punkt["przebiegi"];
    EXPECT_GT(n, 100u);  // more than the first batch
    EXPECT_LT(n, 5000u);
    EXPECT_TRUE(punkt["dokladnosc_osiagnieta"].get<bool>());
    const auto& m = punkt["miary"]["suma_czekania"];
    double pol =
        (m["przedzial"][1].get<double>() - m["przedzial"][0].get<double>()) / 2;
    EXPECT_LE(pol, 0.03 * m["srednia"].get<double>());
  }
  const auto& d = raporty[0]["manifest"]["dokladnosc"];
  EXPECT_EQ(d["miara"], "suma_czekania");
  EXPECT_EQ(d["punkty"][1]["przebiegi"], raporty[0]["punkty"][1]["przebiegi"]);
}

// Rows of runs until a precision are written before anybody knows how many
// runs each point takes: they say 0 runs, and a merge refuses them with the
// reason rather than as a file with runs missing. Resumed, the same rows
// are taken back.
TEST_F(ProgramTest, RunsUntilAPrecisionSayZeroRunsAndAreNotMerged) {
  WynikProcesu w =
      uruchom({"-b", "2", "--przeglad", "pasy=2,3", "--dokladnosc", "0.05",
               "--miara", "suma_czekania", "--maks-przebiegow", "400", "--csv",
               sciezka("d.csv"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  auto k = kolumnyCsv(czytaj("d.csv"));
  ASSERT_FALSE(k["przebiegi"].empty());
  for (double n : k["przebiegi"]) EXPECT_EQ(n, 0.0);
  WynikProcesu r =
      uruchom({"--polacz", sciezka("d.csv"), "--json", sciezka("r.json")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.bledy,
            "lotnisko-eksperyment: opcja --polacz: " + sciezka("d.csv") +
                ":2: wiersz eksperymentu az do dokladnosci "
                "(--dokladnosc; przebiegi 0) albo do wyboru najlepszego "
                "(--najlepszy bez --czesc): kazdy punkt ma tyle "
                "przebiegow, ile potrzebowal, a wiersze nie mowia "
                "ile, wiec takiego pliku nie mozna laczyc ani "
                "podsumowac ponownie (jego podsumowania sa w tabeli "
                "i w pliku --json)\n");
  EXPECT_FALSE(fs::exists(katalog / "r.json"));
}

// An experiment whose summaries could not fit is refused before any run,
// with the size it would need (26 figures of 8 bytes a run), and leaves
// no file.
TEST_F(ProgramTest, ExperimentTooBigForMemoryIsRefusedAtOnce) {
  WynikProcesu w = uruchom({"-n", "4294967295", "-b", "1", "--csv",
                            sciezka("w.csv"), "--bez-postepu"});
  EXPECT_EQ(w.status, 2);
  EXPECT_NE(w.bledy.find("moze potrzebowac 893.4 GB pamieci"),
            std::string::npos)
      << w.bledy;
  EXPECT_TRUE(w.wyjscie.empty());
  EXPECT_TRUE(plikiW(katalog).empty());
}

// Every thread may hold a run as large as its time limit lets it grow
// (about 1.2 GB at 16e6 minutes): under a 1 GB address space not even one
// fits, and the experiment is refused; under 4 GB it runs on the threads
// that fit, says so, and its rows are those of one thread. More threads
// than the option allows are refused alike.
TEST_F(ProgramTest, ThreadsAreBoundedByTheirRunsMemoryAndByTheOption) {
  for (const char* watki : {"1025", "0"}) {
    WynikProcesu w = uruchom({"-n", "3", "-j", watki});
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.bledy, std::string("lotnisko-eksperyment: opcja --watki: zla "
                                   "wartosc '") +
                           watki + "': liczba watkow musi byc w [1, 1024]\n");
  }
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than that";
#endif
  auto wPamieci = [&](const char* kb, const char* watki, const char* csv) {
    return uruchomProces(
        {"/bin/sh", "-c", std::string("ulimit -v ") + kb + " && exec \"$@\"",
         "sh", PROGRAM_EKSPERYMENT, "-n", "30", "-b", "1", "-j", watki,
         "--limit-czasu", "16e6", "--bez-postepu", "--csv", sciezka(csv)},
        "");
  };
  WynikProcesu zaMalo = wPamieci("1000000", "1", "a.csv");
  EXPECT_EQ(zaMalo.status, 2) << zaMalo.bledy;
  EXPECT_NE(zaMalo.bledy.find("GB na kazdy watek (przebieg do limitu czasu)"),
            std::string::npos)
      << zaMalo.bledy;
  EXPECT_TRUE(plikiW(katalog).empty());
  WynikProcesu mniej = wPamieci("4000000", "8", "b.csv");
  ASSERT_EQ(mniej.status, 0) << mniej.bledy;
  // Three on a machine of 4 GB or more; fewer on a smaller one.
  EXPECT_EQ(mniej.bledy.rfind("lotnisko-eksperyment: liczba watkow ", 0), 0u)
      << mniej.bledy;
  EXPECT_NE(mniej.bledy.find(" zamiast 8: kazdy moze potrzebowac"),
            std::string::npos)
      << mniej.bledy;
  WynikProcesu jeden = wPamieci("unlimited", "1", "c.csv");
  ASSERT_EQ(jeden.status, 0) << jeden.bledy;
  EXPECT_EQ(czytaj("b.csv"), czytaj("c.csv"));
}

// Slices that are not one whole experiment: the first or the last missing,
// one made with another -n, another experiment whole, a file without the
// rows of one point of its sweep. Every refusal names a file.
TEST_F(ProgramTest, MergeRefusesSlicesThatAreNotOneWholeExperiment) {
  struct Czesc {
    std::vector<std::string> opcje;
    const char* plik;
  };
  const Czesc czesci[] = {
      {{"-n", "31", "--czesc", "1/3"}, "1.csv"},
      {{"-n", "31", "--czesc", "2/3"}, "2.csv"},
      {{"-n", "31", "--czesc", "3/3"}, "3.csv"},
      {{"-n", "30", "--czesc", "1/3"}, "inne-n.csv"},
      {{"-n", "31", "--na-godzine", "5"}, "inne.csv"},
      {{"-n", "31", "--pasy", "1"}, "pasy1.csv"},
      {{"-n", "3", "--przeglad", "pasy=1,2,3"}, "przeglad.csv"},
  };
  for (const Czesc& c : czesci) {
    std::vector<std::string> a = c.opcje;
    a.insert(a.end(), {"-b", "9", "--csv", sciezka(c.plik), "--bez-postepu"});
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
  }
  // The sweep's file without its last point: rows come by run number, the
  // points of each in turn, so every third row goes.
  std::istringstream przeglad(czytaj("przeglad.csv"));
  std::string uciety, linia;
  for (int i = 0; std::getline(przeglad, linia); ++i)
    if (i == 0 || i % 3 != 0) uciety += linia + '\n';
  zapiszPlik(katalog / "uciety.csv", uciety, true);
  struct Przypadek {
    std::vector<std::string> pliki;
    std::string powod;
  };
  const Przypadek przypadki[] = {
      {{"2.csv", "3.csv"},
       "brakuje przebiegow 9..18 punktu 1, przed " + sciezka("2.csv") + ":2"},
      {{"1.csv", "2.csv"},
       "brakuje przebiegow 29..39 punktu 1, po " + sciezka("2.csv") + ":11"},
      {{"inne-n.csv", "2.csv", "3.csv"},
       "pliki z roznych eksperymentow: " + sciezka("inne-n.csv") +
           ":2 (przebiegi 9..38, punkty 1) i " + sciezka("2.csv") +
           ":2 (przebiegi 9..39, punkty 1)"},
      {{"inne.csv", "pasy1.csv"},
       "punkt 1 ma inne ustawienia w " + sciezka("inne.csv") + ":2 i w " +
           sciezka("pasy1.csv") + ":2"},
      {{"uciety.csv"},
       "brakuje punktu 3 z 3 w plikach " + sciezka("uciety.csv")},
  };
  for (const Przypadek& p : przypadki) {
    std::vector<std::string> a = {"--csv", sciezka("razem.csv"), "--polacz"};
    for (const std::string& plik : p.pliki) a.push_back(sciezka(plik));
    WynikProcesu w = uruchom(a);
    EXPECT_EQ(w.status, 2) << p.powod;
    EXPECT_NE(w.bledy.find(p.powod), std::string::npos) << w.bledy;
    EXPECT_FALSE(fs::exists(katalog / "razem.csv")) << p.powod;
  }
}

TEST_F(ProgramTest, BadInputEndsWithOneLineStatus2AndNoFile) {
  fs::create_directory(katalog / "wejscie");
  fs::create_directory(katalog / "wyjscie");
  std::string wejscie = sciezka("wejscie/"), wyjscie = sciezka("wyjscie/");
  zapiszPlik(wejscie + "zly.csv", "a,b\n1,2\n", true);
  std::ofstream(wejscie + "zly.toml") << "pasy = 3\nwiatr = 1\n";
  std::ofstream(wejscie + "paliwo.toml") << "pasy = 3\npaliwo-od = 150\n";
  struct Przypadek {
    std::vector<std::string> argumenty;
    std::vector<std::string> wKomunikacie;
  };
  const Przypadek przypadki[] = {
      {{"--foo"}, {"'--foo'"}},
      {{"-n", "0"}, {"--przebiegi", "'0'"}},
      {{"-n", "12x"}, {"--przebiegi", "'12x'"}},
      {{"-n"}, {"--przebiegi", "brak wartosci"}},
      {{"-j", "0"}, {"--watki", "'0'"}},
      {{"--na-godzine", "-3"}, {"--na-godzine", "'-3'"}},
      {{"--na-godzine", "duzo"}, {"--na-godzine", "'duzo'"}},
      {{"--pasy", "0"}, {"--pasy", "'0'"}},
      {{"--kolowanie", "0"}, {"--kolowanie", "'0'", "czas kolowania"}},
      {{"--scenariusz", wejscie + "zly.toml"},
       {"--scenariusz", "zly.toml:2:", "nieznany klucz 'wiatr'"}},
      {{"--scenariusz", wejscie + "brak.toml"}, {"--scenariusz", "brak.toml"}},
      {{"--polacz", wejscie + "zly.csv", "--scenariusz", wejscie + "s.toml"},
       {"--scenariusz", "nie dotyczy --polacz"}},
      {{"--paliwo-od", "200"}, {"zle ustawienia", "paliwo od (200)"}},
      // An end of the range from the file names the file and its line.
      {{"--scenariusz", wejscie + "paliwo.toml", "--przeglad",
        "paliwo-do=100,300"},
       {"--scenariusz", "paliwo.toml:2:", "paliwo od (150)", "do (100)"}},
      // A sweep whose point does not agree with a value given.
      {{"--paliwo-od", "150", "--przeglad", "paliwo-do=100,200"},
       {"zakres paliwa jest pusty", "paliwo do (100)"}},
      {{"--przeglad", "na-godzine=4:14"}, {"--przeglad", "'na-godzine=4:14'"}},
      {{"--przeglad", "na-godzine=14:4:1"},
       {"--przeglad", "'na-godzine=14:4:1'"}},
      // A value swept twice, or swept and fixed: which one was meant?
      {{"--przeglad", "pasy=1,2", "--przeglad", "bramy=1,2", "--przeglad",
        "pasy=2,3"},
       {"--przeglad", "'pasy=2,3'", "pasy jest juz przegladane"}},
      {{"--przeglad", "na-godzine=4,5", "--na-godzine", "6"},
       {"--przeglad", "'na-godzine=4,5'", "juz dane opcja --na-godzine"}},
      // Plots draw at most two factors, and only factors of the design.
      {{"--przeglad", "pasy=1,2", "--przeglad", "bramy=1,2", "--przeglad",
        "miejsca=1,2", "--wykres", wyjscie + "w.svg"},
       {"--wykres", "3 czynniki", "najwyzej dwa", "--wykres-osie"}},
      {{"--przeglad", "pasy=1,2", "--wykres", wyjscie + "w.svg",
        "--wykres-osie", "bramy"},
       {"--wykres-osie", "'bramy' nie jest czynnikiem planu (sa: pasy)"}},
      {{"--przeglad", "pasy=1,2", "--przeglad", "bramy=1,2", "--wykres",
        wyjscie + "w.svg", "--wykres-osie", "pasy,pasy"},
       {"--wykres-osie", "dwa razy"}},
      {{"--przeglad", "pasy=1,2", "--wykres-osie", "pasy"},
       {"--wykres-osie", "potrzebuje opcji --wykres"}},
      {{"-b", "1", "--czesc", "4/3"}, {"--czesc", "'4/3'"}},
      {{"-b", "1", "--czesc", "1:3"}, {"--czesc", "'1:3'"}},
      {{"--czesc", "1/3"}, {"--czesc", "--baza"}},
      {{"--miara", "paliwo"}, {"--miara", "'paliwo'"}},
      {{"--wykres", wyjscie + "w.pdf"}, {"--wykres", "w.pdf"}},
      {{"--csv", "/brak-katalogu/w.csv"}, {"--csv", "/brak-katalogu/w.csv"}},
      {{"--json", sciezka("wyjscie")}, {"--json", "wyjscie'", "katalog"}},
      {{"--polacz", wejscie + "brak.csv"}, {"--polacz", "brak.csv"}},
      {{"--polacz", wejscie + "zly.csv"}, {"--polacz", "zly.csv", "naglowek"}},
      {{"--polacz", wejscie + "zly.csv", "-n", "5"},
       {"--przebiegi", "--polacz"}},
      {{"--polacz", wejscie}, {"--polacz", "to jest katalog"}},
      // A file name that is an option forgotten, and flags with values.
      {{"--csv", "--bez-postepu"}, {"--csv", "'--bez-postepu'"}},
      {{"--json", "-w.json"}, {"--json", "./-w.json"}},
      {{"--polacz=-w.csv"}, {"--polacz", "'-w.csv'"}},
      {{"--bez-postepu=nie"}, {"--bez-postepu", "nie przyjmuje wartosci"}},
      {{"--help=tak"}, {"--help", "nie przyjmuje wartosci"}},
      {{"--csv"}, {"--csv", "brak wartosci"}},
      {{"zbedny"}, {"nieoczekiwany argument 'zbedny'"}},
      // One value given twice: neither wins. An empty name is no file.
      {{"-n", "3", "-n", "2"}, {"--przebiegi podana 2 razy ('3', '2')"}},
      {{"--csv", wyjscie + "a.csv", "--csv", wyjscie + "b.csv"},
       {"--csv podana 2 razy"}},
      {{"--pasy", "2", "--pasy", "3"}, {"--pasy podana 2 razy"}},
      {{"--wykres", ""}, {"--wykres", "pusta nazwa pliku"}},
      {{"--polacz", ""}, {"--polacz", "pusta nazwa pliku"}},
      // Levels, percentiles, baseline and precision.
      {{"--ufnosc", "1"}, {"--ufnosc", "'1'", "(0, 1)"}},
      {{"--ufnosc", "0"}, {"--ufnosc", "'0'"}},
      {{"--ufnosc", "95%"}, {"--ufnosc", "'95%'"}},
      {{"--kwantyle", "0.5,1.5"}, {"--kwantyle", "'1.5'", "[0, 1]"}},
      {{"--kwantyle", "0.5,"}, {"--kwantyle", "''"}},
      // A column's name gives its level exactly, and each is one column.
      {{"--kwantyle", "1e-300"},
       {"--kwantyle", "'1e-300'", "najwyzej 17 cyfr po kropce"}},
      {{"--kwantyle", "0.5,0.9,0.50"},
       {"--kwantyle", "'0.5,0.9,0.50'", "kwantyl 0.50 podany dwa razy"}},
      {{"--przeglad", "pasy=1,2", "--wzgledem", ""},
       {"--wzgledem", "zla wartosc ''", "pusta"}},
      {{"--wzgledem", "pasy=2"}, {"--wzgledem", "nie ma czynnikow"}},
      {{"--przeglad", "pasy=1,2", "--wzgledem", "pasy=4"},
       {"lotnisko-eksperyment: opcja --wzgledem: zla wartosc 'pasy=4'",
        "nie ma w planie wartosci '4'"}},
      {{"--przeglad", "pasy=1,2", "--wzgledem", "bramy=4"},
       {"lotnisko-eksperyment: opcja --wzgledem:",
        "'bramy' nie jest czynnikiem"}},
      {{"--przeglad", "pasy=1,2", "--przeglad", "bramy=4,5", "--wzgledem",
        "pasy=1,pasy=2"},
       {"lotnisko-eksperyment: opcja --wzgledem:", "pasy podano dwa razy"}},
      // A decimal comma, and the figures of the table and the report.
      {{"--na-godzine", "8,4"}, {"--na-godzine", "'8,4'", "z kropka: 8.4"}},
      {{"--ufnosc", "0,9"}, {"--ufnosc", "'0,9'", "z kropka: 0.9"}},
      {{"--miara", "katastrofy,paliwo"},
       {"--miara", "nieznana miara 'paliwo'"}},
      {{"--miara", "udzial_z_katastrofa"},
       {"--miara", "nie moze byc pierwsza"}},
      // Standard output takes one file, and keeps no rows to go on from.
      {{"--csv", "-", "--json", "-"},
       {"--csv i --json", "standardowe wyjscie"}},
      {{"--csv", "-", "--wznow"}, {"--wznow", "--csv -"}},
      {{"--dokladnosc", "0"}, {"--dokladnosc", "'0'"}},
      {{"--dokladnosc", "0.1", "-n", "10"}, {"--przebiegi", "--dokladnosc"}},
      {{"--dokladnosc-bezwzgledna"}, {"--dokladnosc-bezwzgledna"}},
      {{"--maks-przebiegow", "10"}, {"--maks-przebiegow", "--dokladnosc"}},
      {{"--dokladnosc", "0.1", "-b", "1", "--czesc", "1/2"},
       {"--czesc", "--dokladnosc"}},
      // Two outputs in one file, however it is spelled.
      {{"--json", wyjscie + "./w.csv"}, {"--csv i --json", "ten sam plik"}},
      // An output where the CSV file's digest or kept rows go.
      {{"--json", wyjscie + "w.csv.przerwany"},
       {"--csv i --json", "w.csv.przerwany'", "zostawia obok swojego"}},
      {{"--json", wyjscie + "w.csv.sha256"},
       {"--csv i --json", "w.csv.sha256'", "zostawia obok swojego"}},
      {{"--json", wyjscie + "w.svg", "--wykres", wyjscie + "../wyjscie/w.svg"},
       {"--json i --wykres", "ten sam plik"}},
  };
  for (const Przypadek& p : przypadki) {
    // Both outputs, unless the case gives one itself.
    std::vector<std::string> a = {"--bez-postepu"};
    for (const char* opcja : {"--csv", "--json"})
      if (std::find(p.argumenty.begin(), p.argumenty.end(), opcja) ==
          p.argumenty.end())
        a.insert(a.end(), {opcja, wyjscie + "w." + (opcja + 2)});
    a.insert(a.end(), p.argumenty.begin(), p.argumenty.end());
    WynikProcesu w = uruchom(a);
    std::string opis = p.argumenty[0] + " " + w.bledy;
    EXPECT_EQ(w.status, 2) << opis;
    EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << opis;
    for (const std::string& s : p.wKomunikacie)
      EXPECT_NE(w.bledy.find(s), std::string::npos) << s << " not in: " << opis;
    EXPECT_TRUE(w.wyjscie.empty()) << opis;
    EXPECT_TRUE(plikiW(katalog / "wyjscie").empty()) << opis;
  }
}

// The printed set-up, read back, prints the same and runs the same runs as
// the options it came from; an option still overrides the file.
TEST_F(ProgramTest, AScenarioFileRunsAsTheOptionsItWasPrintedFrom) {
  const std::vector<std::string> opcje = {
      "--pasy", "3", "--na-godzine", "12.3", "--kolowanie", "2"};
  std::vector<std::string> a = opcje;
  a.push_back("--pokaz-scenariusz");
  WynikProcesu pokaz = uruchom(a);
  ASSERT_EQ(pokaz.status, 0) << pokaz.bledy;
  EXPECT_NE(pokaz.wyjscie.find("\nna-godzine = 12.3  #"), std::string::npos)
      << pokaz.wyjscie;
  std::ofstream(sciezka("s.toml")) << pokaz.wyjscie;
  WynikProcesu znowu =
      uruchom({"--scenariusz", sciezka("s.toml"), "--pokaz-scenariusz"});
  EXPECT_EQ(znowu.wyjscie, pokaz.wyjscie);

  const std::vector<std::string> przebiegi = {
      "-n", "4", "-b", "1", "-j", "1", "--bez-postepu", "--json"};
  a = przebiegi;
  a.push_back(sciezka("opcje.json"));
  a.insert(a.end(), opcje.begin(), opcje.end());
  ASSERT_EQ(uruchom(a).status, 0);
  a = przebiegi;
  a.insert(a.end(), {sciezka("plik.json"), "--scenariusz", sciezka("s.toml")});
  ASSERT_EQ(uruchom(a).status, 0);
  EXPECT_EQ(podsumowania(czytaj("plik.json")),
            podsumowania(czytaj("opcje.json")));

  WynikProcesu nadpisany = uruchom(
      {"--scenariusz", sciezka("s.toml"), "--pasy", "2", "--pokaz-scenariusz"});
  EXPECT_NE(nadpisany.wyjscie.find("\npasy = 2  #"), std::string::npos);
  EXPECT_NE(nadpisany.wyjscie.find("\nkolowanie = 2  #"), std::string::npos);
}

TEST_F(ProgramTest, MissingGnuplotIsAnErrorBeforeAnyRunAndLeavesNoFile) {
  WynikProcesu w = uruchomProces(
      {"env", "PATH=/brak-katalogu", PROGRAM_EKSPERYMENT, "-n", "3", "-b", "1",
       "--csv", sciezka("w.csv"), "--wykres", sciezka("w.svg")},
      "");
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.bledy.find("gnuplot"), std::string::npos) << w.bledy;
  EXPECT_TRUE(plikiW(katalog).empty());
}

// Every text is made before any file is written: a failing output (a
// gnuplot that fails or cannot start, a full disk for the report or the
// page), or an interrupt while gnuplot draws, leaves none of the files, but
// keeps the rows of every run and says how to go on; going on then makes
// the files.
TEST_F(ProgramTest, FailureOrInterruptAfterTheRunsKeepsTheRows) {
  fs::create_directory(katalog / "wyjscie");
  std::string wyjscie = sciezka("wyjscie/");
  const char* rysuje = "cat > /dev/null\nprintf '<svg></svg>'\n";
  struct Przypadek {
    const char* gnuplot;
    const char* przed;               // shell commands before the program
    std::vector<std::string> opcje;  // beside the CSV, the plot and a report
    int status;
    const char* komunikat;
  };
  const Przypadek przypadki[] = {
      {"echo 'linia 1: blad' >&2\nexit 1\n",
       "",
       {},
       1,
       "gnuplot nie narysowal wykresu: linia 1: blad; gotowe przebiegi 1..3 "
       "zachowano w"},
      {rysuje,
       "",
       {"--json=/dev/full"},
       1,
       "/dev/full: brak miejsca na dysku; gotowe przebiegi 1..3 zachowano w"},
      {rysuje,
       "",
       {"--strona", "/dev/full"},
       1,
       "/dev/full: brak miejsca na dysku; gotowe przebiegi 1..3 zachowano w"},
      // Too few open files for gnuplot's pipes: gnuplot is there. One
      // worker: under the sanitizers each thread's first type check opens
      // a pipe of its own, and a machine's worth of them at once would use
      // up the 8 before gnuplot.
      {rysuje,
       "ulimit -n 8 && ",
       {"-j", "1"},
       1,
       "nie mozna uruchomic programu gnuplot: za duzo otwartych plikow"},
      {"kill -INT $PPID\nprintf '<svg></svg>'\n",
       "",
       {},
       130,
       "przerwano; gotowe przebiegi 1..3 zachowano w"},
      // Ctrl-C reaches gnuplot too, and ends it: still an interrupt.
      {"kill -INT $PPID\nkill -INT $$\n", "", {}, 130, "przerwano"},
      // A gnuplot that goes on drawing is stopped at once.
      {"kill -INT $PPID\nexec sleep 20\n", "", {}, 130, "przerwano"},
      // A closed terminal is an interrupt too.
      {"kill -HUP $PPID\nexec sleep 20\n", "", {}, 130, "przerwano"},
  };
  const std::vector<std::string> opcje = {"-n",
                                          "3",
                                          "--bez-postepu",
                                          "--csv",
                                          wyjscie + "w.csv",
                                          "--wykres",
                                          wyjscie + "w.svg"};
  auto uruchomZ = [&](const std::string& przed,
                      const std::vector<std::string>& dalsze) {
    std::vector<std::string> a = {"sh",
                                  "-c",
                                  przed + "exec \"$0\" \"$@\"",
                                  "env",
                                  "PATH=" + sciezka("bin"),
                                  PROGRAM_EKSPERYMENT,
                                  "-b",
                                  "1"};
    a.insert(a.end(), opcje.begin(), opcje.end());
    a.insert(a.end(), dalsze.begin(), dalsze.end());
    if (std::ranges::none_of(dalsze, [](const std::string& o) {
          return o.starts_with("--json");
        }))
      a.push_back("--json=" + wyjscie + "w.json");
    return uruchomProces(a, "");
  };
  for (const Przypadek& p : przypadki) {
    gnuplot(p.gnuplot);
    WynikProcesu w = uruchomZ(p.przed, p.opcje);
    EXPECT_EQ(w.status, p.status) << p.gnuplot << w.bledy;
    EXPECT_NE(w.bledy.find(p.komunikat), std::string::npos) << w.bledy;
    EXPECT_EQ(w.bledy.find("zainstalowany"), std::string::npos) << w.bledy;
    EXPECT_NE(w.bledy.find("aby dokonczyc, uruchom to samo polecenie z opcja "
                           "--wznow"),
              std::string::npos)
        << w.bledy;
    EXPECT_EQ(
        plikiW(katalog / "wyjscie"),
        (std::vector<std::string>{"w.csv.przerwany", "w.csv.przerwany.sha256"}))
        << p.gnuplot;
    std::string zachowane = czytaj("wyjscie/w.csv.przerwany");
    EXPECT_EQ(std::count(zachowane.begin(), zachowane.end(), '\n'), 4);
    gnuplot(rysuje);
    WynikProcesu dalej = uruchomZ("", {"--wznow"});
    EXPECT_EQ(dalej.status, 0) << dalej.bledy;
    EXPECT_EQ(
        plikiW(katalog / "wyjscie"),
        (std::vector<std::string>{"w.csv", "w.csv.sha256", "w.json", "w.svg"}))
        << p.gnuplot;
    fs::remove_all(katalog / "wyjscie");
    fs::create_directory(katalog / "wyjscie");
  }
}

// Starts the program with its standard output on `wyjscie` (and its
// standard error on `bledy`, if given).
pid_t uruchomWTle(std::vector<std::string> argumenty, int wyjscie,
                  int bledy = -1) {
  argumenty.insert(argumenty.begin(), PROGRAM_EKSPERYMENT);
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, wyjscie, 1);
  if (bledy >= 0) posix_spawn_file_actions_adddup2(&akcje, bledy, 2);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&akcje);
  return pid;
}

// No file is on disk while the runs go: a kill that no handler sees leaves
// nothing behind, an interrupt at most the rows of the runs done.
TEST_F(ProgramTest, StoppedDuringTheRunsLeavesNoFile) {
  struct Przypadek {
    int sygnal;
    int status;  // -1: killed
  };
  const Przypadek przypadki[] = {{SIGINT, 130}, {SIGKILL, -1}};
  for (const Przypadek& p : przypadki) {
    int rura[2];
    ASSERT_EQ(pipe2(rura, O_CLOEXEC), 0);
    pid_t pid = uruchomWTle(
        {"-n", "200000", "-b", "1", "-j", "1", "--csv", sciezka("w.csv"),
         "--json", sciezka("w.json"), "--bez-postepu"},
        rura[1]);
    close(rura[1]);
    ASSERT_GT(pid, 0);
    // The first line comes once the paths are checked and the runs begin.
    char znak = 0;
    while (read(rura[0], &znak, 1) == 1 && znak != '\n') {
    }
    kill(pid, p.sygnal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(rura[0]);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, p.status);
    fs::remove(katalog / "w.csv.przerwany");
    fs::remove(katalog / "w.csv.przerwany.sha256");
    EXPECT_TRUE(plikiW(katalog).empty()) << p.sygnal;
  }
}

// Waits (up to a minute) until the file exists.
bool czekajNaPlik(const fs::path& plik) {
  for (int i = 0; i < 60000 && !fs::exists(plik); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return fs::exists(plik);
}

// Reads the child's standard output up to the end of its first line.
void czekajNaWiersz(int rura) {
  char znak = 0;
  while (read(rura, &znak, 1) == 1 && znak != '\n') {
  }
}

// A task of a job array keeps its rows as it goes: killed outright (a node
// powered off, Slurm's SIGKILL) it goes on from them with --wznow; stopped
// by SIGTERM there, it names a command that finishes it outside the array,
// on the login host; the slice is then byte for byte a whole run's.
TEST_F(ProgramTest, ATaskKilledOutrightGoesOnFromItsKeptRows) {
  std::vector<std::string> opcje = {
      "-n",    "100000",        "-b", "3", "-j", "2", "--bez-postepu",
      "--csv", sciezka("c.csv")};
  ASSERT_EQ(setenv("SLURM_ARRAY_TASK_ID", "2", 1), 0);
  std::vector<std::string> zadanie = opcje;
  zadanie.push_back("--czesc=slurm/2");
  int nic = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_t pid = uruchomWTle(zadanie, nic);
  close(nic);
  ASSERT_GT(pid, 0);
  bool jest = czekajNaPlik(katalog / "c.csv.przerwany.sha256");
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(jest);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the task ended before it was killed";
  std::string zachowane = czytaj("c.csv.przerwany");
  EXPECT_GT(std::count(zachowane.begin(), zachowane.end(), '\n'), 1000);

  int rura[2], bledy[2];
  ASSERT_EQ(pipe2(rura, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(bledy, O_CLOEXEC), 0);
  zadanie.push_back("--wznow");
  pid = uruchomWTle(zadanie, rura[1], bledy[1]);
  close(rura[1]);
  close(bledy[1]);
  ASSERT_GT(pid, 0);
  czekajNaWiersz(rura[0]);
  kill(pid, SIGTERM);
  std::string komunikat;
  char bufor[4096];
  for (ssize_t n; (n = read(bledy[0], bufor, sizeof bufor)) > 0;)
    komunikat.append(bufor, static_cast<std::size_t>(n));
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  close(rura[0]);
  close(bledy[0]);
  unsetenv("SLURM_ARRAY_TASK_ID");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << komunikat;
  std::string polecenie =
      komunikat.substr(komunikat.rfind("\n  ", komunikat.size() - 2) + 3);
  EXPECT_NE(polecenie.find("--czesc=2/2"), std::string::npos) << komunikat;
  WynikProcesu dalej = uruchomProces({"sh", "-c", polecenie}, "");
  ASSERT_EQ(dalej.status, 0) << polecenie << dalej.bledy;
  opcje.back() = sciezka("cala.csv");
  opcje.push_back("--czesc=2/2");
  ASSERT_EQ(uruchom(opcje).status, 0);
  EXPECT_EQ(czytaj("c.csv"), czytaj("cala.csv"));
  EXPECT_EQ(plikiW(katalog),
            (std::vector<std::string>{"c.csv", "c.csv.sha256", "cala.csv",
                                      "cala.csv.sha256"}));
}

// A second Ctrl-C while the runs under way get their moment ends the
// program at once, before any row is kept: it says so in one line, rather
// than leave the promise of the first interrupt unkept without a word.
// The first signal goes once the progress shows the runs have begun, the
// second once the program says runs are under way; a try whose interrupt
// came before any run started ends at once, and starts again.
TEST_F(ProgramTest, SecondInterruptSaysInOneLineThatNothingWasKept) {
  const std::string wToku =
      "lotnisko-eksperyment: przerwano; przebiegi w toku maja chwile na "
      "koniec (ponowne przerwanie konczy od razu, bez nich)\n";
  bool sprawdzone = false;
  for (int proba = 0; proba < 20 && !sprawdzone; ++proba) {
    int wyjscie[2];
    ASSERT_EQ(pipe2(wyjscie, O_CLOEXEC), 0);
    TerminalTestu terminal;
    ASSERT_TRUE(terminal.otworz());
    // Busy runs of millions of minutes take seconds each.
    pid_t pid = uruchomWTle({"-n", "100", "-b", "1", "-j", "2", "--startow",
                             "2147483647", "--limit-czasu", "16000000",
                             "--na-godzine", "60", "--csv", sciezka("w.csv")},
                            wyjscie[1], terminal.podrzedny);
    close(wyjscie[1]);
    terminal.zamknijPodrzedny();
    ASSERT_GT(pid, 0);
    std::string tekst;
    EXPECT_TRUE(terminal.czekajNaPostep(tekst, 0));
    kill(pid, SIGINT);
    sprawdzone = terminal.czytajAz(tekst, [&](const std::string& t) {
      return t.find(wToku) != std::string::npos;
    });
    if (sprawdzone) kill(pid, SIGINT);
    tekst += terminal.reszta();
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    close(wyjscie[0]);
    if (sprawdzone) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
      EXPECT_EQ(tekst.substr(tekst.find(wToku) + wToku.size()),
                "lotnisko-eksperyment: przerwano ponownie; nie zapisano "
                "plikow, gotowe przebiegi nie zostaly zachowane\n")
          << tekst;
    } else {
      EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 130) << tekst;
      fs::remove(katalog / "w.csv.przerwany");
      fs::remove(katalog / "w.csv.przerwany.sha256");
    }
    EXPECT_TRUE(plikiW(katalog).empty()) << tekst;
  }
  EXPECT_TRUE(sprawdzone);
}

// A thread the system will not start is an error like others, not a crash:
// with each thread's stack 1 GB of the 1.5 GB allowed, the second fails.
TEST_F(ProgramTest, AThreadThatCannotStartIsAnError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than that";
#endif
  WynikProcesu w = uruchomProces(
      {"sh", "-c",
       "ulimit -s 1000000 && ulimit -v 1500000 && exec \"$0\" \"$@\"",
       PROGRAM_EKSPERYMENT, "-n", "1", "-b", "1", "-j", "4", "--csv",
       sciezka("w.csv"), "--bez-postepu"},
      "");
  EXPECT_EQ(w.status, 1) << w.bledy;
  EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << w.bledy;
  EXPECT_TRUE(plikiW(katalog).empty());
}

// An output that is a link writes the file it names, and a replaced file
// keeps its permissions; a read-only file is refused and kept.
TEST_F(ProgramTest, OutputsFollowLinksKeepModesAndRefuseSpecialFiles) {
  fs::create_directory(katalog / "cel");
  for (const char* plik : {"cel/stary.csv", "tylko-odczyt.csv"})
    std::ofstream(katalog / plik) << "stary\n";
  fs::permissions(katalog / "cel/stary.csv", fs::perms(0640));
  fs::permissions(katalog / "tylko-odczyt.csv", fs::perms(0444));
  fs::create_symlink("cel/stary.csv", katalog / "link.csv");
  fs::create_symlink("cel/nowy.csv", katalog / "wiszacy.csv");
  struct Przypadek {
    const char* wyjscie;
    const char* plik;  // where the rows go; none: refused
    const char* powod = "";
  };
  const Przypadek przypadki[] = {
      {"link.csv", "cel/stary.csv"},
      {"wiszacy.csv", "cel/nowy.csv"},
      {"tylko-odczyt.csv", nullptr, "plik tylko do odczytu (tryb 0444)"},
  };
  for (const Przypadek& p : przypadki) {
    fs::file_type rodzaj = fs::symlink_status(katalog / p.wyjscie).type();
    fs::perms prawa =
        p.plik ? fs::status(katalog / p.plik).permissions() : fs::perms::none;
    WynikProcesu w = uruchom(
        {"-n", "2", "-b", "1", "--csv", sciezka(p.wyjscie), "--bez-postepu"});
    EXPECT_EQ(fs::symlink_status(katalog / p.wyjscie).type(), rodzaj)
        << p.wyjscie;
    if (p.plik == nullptr) {
      EXPECT_EQ(w.status, 2) << p.wyjscie;
      EXPECT_NE(w.bledy.find(p.powod), std::string::npos) << w.bledy;
      continue;
    }
    EXPECT_EQ(w.status, 0) << p.wyjscie << ": " << w.bledy;
    EXPECT_EQ(czytaj(p.plik).rfind("pasy,", 0), 0u) << p.wyjscie;
    if (prawa != fs::perms::unknown) {
      EXPECT_EQ(fs::status(katalog / p.plik).permissions(), prawa) << p.wyjscie;
    }
  }
  EXPECT_EQ(plikiW(katalog),
            (std::vector<std::string>{"cel", "link.csv", "tylko-odczyt.csv",
                                      "wiszacy.csv"}));
  EXPECT_EQ(plikiW(katalog / "cel"),
            (std::vector<std::string>{"nowy.csv", "nowy.csv.sha256",
                                      "stary.csv", "stary.csv.sha256"}));
  EXPECT_EQ(czytaj("tylko-odczyt.csv"), "stary\n");
}

// A FIFO, even behind a link, is written in place: a reader gets the rows
// and the FIFO stays a FIFO, with nothing kept beside it.
TEST_F(ProgramTest, AFifoGetsTheRowsInPlace) {
  ASSERT_EQ(mkfifo(sciezka("rura.csv").c_str(), 0600), 0);
  fs::create_symlink("rura.csv", katalog / "link-rury.csv");
  WynikProcesu w = uruchomProces(
      {"sh", "-c",
       "\"$0\" -n 2 -b 1 --csv \"$1\" --bez-postepu & cat \"$1\" > \"$2\"; "
       "wait $!",
       PROGRAM_EKSPERYMENT, sciezka("link-rury.csv"), sciezka("z-rury.csv")},
      "");
  EXPECT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(czytaj("z-rury.csv").rfind("pasy,", 0), 0u);
  EXPECT_EQ(fs::status(katalog / "rura.csv").type(), fs::file_type::fifo);
  EXPECT_EQ(plikiW(katalog), (std::vector<std::string>{
                                 "link-rury.csv", "rura.csv", "z-rury.csv"}));
}

// Standard output that cannot be written is a failure, for the help and
// the version too.
TEST_F(ProgramTest, StandardOutputOnAFullDiskIsAFailure) {
  const std::vector<std::string> przypadki[] = {
      {"--help"}, {"-V"}, {"-n", "1", "-b", "1", "--bez-postepu"}};
  for (const std::vector<std::string>& opcje : przypadki) {
    std::vector<std::string> a = {"sh", "-c", "exec \"$0\" \"$@\" > /dev/full",
                                  PROGRAM_EKSPERYMENT};
    a.insert(a.end(), opcje.begin(), opcje.end());
    WynikProcesu w = uruchomProces(a, "");
    EXPECT_EQ(w.status, 1) << opcje[0];
    EXPECT_EQ(w.bledy.rfind("lotnisko-eksperyment: nie mozna zapisac na "
                            "standardowe wyjscie",
                            0),
              0u)
        << w.bledy;
    EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << w.bledy;
  }
}

// The airport takes at most one arrival a minute: a rate above 60 an hour
// runs, with a warning that it gives 60.
TEST_F(ProgramTest, ArrivalRateAbove60AnHourIsWarnedOf) {
  struct Przypadek {
    std::vector<std::string> opcje;
    const char* ostrzezenie;  // "": none
  };
  const Przypadek przypadki[] = {
      {{"--na-godzine", "60"}, ""},
      {{"--na-godzine", "60.5"}, "uwaga: przyloty na godzine 60.5 to ponad 60"},
      {{"--przeglad", "na-godzine=30,90,120"}, "przyloty na godzine 90"},
  };
  for (const Przypadek& p : przypadki) {
    std::vector<std::string> a = {
        "-n", "1", "-b", "1", "--limit-czasu", "100", "--bez-postepu"};
    a.insert(a.end(), p.opcje.begin(), p.opcje.end());
    WynikProcesu w = uruchom(a);
    EXPECT_EQ(w.status, 0) << w.bledy;
    if (*p.ostrzezenie == '\0') {
      EXPECT_EQ(w.bledy, "");
      continue;
    }
    EXPECT_NE(w.bledy.find(p.ostrzezenie), std::string::npos) << w.bledy;
    EXPECT_EQ(std::count(w.bledy.begin(), w.bledy.end(), '\n'), 1) << w.bledy;
  }
}

// A file name that is not UTF-8 is a name like any other: the files are
// written, and the JSON manifest shows its stray bytes as U+FFFD.
TEST_F(ProgramTest, FileNamesThatAreNotUtf8AreWritten) {
  WynikProcesu w = uruchom({"-n", "2", "-b", "1", "--csv", sciezka("a\xff.csv"),
                            "--json", sciezka("r\xc3.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  auto json = nlohmann::json::parse(czytaj("r\xc3.json"));
  EXPECT_EQ(json["manifest"]["polecenie"][6], sciezka("a\xef\xbf\xbd.csv"));
  EXPECT_EQ(czytaj("a\xff.csv").rfind("pasy,", 0), 0u);
}

// gnuplot draws no plot without a point: a figure no run has gets an empty
// frame that says why, the histogram and the sweep alike; where some runs
// lack it the plot says of how many it is.
TEST_F(ProgramTest, PlotOfAFigureNoRunHasSaysSo) {
  struct Przypadek {
    std::vector<std::string> opcje;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {{"--limit-czasu", "100"},
       "brak wartosci: zaden samolot nie czekal w powietrzu"},
      {{"--przeglad", "limit-czasu=50,100"},
       "brak wartosci: zaden samolot nie czekal w powietrzu"},
      {{"--przeglad", "limit-czasu=100,6000"},
       "wartosc ma 0..5 z 8 przebiegow"},
  };
  for (const Przypadek& c : przypadki) {
    std::vector<std::string> a = {"-n",           "8",
                                  "-b",           "1",
                                  "--na-godzine", "0.01",
                                  "--miara",      "minimalne_paliwo",
                                  "--wykres",     sciezka("w.svg"),
                                  "--bez-postepu"};
    a.insert(a.end(), c.opcje.begin(), c.opcje.end());
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_NE(czytaj("w.svg").find(c.tekst), std::string::npos) << c.tekst;
  }
}

// The studies in --help are command lines the program takes, and together
// they show each option of a decision, the third runway among them.
TEST_F(ProgramTest, HelpExamplesAreCommandsTheProgramTakes) {
  WynikProcesu w = uruchom({"--help"});
  ASSERT_EQ(w.status, 0);
  // The file of named points an example reads.
  std::ofstream(sciezka("uklady.toml"))
      << "[[punkt]]\nnazwa = \"dzis\"\n[[punkt]]\nnazwa = \"b\"\npasy = 3\n";
  std::istringstream s(w.wyjscie);
  const std::string polecenie = "    lotnisko-eksperyment ";
  std::string przyklady;
  for (std::string linia; std::getline(s, linia);) {
    if (linia.rfind(polecenie, 0) != 0) continue;
    przyklady += linia + "\n";
    std::vector<std::string> slowa;
    std::istringstream l(linia);
    // The shell takes off the quotes around a word such as 'katastrofy<1'.
    for (std::string slowo; l >> slowo;)
      slowa.push_back(slowo == "uklady.toml" ? sciezka(slowo)
                      : slowo.size() > 1 && slowo.front() == '\'' &&
                              slowo.back() == '\''
                          ? slowo.substr(1, slowo.size() - 2)
                          : slowo);
    std::vector<const char*> argv;
    for (const std::string& slowo : slowa) argv.push_back(slowo.c_str());
    std::ostringstream wyjscie;
    EXPECT_NO_THROW(EXPECT_TRUE(
        czytajOpcje(static_cast<int>(argv.size()), argv.data(), wyjscie)))
        << linia;
  }
  EXPECT_NE(przyklady.find("--przeglad pasy=2,3 --wzgledem pasy=2"),
            std::string::npos)
      << przyklady;
  for (const char* opcja :
       {"--ufnosc", "--kwantyle", "--dokladnosc ", "--dokladnosc-bezwzgledna",
        "--maks-przebiegow", "--miara", "--czesc", "--polacz", "--cel"})
    EXPECT_NE(przyklady.find(opcja), std::string::npos) << opcja;
}

TEST_F(ProgramTest, SweepPlotIsAnSvgWithOnePointPerValue) {
  WynikProcesu w =
      uruchom({"-n", "20", "-b", "5", "--przeglad", "na-godzine=4:9:1",
               "--wykres", sciezka("w.svg"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::string svg = czytaj("w.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  // Point markers are drawn as uses of a defined symbol, moved into place.
  EXPECT_EQ(ile(svg, "xlink:href='#gpPt6' transform="), 6u);
  EXPECT_NE(svg.find("przyloty na godzine [1/h]"), std::string::npos);
  EXPECT_NE(svg.find("katastrofy [samoloty]"), std::string::npos);
}

TEST_F(ProgramTest, WithoutSweepThePlotIsAHistogramOfTheChosenFigure) {
  WynikProcesu w = uruchom({"-n", "20", "-b", "5", "--miara", "maks_czekania",
                            "--wykres", sciezka("h.svg"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::string svg = czytaj("h.svg");
  EXPECT_NE(svg.find("najdluzsze czekanie (prosto do bramy) [min]"),
            std::string::npos);
  EXPECT_NE(svg.find("liczba przebiegow"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);

  w = uruchom(
      {"-n", "20", "-b", "5", "--wykres", sciezka("h.png"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(czytaj("h.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// `lotnisko-eksperyment ... | head -n 1`: the reader is gone before the
// table comes, yet the files asked for are written whole and the failed
// output is reported.
TEST_F(ProgramTest, ClosedStdoutStillWritesFiles) {
  int rura[2];
  ASSERT_EQ(pipe(rura), 0);
  close(rura[0]);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rura[1], 1);
  std::string csv = sciezka("w.csv");
  std::vector<std::string> argumenty = {
      PROGRAM_EKSPERYMENT, "-n", "20", "-b", "5", "--csv", csv,
      "--bez-postepu"};
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ),
            0);
  posix_spawn_file_actions_destroy(&akcje);
  close(rura[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(plikiW(katalog),
            (std::vector<std::string>{"w.csv", "w.csv.sha256"}));
  std::string tekst = czytaj("w.csv");
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 21);
}

}  // namespace

}  // namespace lotnisko

namespace lotnisko {

namespace {

// No crash in 200 runs: the count has no interval ("-", null), and the
// share of runs with a crash has its exact upper bound, 1 - 0.025^(1/200)
// two-sided at 95%, 1 - 0.05^(1/200) = 1.49% one-sided; the table points to
// it under the count.
TEST_F(ProgramTest, NoCrashGivesTheExactBoundOfTheShareNotAnInterval) {
  for (bool jednostronnie : {false, true}) {
    std::vector<std::string> a = {
        "-n",           "200",
        "-b",           "1",
        "--pasy",       "4",
        "--bramy",      "8",
        "--na-godzine", "4",
        "--miara",      "katastrofy,udzial_z_katastrofa",
        "--json",       sciezka("w.json"),
        "--bez-postepu"};
    if (jednostronnie) a.push_back("--jednostronnie");
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
    auto json = nlohmann::json::parse(czytaj("w.json"));
    const char* klucz = jednostronnie ? "granice_jednostronne" : "przedzial";
    const auto& m = json["punkty"][0]["miary"];
    EXPECT_EQ(m["katastrofy"]["max"], 0.0);
    EXPECT_TRUE(m["katastrofy"][klucz][0].is_null()) << m["katastrofy"];
    EXPECT_TRUE(m["katastrofy"][klucz][1].is_null());
    const auto& u = m["udzial_z_katastrofa"];
    EXPECT_EQ(u["srednia"], 0.0);
    EXPECT_EQ(u[klucz][0], 0.0);
    EXPECT_NEAR(u[klucz][1].get<double>(),
                1 - std::pow(jednostronnie ? 0.05 : 0.025, 1.0 / 200), 1e-12);
    EXPECT_EQ(json["manifest"].contains("jednostronnie"), jednostronnie);
    std::string t = tabela(w.wyjscie);
    EXPECT_NE(t.find("- katastrofy: kazdy przebieg ma 0; z takiej proby "
                     "przedzial nie wynika\n  udzial_z_katastrofa (dokladnie, "
                     "Clopper-Pearson): najwyzej 1.49% z ufnoscia 95%"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find(jednostronnie ? "95% gorna" : "95% do"),
              std::string::npos);
  }
}

// Each bound one-sided at 95%: the mean plus or minus t = 1.6849 (39
// degrees of freedom, one tail of 5%) standard errors, from the CSV.
TEST_F(ProgramTest, OneSidedBoundsUseOneTailOfT) {
  WynikProcesu w =
      uruchom({"-n", "40", "-b", "3", "--jednostronnie", "--csv",
               sciezka("w.csv"), "--json", sciezka("w.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::vector<double> x = kolumnyCsv(czytaj("w.csv"))["suma_czekania"];
  auto json = nlohmann::json::parse(czytaj("w.json"));
  const auto& g =
      json["punkty"][0]["miary"]["suma_czekania"]["granice_jednostronne"];
  double pol = 1.6849 * odchylenie(x) / std::sqrt(40.0);
  EXPECT_NEAR(g[0].get<double>(), srednia(x) - pol, 1e-4 * pol);
  EXPECT_NEAR(g[1].get<double>(), srednia(x) + pol, 1e-4 * pol);
  EXPECT_EQ(w.wyjscie.find("95% od"), std::string::npos);
  EXPECT_NE(w.wyjscie.find("granice jednostronne, kazda z ufnoscia 95%"),
            std::string::npos);
}

// A 2 x 2 design against pasy=2: each point with three runways is compared
// with two runways at its own arrival rate, checked by hand from the CSV
// rows; naming both factors keeps one baseline for every point.
TEST_F(ProgramTest, DifferencesWithinEachLevelOfTheOtherFactors) {
  const std::vector<std::string> opcje = {"-n",           "25",
                                          "-b",           "4",
                                          "--przeglad",   "pasy=2,3",
                                          "--przeglad",   "na-godzine=6,10",
                                          "--csv",        sciezka("w.csv"),
                                          "--bez-postepu"};
  for (const char* wzgledem : {"pasy=2", "pasy=2,na-godzine=6"}) {
    std::vector<std::string> a = opcje;
    a.insert(a.end(), {"--wzgledem", wzgledem, "--json", sciezka("w.json")});
    WynikProcesu w = uruchom(a);
    ASSERT_EQ(w.status, 0) << w.bledy;
    bool wPoziomach = std::string(wzgledem) == "pasy=2";
    auto k = kolumnyCsv(czytaj("w.csv"));
    // Rows come by run number, points 1..4 in turn: (3,10) is the fourth.
    std::vector<double> d;
    for (std::size_t i = 0; i + 3 < k["punkt"].size(); i += 4)
      d.push_back(k["suma_czekania"][i + 3] -
                  k["suma_czekania"][i + (wPoziomach ? 1 : 0)]);
    ASSERT_EQ(d.size(), 25u);
    auto json = nlohmann::json::parse(czytaj("w.json"));
    const auto& p = json["punkty"];
    EXPECT_NEAR(p[3]["roznice"]["suma_czekania"]["srednia"].get<double>(),
                srednia(d), 1e-9);
    EXPECT_EQ(p[1]["punkt_odniesienia"].get<bool>(), wPoziomach);
    EXPECT_EQ(p[1]["roznice"].is_null(), wPoziomach);
    EXPECT_TRUE(p[0]["roznice"].is_null());
    EXPECT_EQ(p[3].contains("odniesienie"), wPoziomach);
    if (wPoziomach) {
      EXPECT_EQ(p[3]["odniesienie"], "pasy=2,na-godzine=10");
    }
    EXPECT_EQ(ile(w.wyjscie, "punkt odniesienia)"), wPoziomach ? 2u : 1u);
    EXPECT_EQ(ile(w.wyjscie,
                  "roznica parami wzgledem pasy = 2, na-godzine = "
                  "10"),
              wPoziomach ? 1u : 0u);
  }
}

// A list of figures limits the table and the report to them, in the order
// of the CSV columns; the first stays the figure of the runs to replay.
TEST_F(ProgramTest, AListOfFiguresLimitsTheTableAndTheReport) {
  WynikProcesu w =
      uruchom({"-n", "10", "-b", "2", "--miara", "suma_czekania,katastrofy",
               "--json", sciezka("w.json"), "--bez-postepu"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  auto json = nlohmann::json::parse(czytaj("w.json"));
  std::vector<std::string> klucze;
  for (const auto& [klucz, m] : json["punkty"][0]["miary"].items())
    klucze.push_back(klucz);
  EXPECT_EQ(klucze, (std::vector<std::string>{"katastrofy", "suma_czekania"}));
  EXPECT_EQ(json["miary"].size(), 2u);
  std::string t = tabela(w.wyjscie);
  // Blank, title, header, 2 rows; the percentiles' intervals: a title, a
  // header, 2 rows; the runs to replay.
  EXPECT_EQ(ile(t, "\n"), 11u) << t;
  EXPECT_NE(t.find("\nsuma_czekania: najmniej w przebiegu"), std::string::npos);
  EXPECT_EQ(t.find("ukonczony"), std::string::npos);
}

// "-" writes the file to standard output, whole, and the table to standard
// error, so a pipe gets nothing but the file.
TEST_F(ProgramTest, ADashWritesTheFileToStandardOutput) {
  WynikProcesu csv = uruchom({"-n", "3", "-b", "1", "--csv", "-", "--json",
                              sciezka("w.json"), "--bez-postepu"});
  ASSERT_EQ(csv.status, 0) << csv.bledy;
  auto k = kolumnyCsv(csv.wyjscie);
  EXPECT_EQ(k["numer"], (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(csv.wyjscie.rfind("pasy,", 0), 0u);
  EXPECT_NE(csv.bledy.find("punkt 1/1 (przebiegi: 3"), std::string::npos);
  EXPECT_TRUE(nlohmann::json::parse(czytaj("w.json")).contains("punkty"));

  WynikProcesu json =
      uruchom({"-n", "3", "-b", "1", "--json", "-", "--bez-postepu"});
  ASSERT_EQ(json.status, 0) << json.bledy;
  EXPECT_EQ(nlohmann::json::parse(json.wyjscie)["punkty"][0]["przebiegi"], 3);
  EXPECT_NE(json.bledy.find("punkt 1/1"), std::string::npos);
  EXPECT_EQ(plikiW(katalog), std::vector<std::string>{"w.json"});
}

// Standard output named any way ("-", /dev/stdout) gets the file alone,
// even with rows past a megabyte written while the runs go: the table goes
// to standard error, where it cannot cut a row in two.
TEST_F(ProgramTest, StandardOutputByAnyNameGetsTheFileAlone) {
  struct Przypadek {
    const char* opcja;
    const char* nazwa;
  };
  const Przypadek przypadki[] = {
      {"--csv", "-"},
      {"--csv", "/dev/stdout"},
      {"--json", "/dev/stdout"},
  };
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom({"-n", "5000", "-b", "1", "-j", "3", p.opcja,
                              p.nazwa, "--bez-postepu"});
    ASSERT_EQ(w.status, 0) << w.bledy;
    EXPECT_NE(w.bledy.find("punkt 1/1 (przebiegi: 5000"), std::string::npos)
        << p.nazwa;
    if (std::string(p.opcja) == "--json") {
      EXPECT_NO_THROW(nlohmann::json::parse(w.wyjscie)) << w.wyjscie;
      continue;
    }
    std::istringstream s(w.wyjscie);
    std::string naglowek, linia;
    std::getline(s, naglowek);
    auto przecinki = [](const std::string& l) {
      return std::count(l.begin(), l.end(), ',');
    };
    std::size_t wiersze = 0;
    while (std::getline(s, linia)) {
      ++wiersze;
      ASSERT_EQ(przecinki(linia), przecinki(naglowek))
          << wiersze << ": " << linia;
    }
    EXPECT_EQ(wiersze, 5000u) << p.nazwa;
  }
}

}  // namespace

}  // namespace lotnisko
