#include "plan/slurm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/powloka.h"
#include "wspolne/proces.h"

namespace lotnisko {
namespace {

namespace fs = std::filesystem;

Srodowisko srodowisko(std::map<std::string, std::string> zmienne) {
  return [zmienne](const char* nazwa) -> std::optional<std::string> {
    auto it = zmienne.find(nazwa);
    if (it == zmienne.end()) return {};
    return it->second;
  };
}

std::string przeczytaj(const fs::path& sciezka) {
  std::ifstream plik(sciezka);
  std::stringstream s;
  s << plik.rdbuf();
  return s.str();
}

void zapiszWykonywalny(const fs::path& sciezka, const std::string& tresc) {
  std::ofstream(sciezka) << tresc;
  fs::permissions(sciezka, fs::perms(0755));
}

struct PrzypadekCzesci {
  const char* tekst;
  std::map<std::string, std::string> zmienne;
  std::size_t numer = 0;  // 0: refused
  std::size_t z = 0;
};

TEST(SlurmTest, SliceComesFromTheArrayVariables) {
  auto tablica = [](const char* id, const char* ile, const char* od,
                    const char* po) {
    return std::map<std::string, std::string>{{"SLURM_ARRAY_TASK_ID", id},
                                              {"SLURM_ARRAY_TASK_COUNT", ile},
                                              {"SLURM_ARRAY_TASK_MIN", od},
                                              {"SLURM_ARRAY_TASK_MAX", po}};
  };
  const std::vector<PrzypadekCzesci> przypadki = {
      {"slurm", tablica("3", "4", "1", "4"), 3, 4},
      {"slurm", tablica("1", "1", "1", "1"), 1, 1},
      // A rerun of tasks 2 and 4 is an array of two: N is given.
      {"slurm/4", tablica("4", "2", "2", "4"), 4, 4},
      {"slurm", tablica("4", "2", "2", "4")},
      {"slurm", tablica("2", "3", "0", "2")},
      {"slurm/4", tablica("5", "5", "1", "5")},
      {"slurm/4", tablica("0", "4", "0", "3")},
      {"slurm/0", tablica("1", "1", "1", "1")},
      {"slurm/x", tablica("1", "1", "1", "1")},
      {"slurm", tablica("x", "4", "1", "4")},
      {"slurm", {{"SLURM_ARRAY_TASK_ID", "1"}}},
      {"slurm", {}},
      {"slurm/4", {{"SLURM_JOB_ID", "7"}}},
  };
  for (const PrzypadekCzesci& p : przypadki) {
    SCOPED_TRACE(std::string(p.tekst) + " task " +
                 (p.zmienne.count("SLURM_ARRAY_TASK_ID") != 0
                      ? p.zmienne.at("SLURM_ARRAY_TASK_ID")
                      : "none"));
    EXPECT_TRUE(czescZSlurma(p.tekst));
    if (p.numer == 0) {
      EXPECT_THROW(czescSlurma(p.tekst, srodowisko(p.zmienne)), BladWejscia);
      continue;
    }
    Czesc c = czescSlurma(p.tekst, srodowisko(p.zmienne));
    EXPECT_EQ(c.numer, p.numer);
    EXPECT_EQ(c.z, p.z);
  }
  for (const char* inna : {"1/4", "slurmx", "Slurm"})
    EXPECT_FALSE(czescZSlurma(inna)) << inna;
}

TEST(SlurmTest, OutsideAnArrayTheMessageSaysWhy) {
  try {
    czescSlurma("slurm", srodowisko({}));
    FAIL() << "accepted";
  } catch (const BladWejscia& b) {
    EXPECT_NE(std::string(b.what()).find("SLURM_ARRAY_TASK_ID"),
              std::string::npos);
  }
}

// Outside the array the slice must be given as itself: each way of
// writing --czesc slurm becomes --czesc I/N, and nothing else changes.
TEST(SlurmTest, CommandOutsideTheArrayNamesTheSliceItself) {
  using Slowa = std::vector<std::string>;
  const Czesc trzecia{3, 4};
  const std::pair<Slowa, Slowa> przypadki[] = {
      {{"p", "--czesc=slurm/4", "--csv", "c.csv"},
       {"p", "--czesc=3/4", "--csv", "c.csv"}},
      {{"p", "--czesc", "slurm", "-n", "5"},
       {"p", "--czesc", "3/4", "-n", "5"}},
      {{"p", "--czesc=slurm"}, {"p", "--czesc=3/4"}},
      {{"p", "--czesc", "3/4", "--scenariusz", "slurm"},
       {"p", "--czesc", "3/4", "--scenariusz", "slurm"}},
      {{"p", "--czesc"}, {"p", "--czesc"}},
  };
  for (const auto& [polecenie, oczekiwane] : przypadki)
    EXPECT_EQ(poleceniePozaSlurmem(polecenie, trzecia), oczekiwane)
        << polecenie[1];
}

TEST(SlurmTest, ThreadsAreTheCpusOfTheTask) {
  EXPECT_EQ(watkiSlurma(srodowisko({{"SLURM_CPUS_PER_TASK", "8"}})), 8u);
  EXPECT_EQ(watkiSlurma(srodowisko({})), std::nullopt);
  EXPECT_EQ(watkiSlurma(srodowisko({{"SLURM_CPUS_PER_TASK", "0"}})),
            std::nullopt);
  EXPECT_EQ(watkiSlurma(srodowisko({{"SLURM_CPUS_PER_TASK", "x"}})),
            std::nullopt);
}

TEST(SlurmTest, SbatchOptionsAreSplitIntoWordsAndNothingMore) {
  EXPECT_EQ(slowa("  --partition=p\t--time 1:00  'a b' $(x)\n"),
            (std::vector<std::string>{"--partition=p", "--time", "1:00", "'a",
                                      "b'", "$(x)"}));
  EXPECT_TRUE(slowa(" \t ").empty());
}

TEST(SlurmTest, JobIdIsReadFromParsableOutput) {
  EXPECT_EQ(numerZadania("123\n"), "123");
  EXPECT_EQ(numerZadania("45;klaster\n"), "45");
  for (const char* zle : {"", "\n", "Submitted batch job 5\n", "12a\n"})
    EXPECT_THROW(numerZadania(zle), BladWykonania) << zle;
}

// A folder and option values chosen to break out of any quoting.
class SkryptySlurmaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    katalogEksperymentu = katalog / "k'; touch PWNED; '$(touch PWNED)%a";
    fs::create_directories(katalogEksperymentu);
    program = katalog / "program";
    // Prints its arguments, one a line: the merge's table is then the
    // command it was given.
    zapiszWykonywalny(program,
                      "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done\n"
                      "[ -z \"${ZLE:-}\" ]\n");
    z.program = program;
    z.katalog = katalogEksperymentu;
    z.zadania = 4;
    z.opcje = {"--przebiegi=40", "--scenariusz=$(touch PWNED) `x`'"};
    z.opcjePolaczenia = {"--miara=suma_czekania"};
    z.wykres = "w y.svg";
    z.strona = "s'.html";
    z.sbatch = {"--partition=p q", "--time=5"};
  }

