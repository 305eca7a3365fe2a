// What lotnisko-eksperyment says of the files it merges and resumes, in
// the language of the locale a user's shell gives it: the same refusal or
// warning in English and in Polish, and the warnings' fixed prefix, which
// the Slurm merge script reads, in either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "w_jezyku.h"

namespace lotnisko {
namespace {

// The same 23 stands in the expected "flaga.csv:2:23:" below. If the CSV gains a column before
// this one, both must change together.
const int KOLUMNA_UKONCZENIA = 23;  // "ukonczony", from 1

class JezykPlikowTest : public TestWKatalogu {
 protected:
  JezykPlikowTest() : TestWKatalogu("jezyk_plikow") {}

  static WynikProcesu uruchom(const std::vector<std::string>& srodowisko,
                              const std::vector<std::string>& opcje) {
    return uruchomWJezyku(srodowisko, opcje);
  }

  // a.csv: three runs without their checksum; zly.csv: one row too short;
  // obcy.csv: no file of this program; flaga.csv: a run "finished" 5 times.
  void SetUp() override {
    // The program itself writes the base file, so the files derived from it follow its present
    // header and row format. The option names are Polish even in the English environment.
    WynikProcesu w = uruchom(
        ANGIELSKI, {"-n", "3", "--bez-postepu", "--csv", sciezka("a.csv")});
    ASSERT_EQ(w.status, 0) << w.bledy;
    // Without the checksum a.csv brings the refusal or the warning. The derived files never get
    // one, so their cases pass --bez-sumy-kontrolnej to reach the later checks.
    std::filesystem::remove(sciezka("a.csv.sha256"));
    std::ofstream(sciezka("zly.csv")) << czytaj("a.csv") << "1,2\n";
    std::ofstream(sciezka("obcy.csv")) << "a,b\n";
    std::string tekst = czytaj("a.csv");
    std::size_t wiersz = tekst.find('\n') + 1;
    std::size_t pole = wiersz;
    // Each turn steps past one comma: 22 turns from the start of the row end at the first
    // character of field 23.
    for (int i = 1; i < KOLUMNA_UKONCZENIA; ++i)
      pole = tekst.find(',', pole) + 1;
    // The field is taken to end at a comma. Were it the last column, the search would run on into
    // the next row and the replacement would swallow the line break.
    tekst.replace(pole, tekst.find(',', pole) - pole, "5");
    std::ofstream(sciezka("flaga.csv")) << tekst;
  }
};

// One run of the program and what it must give: status 2 for a refusal, 0 where a warning lets the
// work go on. `co` only labels a failure.
struct Przypadek {
  const char* co;
  std::vector<std::string> srodowisko;
  std::vector<std::string> opcje;
  int status;
  std::vector<std::string> bledy;  // each somewhere in stderr
};

// Cases come in pairs, the same options under each environment. The expected texts are fragments
// that stop before what may vary, such as the full number of columns after "(2 instead of ". No
// case creates b.csv.przerwany, so --wznow finds nothing to go on from.
TEST_F(JezykPlikowTest, RefusalsAndWarningsSpeakTheLocalesLanguage) {
  const std::string a = sciezka("a.csv");
  const std::string bez = "--bez-sumy-kontrolnej";
  // The table is built inside the test because its paths come from the fixture's sciezka().
  const std::vector<Przypadek> przypadki = {
      {"no checksum, English",
       ANGIELSKI,
       {"--polacz", a},
       2,
       {"option --merge: '" + a + "' has no checksum", "--no-checksum"}},
      {"no checksum, Polish",
       POLSKI,
       {"--polacz", a},
       2,
       {"opcja --polacz: '" + a + "' nie ma sumy kontrolnej"}},
      {"warning, English",
       ANGIELSKI,
       {"--polacz", a, bez},
       0,
       {"lotnisko-eksperyment: warning: '" + a + "' has no checksum"}},
      {"warning, Polish",
       POLSKI,
       {"--polacz", a, bez},
       0,
       {"lotnisko-eksperyment: uwaga: '" + a + "' nie ma sumy kontrolnej"}},
      {"same file twice, English",
       ANGIELSKI,
       {"--polacz", a, a, bez},
       2,
       {"comes twice", "(the same file given twice?)"}},
      {"same file twice, Polish",
       POLSKI,
       {"--polacz", a, a, bez},
       2,
       {"wystepuje dwa razy", "(ten sam plik podany dwa razy?)"}},
      {"short row, English",
       ANGIELSKI,
       {"--polacz", sciezka("zly.csv"), bez},
       2,
       {"zly.csv:5: a wrong number of columns (2 instead of "}},
      {"short row, Polish",
       POLSKI,
       {"--polacz", sciezka("zly.csv"), bez},
       2,
       {"zly.csv:5: zla liczba kolumn (2 zamiast "}},
      {"wrong header, English",
       ANGIELSKI,
       {"--polacz", sciezka("obcy.csv"), bez},
       2,
       {"not a CSV file of this program (a wrong header)"}},
      {"wrong header, Polish",
       POLSKI,
       {"--polacz", sciezka("obcy.csv"), bez},
       2,
       {"to nie jest plik CSV tego programu (zly naglowek)"}},
      {"figure out of its domain, English",
       ANGIELSKI,
       {"--polacz", sciezka("flaga.csv"), bez},
       2,
       {"flaga.csv:2:23: ukonczony must be 0 or 1"}},
      {"figure out of its domain, Polish",
       POLSKI,
       {"--polacz", sciezka("flaga.csv"), bez},
       2,
       {"flaga.csv:2:23: ukonczony musi byc 0 lub 1"}},
      {"unknown figure, English",
       ANGIELSKI,
       {"-n", "3", "--miara", "nic"},
       2,
       {"an unknown figure 'nic' (there are: ukonczony, "}},
      {"unknown figure, Polish",
       POLSKI,
       {"-n", "3", "--miara", "nic"},
       2,
       {"nieznana miara 'nic' (sa: ukonczony, "}},
      {"nothing to resume, English",
       ANGIELSKI,
       {"-n", "3", "--csv", sciezka("b.csv"), "--wznow"},
       2,
       {"option --resume: there is no file '" + sciezka("b.csv.przerwany")}},
      {"nothing to resume, Polish",
       POLSKI,
       {"-n", "3", "--csv", sciezka("b.csv"), "--wznow"},
       2,
       {"opcja --wznow: nie ma pliku '" + sciezka("b.csv.przerwany")}},
  };
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom(p.srodowisko, p.opcje);
    EXPECT_EQ(w.status, p.status) << p.co << ": " << w.bledy;
    // Each fragment is searched for on its own, so their order in stderr does not matter.
    for (const std::string& tekst : p.bledy)
      EXPECT_NE(w.bledy.find(tekst), std::string::npos)
          << p.co << ": " << tekst << "\n"
          << w.bledy;
  }
}

// The table's header of merged files, in each language.
TEST_F(JezykPlikowTest, MergedHeaderInEachLanguage) {
  // a.csv holds three runs of one set-up, hence one file and one point. The text stops before the
  // number of runs.
  const std::pair<std::vector<std::string>, std::string> przypadki[] = {
      {ANGIELSKI, ": merged files 1, points 1, runs "},
      {POLSKI, ": polaczone pliki 1, punkty 1, przebiegi "}};
  for (const auto& [srodowisko, naglowek] : przypadki) {
    WynikProcesu w = uruchom(
        srodowisko, {"--polacz", sciezka("a.csv"), "--bez-sumy-kontrolnej"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    // The header is looked for in standard output, while the warning about the missing checksum
    // goes to stderr.
    EXPECT_NE(w.wyjscie.find(naglowek), std::string::npos) << w.wyjscie;
  }
}

}  // namespace
}  // namespace lotnisko