  WynikProcesu uruchom(const std::string& skrypt,
                       const std::vector<std::string>& zmienne = {}) {
    fs::path plik = katalog / "skrypt.sh";
    std::ofstream(plik) << skrypt;
    std::vector<std::string> argumenty = {"env"};
    argumenty.insert(argumenty.end(), zmienne.begin(), zmienne.end());
    argumenty.insert(argumenty.end(), {"bash", plik.string()});
    return uruchomProces(argumenty, "");
  }

  std::string czesc(int i) const {
    return (katalogEksperymentu / ("czesc-" + std::to_string(i) + ".csv"))
        .string();
  }

  // The merge's sbatch alone, as its log gives it: no --parsable, no
  // waiting for the array.
  std::string ponowienieSamegoPolaczenia() const {
    std::vector<std::string> p = sbatchPolaczenia(z, "");
    std::string tekst;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (i != 1 && i != 2)
        tekst += (tekst.empty() ? "" : " ") + slowoPowloki(p[i]);
    return "  " + tekst + "\n";
  }

  // The real program in the scripts, and its four slices made.
  void prawdziweCzesci() {
    z.program = PROGRAM_EKSPERYMENT;
    z.opcjePolaczenia = {};
    z.wykres = z.strona = "";
    std::ofstream(katalogEksperymentu / "zadanie.sh") << skryptZadania(z);
    for (int i = 1; i <= 4; ++i)
      ASSERT_EQ(uruchomProces({PROGRAM_EKSPERYMENT, "-n", "40", "-b", "7",
                               "--czesc", std::to_string(i) + "/4", "--csv",
                               czesc(i), "--bez-postepu"},
                              "")
                    .status,
                0);
  }

  void TearDown() override {
    EXPECT_FALSE(fs::exists("PWNED"));
    EXPECT_FALSE(fs::exists(katalog / "PWNED"));
  }

  KatalogTestu katalog{"slurm_test"};
  fs::path katalogEksperymentu;
  fs::path program;
  ZadanieSlurma z;
};

TEST_F(SkryptySlurmaTest, TaskRunsItsSliceWithTheOptionsAsGiven) {
  WynikProcesu w = uruchom(skryptZadania(z), {"SLURM_ARRAY_TASK_ID=3"});
  ASSERT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(w.wyjscie, z.opcje[0] + "\n" + z.opcje[1] +
                           "\n--czesc=slurm/4\n--bez-postepu\n--csv\n" +
                           czesc(3) + "\n");
  // Stopped midway, the task kept its runs: requeued, it goes on from them.
  std::ofstream(czesc(3) + ".przerwany") << "x";
  w = uruchom(skryptZadania(z), {"SLURM_ARRAY_TASK_ID=3"});
  EXPECT_TRUE(w.wyjscie.ends_with(czesc(3) + "\n--wznow\n")) << w.wyjscie;
}

TEST_F(SkryptySlurmaTest, MergeReadsEverySliceIntoTheFolder) {
  for (int i = 1; i <= 4; ++i) std::ofstream(czesc(i)) << "wiersze\n";
  WynikProcesu w = uruchom(skryptPolaczenia(z));
  ASSERT_EQ(w.status, 0) << w.bledy;
  std::string k = katalogEksperymentu.string();
  EXPECT_EQ(przeczytaj(katalogEksperymentu / "tabela.txt"),
            "--miara=suma_czekania\n--wykres=" + k + "/w y.svg\n--strona=" + k +
                "/s'.html\n--csv\n" + k + "/wyniki.csv\n--json\n" + k +
                "/wyniki.json\n--bez-postepu\n--polacz\n" + czesc(1) + "\n" +
                czesc(2) + "\n" + czesc(3) + "\n" + czesc(4) + "\n");
}

TEST_F(SkryptySlurmaTest,
       MissingSlicesAreNamedWithTheirRerunAndNothingIsWritten) {
  std::ofstream(czesc(1)) << "wiersze\n";
  std::ofstream(czesc(3)) << "wiersze\n";
  std::ofstream(czesc(4));  // empty: its task never ended
  WynikProcesu w = uruchom(skryptPolaczenia(z));
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.bledy.find("brak czesci 2,4 z 4"), std::string::npos) << w.bledy;
  // The rerun command, run by a shell, gives sbatch the array's own
  // arguments with just the missing tasks.
  std::string ponow = w.bledy.substr(w.bledy.find("  id=$(") + 2);
  fs::path bin = katalog / "bin";
  fs::create_directories(bin);
  zapiszWykonywalny(bin / "sbatch",
                    "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\" >&2; done\n"
                    "echo 77\n");
  WynikProcesu p = uruchomProces(
      {"env", "PATH=" + bin.string() + ":/usr/bin:/bin", "sh", "-c", ponow},
      "");
  std::vector<std::string> oczekiwane = sbatchZadan(z, "2,4");
  std::vector<std::string> polacz = sbatchPolaczenia(z, "77");
  std::string argumenty;
  for (std::size_t i = 1; i < oczekiwane.size(); ++i)
    argumenty += oczekiwane[i] + "\n";
  argumenty += polacz[2] + "\n";  // the merge's run without --parsable
  for (std::size_t i = 3; i < polacz.size(); ++i) argumenty += polacz[i] + "\n";
  EXPECT_EQ(p.bledy, argumenty);
  for (const char* plik : {"tabela.txt", "wyniki.csv", "wyniki.json"})
    EXPECT_FALSE(fs::exists(katalogEksperymentu / plik)) << plik;
}

TEST_F(SkryptySlurmaTest, RefusedMergeNamesTheBrokenSliceAndWritesNothing) {
  for (int i = 1; i <= 4; ++i) std::ofstream(czesc(i)) << "wiersze\n";
  z.program = katalog / "odrzuca";
  zapiszWykonywalny(z.program,
                    "#!/bin/sh\necho czesciowa tabela\necho \"opcja "
                    "--polacz: $0/czesc-3.csv:2: zly wiersz\" >&2\nexit 2\n");
  WynikProcesu w = uruchom(skryptPolaczenia(z));
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.bledy.find("czesc 3 jest uszkodzona"), std::string::npos)
      << w.bledy;
  EXPECT_NE(w.bledy.find("--array=3 "), std::string::npos);
  for (const auto& plik : fs::directory_iterator(katalogEksperymentu))
    EXPECT_TRUE(plik.path().filename().string().starts_with("czesc-"))
        << plik.path();
}

// What a failed task's log ends with: its attempt, numbered after those
// already in the log, and the command that reruns just this task and the
// merge from the login host (the task goes on from its kept runs there).
TEST_F(SkryptySlurmaTest, FailedTaskLogEndsWithItsRerun) {
  std::ofstream(katalogEksperymentu / "czesc-3.log") << "--- proba 1 ...\n";
  WynikProcesu w =
      uruchom(skryptZadania(z), {"SLURM_ARRAY_TASK_ID=3", "ZLE=1"});
  EXPECT_EQ(w.status, 1);
  EXPECT_TRUE(w.bledy.starts_with("--- proba 2 czesci 3: ")) << w.bledy;
  std::string ostatnia =
      w.bledy.substr(w.bledy.rfind("\n", w.bledy.size() - 2));
  EXPECT_NE(ostatnia.find("  id=$(sbatch --parsable --array=3 "),
            std::string::npos)
      << w.bledy;
  EXPECT_NE(ostatnia.find("/polacz.sh"), std::string::npos) << w.bledy;
  w = uruchom(skryptZadania(z), {"SLURM_ARRAY_TASK_ID=3"});
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.bledy.find("sbatch"), std::string::npos) << w.bledy;
}

// The merge's own words reach its log whether it succeeds or not; a
// failure naming no slice (a full disk) ends with the merge's rerun, never
// blaming a slice that a warning named (in either language); a merge
// stopped by SIGTERM, or one
// before it killed outright, leaves no temporary table.
TEST_F(SkryptySlurmaTest, MergeLogsItsWarningsAndEveryFailureSaysWhatToDo) {
  for (int i = 1; i <= 4; ++i) std::ofstream(czesc(i)) << "wiersze\n";
  const std::string uwaga =
      "lotnisko-eksperyment: uwaga: '" + czesc(2) +
      "' nie ma sumy kontrolnej\nlotnisko-eksperyment: warning: '" + czesc(3) +
      "' has no checksum";
  struct Przypadek {
    std::string koniec;  // how the fake merge ends
    int status;
    std::string bledy;  // the last words of the log
  };
  const Przypadek przypadki[] = {
      {"exit 0", 0, uwaga + "\n"},
      {"echo 'lotnisko-eksperyment: wyniki.csv: brak miejsca' >&2; exit 1", 1,
       ponowienieSamegoPolaczenia()},
      // Slurm's SIGTERM reaches every process of the job, the script too.
      {"for p in $PPID $(ps -o ppid= -p $PPID); do\n"
       "  grep -qs skrypt.sh /proc/$p/cmdline && kill -TERM $p\n"
       "done\nexit 1",
       143, ""},
  };
  std::ofstream(katalogEksperymentu / ".tabela.txt.XyZ012") << "po zabitym";
  std::ofstream(katalog / "uwaga.txt") << uwaga << "\n";
  for (const Przypadek& p : przypadki) {
    z.program = katalog / "laczy";
    zapiszWykonywalny(
        z.program, "#!/bin/sh\necho tabela\ncat \"${0%/*}/uwaga.txt\" >&2\n" +
                       p.koniec + "\n");
    WynikProcesu w = uruchom(skryptPolaczenia(z));
    EXPECT_EQ(w.status, p.status) << p.koniec << w.bledy;
    EXPECT_NE(w.bledy.find(uwaga), std::string::npos) << p.koniec << w.bledy;
    EXPECT_TRUE(w.bledy.ends_with(p.bledy)) << p.koniec << w.bledy;
    EXPECT_EQ(w.bledy.find("uszkodzona"), std::string::npos) << w.bledy;
    for (const auto& plik : fs::directory_iterator(katalogEksperymentu))
      EXPECT_FALSE(plik.path().filename().string().starts_with(".tabela"))
          << p.koniec << plik.path();
  }
}

// A slice's rows copied over another's, with the digest as it was or made
// again for the new name: the merge blames the file whose name says it
// should hold other runs, so that rerunning that task mends it.
TEST_F(SkryptySlurmaTest, SliceHoldingAnotherSlicesRunsIsTheOneBlamed) {
  ASSERT_NO_FATAL_FAILURE(prawdziweCzesci());
  std::string wiersze = przeczytaj(czesc(2));
  const std::string skroty[] = {przeczytaj(czesc(2) + ".sha256"),
                                sha256(wiersze) + "  czesc-3.csv\n"};
  for (const std::string& skrot : skroty) {
    std::ofstream(czesc(3)) << wiersze;
    std::ofstream(czesc(3) + ".sha256") << skrot;
    WynikProcesu w = uruchom(skryptPolaczenia(z));
    EXPECT_EQ(w.status, 1) << w.bledy;
    EXPECT_NE(w.bledy.find("czesc 3 jest uszkodzona"), std::string::npos)
        << w.bledy;
    EXPECT_NE(w.bledy.find("--array=3 "), std::string::npos) << w.bledy;
    EXPECT_FALSE(fs::exists(katalogEksperymentu / "wyniki.csv"));
  }
}

// The real merge on a disk that takes no more (a file size limit): it
// writes nothing, and its log ends with the merge's own rerun, which then
// completes the experiment.
TEST_F(SkryptySlurmaTest, MergeOnAFullDiskEndsWithItsRerun) {
  ASSERT_NO_FATAL_FAILURE(prawdziweCzesci());
  fs::path plik = katalog / "polacz.sh";
  std::ofstream(plik) << skryptPolaczenia(z);
  WynikProcesu w = uruchomProces(
      {"bash", "-c",
       "trap '' XFSZ; ulimit -f 8; exec bash " + slowoPowloki(plik.string())},
      "");
  EXPECT_EQ(w.status, 1) << w.bledy;
  EXPECT_NE(w.bledy.find("ulimit -f"), std::string::npos) << w.bledy;
  EXPECT_TRUE(w.bledy.ends_with(ponowienieSamegoPolaczenia())) << w.bledy;
  for (const auto& p : fs::directory_iterator(katalogEksperymentu))
    EXPECT_TRUE(p.path().filename().string().starts_with("czesc-") ||
                p.path().filename() == "zadanie.sh")
        << p.path();
  w = uruchomProces({"bash", plik.string()}, "");
  EXPECT_EQ(w.status, 0) << w.bledy;
  EXPECT_TRUE(fs::exists(katalogEksperymentu / "wyniki.csv"));
}

TEST_F(SkryptySlurmaTest, SbatchGetsTheUserOptionsAsSeparateArguments) {
  std::vector<std::string> a = sbatchZadan(z, "1-4");
  std::string k = katalogEksperymentu.string();
  std::string bezWzorow = "k'; touch PWNED; '$(touch PWNED)%%a";
  EXPECT_EQ(a,
            (std::vector<std::string>{
                "sbatch", "--parsable", "--array=1-4", "--job-name=lotnisko",
                "--output=" + (katalog / bezWzorow).string() + "/czesc-%a.log",
                "--open-mode=append", "--partition=p q", "--time=5",
                k + "/zadanie.sh"}));
  // The merge's own options come after the common ones: sbatch takes the
  // last of an option given twice.
  z.sbatchPolacz = {"--time=30", "--mem=2G"};
  std::vector<std::string> p = sbatchPolaczenia(z, "12");
  EXPECT_EQ(p[2], "--dependency=afterany:12");
  EXPECT_EQ(
      std::vector<std::string>(p.end() - 5, p.end()),
      (std::vector<std::string>{"--partition=p q", "--time=5", "--time=30",
                                "--mem=2G", k + "/polacz.sh"}));
  EXPECT_EQ(sbatchZadan(z, "1-4"), a);
}

// The program as a user runs it, with a PATH of the test's own
// only (the machine may have a real sbatch).
WynikProcesu eksperyment(const fs::path& bin, std::vector<std::string> opcje) {
  std::vector<std::string> a = {"env", "-u", "SLURM_ARRAY_TASK_ID",
                                "PATH=" + bin.string(), PROGRAM_EKSPERYMENT};
  a.insert(a.end(), opcje.begin(), opcje.end());
  return uruchomProces(a, "");
}

TEST(SlurmProgramTest, SubmissionFailuresAndRefusals) {
  KatalogTestu katalog{"slurm_program_test"};
  fs::path bin = katalog / "bin";
  fs::create_directories(bin);
  std::string k = (katalog / "wyniki").string();
  std::vector<std::string> wyslij = {"-n",      "8", "-b",        "1",
                                     "--slurm", "2", "--katalog", k};
  WynikProcesu w = eksperyment(bin, wyslij);
  EXPECT_EQ(w.status, 1);
  EXPECT_NE(w.bledy.find("nie znaleziono programu sbatch"), std::string::npos);
  zapiszWykonywalny(bin / "sbatch",
                    "#!/bin/sh\necho 'sbatch: error: Invalid partition' >&2\n"
                    "exit 1\n");
  w = eksperyment(bin, wyslij);
  EXPECT_EQ(w.status, 1);
  EXPECT_EQ(w.bledy,
            "lotnisko-eksperyment: sbatch: error: Invalid partition\n");
  // Nothing submitted, nothing left: the same command may be given again.
  EXPECT_TRUE(fs::is_empty(k));
  zapiszWykonywalny(bin / "sbatch", "#!/bin/sh\necho \"$$;klaster\"\n");
  w = eksperyment(bin, wyslij);
  EXPECT_EQ(w.status, 0) << w.bledy;
  EXPECT_NE(w.wyjscie.find("sledzenie: squeue -j "), std::string::npos);
  w = eksperyment(bin, wyslij);
  EXPECT_EQ(w.status, 2);  // the folder holds an experiment already
  for (std::vector<std::string> zle : {
           std::vector<std::string>{"-b", "1", "--czesc", "slurm"},
           {"-n", "8", "--slurm", "2", "--katalog", k + "2", "--csv", "a.csv"},
           {"-n", "8", "--slurm", "9", "--katalog", k + "2"},
           {"-n", "8", "--slurm", "2"},
           {"-n", "8", "--katalog", k + "2"},
       }) {
    w = eksperyment(bin, zle);
    EXPECT_EQ(w.status, 2) << zle[2];
    EXPECT_FALSE(fs::exists(k + "2"));
  }
}

// The scripts speak the language in force when --slurm wrote them, and
// only that one, with the values in the places its words give them: a
// task that fails and a merge without its slices, written in English and
// in Polish to a folder whose name would break any quoting.
TEST(SlurmProgramTest, ScriptsSpeakTheLanguageTheyWereWrittenIn) {
  struct Przypadek {
    std::vector<std::string> jezyk;
    std::string proba, nieSkonczyla, probaPolaczenia, brak;
  };
  const Przypadek przypadki[] = {
      {{"LANG=C"},
       "--- attempt 1 of slice 9: job ? on ",
       "lotnisko-eksperyment: slice 9 did not finish (status 2); to finish it "
       "and merge, on the login node:\n  id=$(sbatch --parsable --array=9 ",
       "--- attempt 1 of the merge: job ? on ",
       "lotnisko-eksperyment: slices 1,2,3,4 of 4 are missing from '{0}'; no "
       "results written\nlotnisko-eksperyment: to run them again and "
       "merge:\n  id=$(sbatch --parsable --array=1,2,3,4 "},
      {{"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
       "--- proba 1 czesci 9: zadanie ? na ",
       "lotnisko-eksperyment: czesc 9 nie skonczyla sie (status 2); aby ja "
       "dokonczyc i polaczyc, na wezle logowania:\n  id=$(sbatch --parsable "
       "--array=9 ",
       "--- proba 1 polaczenia: zadanie ? na ",
       "lotnisko-eksperyment: brak czesci 1,2,3,4 z 4 w '{0}'; nie zapisano "
       "wynikow\nlotnisko-eksperyment: aby wykonac je ponownie i "
       "polaczyc:\n  id=$(sbatch --parsable --array=1,2,3,4 "},
  };
  KatalogTestu katalog{"slurm_jezyk_test"};
  fs::path bin = katalog / "bin";
  fs::create_directories(bin);
  zapiszWykonywalny(bin / "sbatch", "#!/bin/sh\necho \"$$\"\n");
  int i = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.jezyk[0]);
    fs::path k = katalog / ("k'$(touch PWNED)\"" + std::to_string(++i));
    std::vector<std::string> env = {"env", "-i",
                                    "PATH=" + bin.string() + ":/usr/bin:/bin"};
    env.insert(env.end(), p.jezyk.begin(), p.jezyk.end());
    auto uruchom = [&](std::vector<std::string> dalej) {
      std::vector<std::string> a = env;
      a.insert(a.end(), dalej.begin(), dalej.end());
      return uruchomProces(a, "");
    };
    WynikProcesu w = uruchom({PROGRAM_EKSPERYMENT, "-n", "8", "-b", "1",
                              "--slurm", "4", "--katalog", k.string()});
    ASSERT_EQ(w.status, 0) << w.bledy;
    w = uruchom({"SLURM_ARRAY_TASK_ID=9", "bash", (k / "zadanie.sh").string()});
    EXPECT_EQ(w.status, 2);
    EXPECT_TRUE(w.bledy.starts_with(p.proba)) << w.bledy;
    EXPECT_NE(w.bledy.find(p.nieSkonczyla), std::string::npos) << w.bledy;
    w = uruchom({"bash", (k / "polacz.sh").string()});
    EXPECT_EQ(w.status, 1);
    EXPECT_TRUE(w.bledy.starts_with(p.probaPolaczenia)) << w.bledy;
    EXPECT_NE(w.bledy.find(wypelnij(p.brak, {k.string()})), std::string::npos)
        << w.bledy;
    EXPECT_FALSE(fs::exists("PWNED"));
    EXPECT_FALSE(fs::exists(katalog / "PWNED"));
  }
}

}  // namespace
}  // namespace lotnisko
