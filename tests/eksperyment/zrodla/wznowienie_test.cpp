// Interrupted experiments: the rows kept, resuming them with --wznow, and
// signals at every stage; the built program, run as a user runs it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "terminal_testu.h"
#include "test_w_katalogu.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WznowienieTest : public TestWKatalogu {
 protected:
  WznowienieTest() : TestWKatalogu("wznowienie_test") {}

  void zapisz(const std::string& nazwa, const std::string& tresc) const {
    std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
  }

  // Rows kept as an interrupt keeps them: with their digest beside them.
  void zachowaj(const std::string& nazwa, const std::string& tresc) const {
    zapisz(nazwa, tresc);
    zapisz(nazwa + ".sha256",
           sha256(tresc) + "  " + fs::path(nazwa).filename().string() + "\n");
  }

  // Runs the program in the folder `k` with names relative to it, so that
  // two experiments in two folders have one command line.
  WynikProcesu uruchomW(const std::string& k,
                        std::vector<std::string> argumenty) const {
    fs::create_directories(katalog / k);
    argumenty.insert(argumenty.begin(),
                     {"sh", "-c", "cd \"$0\" && exec \"$@\"",
                      (katalog / k).string(), PROGRAM_EKSPERYMENT});
    return uruchomProces(argumenty, "");
  }
};

std::vector<std::string> pola(const std::string& linia) {
  std::vector<std::string> p;
  std::istringstream s(linia);
  for (std::string pole; std::getline(s, pole, ',');) p.push_back(pole);
  return p;
}

std::vector<std::string> linie(const std::string& tekst) {
  std::vector<std::string> l;
  std::istringstream s(tekst);
  for (std::string linia; std::getline(s, linia);) l.push_back(linia);
  return l;
}

std::size_t kolumna(const std::string& csv, const std::string& nazwa) {
  std::vector<std::string> n = pola(linie(csv).at(0));
  return static_cast<std::size_t>(std::find(n.begin(), n.end(), nazwa) -
                                  n.begin());
}

// The header and the rows of the run numbers before `numer`: what an
// interrupt keeps of the experiment whose CSV file is `csv`.
std::string przedNumerem(const std::string& csv, long numer) {
  std::size_t k = kolumna(csv, "numer");
  std::vector<std::string> l = linie(csv);
  std::string wynik = l[0] + "\n";
  for (std::size_t i = 1; i < l.size() && std::stol(pola(l[i])[k]) < numer; ++i)
    wynik += l[i] + "\n";
  return wynik;
}

// A row without its `przebiegi` column, which alone tells two experiments
// of other lengths apart.
std::vector<std::string> bezLiczbyPrzebiegow(const std::string& linia,
                                             std::size_t przebiegi) {
  std::vector<std::string> p = pola(linia);
  p.erase(p.begin() + static_cast<std::ptrdiff_t>(przebiegi));
  return p;
}

// Cut anywhere on a run number, with or without a sweep, in a slice, or in
// the batches of --dokladnosc (at 313 only the first point still runs),
// and resumed on another thread count: every file and the table equal the
// uninterrupted experiment's, and the kept rows are gone. With the same
// thread count the report is equal byte for byte too: its command line
// leaves --wznow out.
TEST_F(WznowienieTest, ResumedExperimentEqualsTheWholeOne) {
  struct Przypadek {
    std::vector<std::string> opcje;
    long przed;  // the first run number not kept
    const char* watkiCalego;
    const char* watkiWznowionego;
  };
  const std::vector<std::string> jeden = {"-n", "30", "-b", "5"};
  const Przypadek przypadki[] = {
      {jeden, 6, "1", "1"},
      {jeden, 22, "2", "1"},
      // Every run kept (an interrupt while the files were made).
      {jeden, 35, "1", "1"},
      {{"-n", "12", "-b", "1", "--przeglad", "pasy=1,2", "--przeglad",
        "na-godzine=4,6"},
       8,
       "2",
       "2"},
      // Slice 2/3 of 31 runs from 9 holds the numbers 19..28.
      {{"-n", "31", "-b", "9", "--czesc", "2/3", "--przeglad", "pasy=1,2"},
       22,
       "1",
       "2"},
      {{"-b", "3", "--przeglad", "pasy=2,3", "--dokladnosc", "0.05", "--miara",
        "suma_czekania"},
       313,
       "2",
       "1"},
  };
  for (const Przypadek& p : przypadki) {
    fs::remove_all(katalog / "a");
    fs::remove_all(katalog / "b");
    std::vector<std::string> opcje = p.opcje;
    opcje.insert(opcje.end(), {"--csv", "w.csv", "--json", "w.json", "--wykres",
                               "w.svg", "--bez-postepu", "-j"});
    std::string opis = opcje[1] + " przed " + std::to_string(p.przed);
    std::vector<std::string> cale = opcje, wznowione = opcje;
    cale.push_back(p.watkiCalego);
    WynikProcesu caly = uruchomW("a", cale);
    ASSERT_EQ(caly.status, 0) << caly.bledy;
    fs::create_directory(katalog / "b");
    zachowaj("b/w.csv.przerwany", przedNumerem(czytaj("a/w.csv"), p.przed));
    wznowione.insert(wznowione.end(), {p.watkiWznowionego, "--wznow"});
    WynikProcesu wznowiony = uruchomW("b", wznowione);
    ASSERT_EQ(wznowiony.status, 0) << opis << wznowiony.bledy;
    EXPECT_EQ(plikiW("b"), (std::vector<std::string>{"w.csv", "w.csv.sha256",
                                                     "w.json", "w.svg"}))
        << opis;
    for (const char* plik : {"a/w.csv", "a/w.svg"})
      EXPECT_EQ(czytaj(plik), czytaj(std::string("b") + (plik + 1))) << opis;
    std::string json = czytaj("a/w.json"), wznowionyJson = czytaj("b/w.json");
    if (std::string(p.watkiCalego) == p.watkiWznowionego) {
      EXPECT_EQ(json, wznowionyJson) << opis;
      EXPECT_EQ(caly.wyjscie, wznowiony.wyjscie) << opis;
    } else {
      // The manifest names the threads, and so does the first line.
      auto poWatkach = [](const std::string& t) {
        return t.substr(t.find('\n', t.find("\"watki\"")));
      };
      EXPECT_EQ(poWatkach(json), poWatkach(wznowionyJson)) << opis;
      EXPECT_EQ(caly.wyjscie.substr(caly.wyjscie.find('\n')),
                wznowiony.wyjscie.substr(wznowiony.wyjscie.find('\n')))
          << opis;
    }
  }
}

// Starts the program in `k` with its standard output on a pipe and its
// errors in the file `bledy` (if given) or on the descriptor `bledyNa`,
// after the shell commands `przed`; gives its id and the pipe's reading end.
std::pair<pid_t, int> uruchomWTle(const fs::path& k,
                                  std::vector<std::string> argumenty,
                                  const std::string& bledy = "",
                                  const std::string& przed = "",
                                  int bledyNa = -1) {
  argumenty.insert(argumenty.begin(),
                   {"sh", "-c", przed + "cd \"$0\" && exec \"$@\"", k.string(),
                    PROGRAM_EKSPERYMENT});
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  int rura[2];
  if (pipe2(rura, O_CLOEXEC) != 0) return {-1, -1};
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rura[1], 1);
  if (!bledy.empty())
    posix_spawn_file_actions_addopen(&akcje, 2, bledy.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (bledyNa >= 0) posix_spawn_file_actions_adddup2(&akcje, bledyNa, 2);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "sh", &akcje, nullptr, argv.data(), environ) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&akcje);
  close(rura[1]);
  return {pid, rura[0]};
}

// Waits for the first line: it comes once the paths are checked and the
// runs begin.
void czekajNaPierwszaLinie(int rura) {
  char znak = 0;
  while (read(rura, &znak, 1) == 1 && znak != '\n') {
  }
}

// The exit status, -1 when ended by a signal.
int czekajNaKoniec(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ctrl-C in the middle of the runs keeps the rows of every run number up to
// the last whole one (each the row a run of that number gives) and says
// how to go on; Ctrl-C while resuming keeps those rows and more. The
// interrupt comes once the progress shows more runs done than were kept.
TEST_F(WznowienieTest, InterruptKeepsTheFinishedRunsAndSaysHowToGoOn) {
  const std::vector<std::string> opcje = {
      "-n", "200000", "-b", "7", "--przeglad", "pasy=1,2", "--csv", "w.csv"};
  fs::create_directory(katalog / "w");
  std::string przerwany;
  for (bool wznow : {false, true}) {
    std::vector<std::string> a = opcje;
    if (wznow) a.push_back("--wznow");
    a.insert(a.end(), {"-j", "2"});
    TerminalTestu terminal;
    ASSERT_TRUE(terminal.otworz());
    auto [pid, rura] =
        uruchomWTle(katalog / "w", a, "", "", terminal.podrzedny);
    ASSERT_GT(pid, 0);
    terminal.zamknijPodrzedny();
    std::string komunikat;
    std::size_t zachowane = przerwany.empty() ? 0 : linie(przerwany).size() - 1;
    EXPECT_TRUE(terminal.czekajNaPostep(komunikat, zachowane + 1));
    kill(pid, SIGINT);
    komunikat += terminal.reszta();
    EXPECT_EQ(czekajNaKoniec(pid), 130);
    close(rura);
    EXPECT_NE(komunikat.find("zachowano w '" +
                             (katalog / "w/w.csv.przerwany").string() + "'"),
              std::string::npos)
        << komunikat;
    EXPECT_NE(komunikat.find("\n  " + std::string(PROGRAM_EKSPERYMENT) +
                             " -n 200000 -b 7 --przeglad pasy=1,2 --csv w.csv "
                             "-j 2 --wznow\n"),
              std::string::npos)
        << komunikat;
    EXPECT_EQ(plikiW("w"), (std::vector<std::string>{
                               "w.csv.przerwany", "w.csv.przerwany.sha256"}));
    std::string teraz = czytaj("w/w.csv.przerwany");
    EXPECT_EQ(teraz.substr(0, przerwany.size()), przerwany);
    EXPECT_GT(linie(teraz).size(), zachowane + 2);
    przerwany = teraz;
  }
  // Whole run numbers, each point's row that of a run of its own.
  std::vector<std::string> l = linie(przerwany);
  ASSERT_GE(l.size(), 3u);
  ASSERT_EQ(l.size() % 2, 1u);
  std::string ile = std::to_string((l.size() - 1) / 2);
  WynikProcesu krotki = uruchomW(
      "k", {"-n", ile, "-b", "7", "--przeglad", "pasy=1,2", "--csv", "k.csv"});
  ASSERT_EQ(krotki.status, 0) << krotki.bledy;
  std::vector<std::string> k = linie(czytaj("k/k.csv"));
  ASSERT_EQ(k.size(), l.size());
  std::size_t przebiegi = kolumna(przerwany, "przebiegi");
  for (std::size_t i = 0; i < l.size(); ++i)
    EXPECT_EQ(bezLiczbyPrzebiegow(l[i], przebiegi),
              bezLiczbyPrzebiegow(k[i], przebiegi))
        << i;
}

// Rows of another experiment, or rows broken, are refused before any run
// with the file and line; the file stays for a right command and nothing
// is written.
TEST_F(WznowienieTest, ForeignOrBrokenKeptRowsAreRefused) {
  const std::vector<std::string> opcje = {"-n", "6",          "-b",
                                          "3",  "--przeglad", "pasy=1,2"};
  struct Zrodlo {
    const char* nazwa;
    std::vector<std::string> opcje;
  };
  const Zrodlo zrodla[] = {
      {"dobry", opcje},
      {"baza", {"-n", "6", "-b", "4", "--przeglad", "pasy=1,2"}},
      {"n", {"-n", "7", "-b", "3", "--przeglad", "pasy=1,2"}},
      {"wartosci", {"-n", "6", "-b", "3", "--przeglad", "pasy=1,3"}},
      {"punkty", {"-n", "6", "-b", "3", "--przeglad", "pasy=1,2,3"}},
      {"bramy",
       {"-n", "6", "-b", "3", "--przeglad", "pasy=1,2", "--bramy", "6"}},
      {"czesc",
       {"-n", "6", "-b", "3", "--przeglad", "pasy=1,2", "--czesc", "2/2"}},
  };
  for (const Zrodlo& z : zrodla) {
    std::vector<std::string> a = z.opcje;
    a.insert(a.end(), {"--csv", std::string(z.nazwa) + ".csv"});
    WynikProcesu w = uruchomW("zrodla", a);
    ASSERT_EQ(w.status, 0) << w.bledy;
  }
  std::string dobry = czytaj("zrodla/dobry.csv");
  std::vector<std::string> l = linie(dobry);
  auto pierwsze = [&](std::size_t n) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += l[i] + "\n";
    return t;
  };
  std::string plik = (katalog / "w/w.csv.przerwany").string();
  struct Przypadek {
    std::string tresc;
    std::string powod;
  };
  const Przypadek przypadki[] = {
      {przedNumerem(czytaj("zrodla/baza.csv"), 6),
       plik + ":2: wiersz innego eksperymentu: baza 4, a te opcje daja 3"},
      {przedNumerem(czytaj("zrodla/n.csv"), 6),
       ":2: wiersz innego eksperymentu: liczba przebiegow 7, a te opcje daja "
       "6"},
      {przedNumerem(czytaj("zrodla/wartosci.csv"), 6),
       ":3: wiersz innego eksperymentu: punkt 2 ma pasy 3, a te opcje daja 2"},
      {przedNumerem(czytaj("zrodla/punkty.csv"), 6),
       ":2: wiersz innego eksperymentu: liczba punktow 3, a te opcje daja 2"},
      {przedNumerem(czytaj("zrodla/bramy.csv"), 6),
       ":2: wiersz innego eksperymentu: punkt 1 ma bramy 6"},
      // The second slice starts at run 6, the whole experiment at 3.
      {czytaj("zrodla/czesc.csv"), ":2: przebieg 6, a nastepny powinien byc 3"},
      {pierwsze(4),
       plik + ": plik konczy sie w srodku przebiegu 4 (brak punktu 2)"},
      {pierwsze(3) + l[2] + "\n", ":4: punkt 2, a nastepny powinien byc 1"},
      {pierwsze(3) + l[3].substr(0, 20), ":4: ostatnia linia bez konca"},
      {"numer,katastrofy\n1,0\n", "zly naglowek"},
      // A file of a version whose figures were fewer.
      {l[0].substr(0, l[0].find(",numer,") + 7) + "katastrofy\n",
       "plik CSV z innej wersji programu"},
      {dobry + l[1] + "\n", ":14: wiersz ponad eksperyment z tymi opcjami"},
  };
  for (const Przypadek& p : przypadki) {
    fs::remove_all(katalog / "w");
    fs::create_directory(katalog / "w");
    zachowaj("w/w.csv.przerwany", p.tresc);
    std::vector<std::string> a = opcje;
    a.insert(a.end(), {"--csv", "w.csv", "--json", "w.json", "--wznow"});
    WynikProcesu w = uruchomW("w", a);
    EXPECT_EQ(w.status, 2) << p.powod;
    EXPECT_NE(w.bledy.find("opcja --wznow: "), std::string::npos) << w.bledy;
    EXPECT_NE(w.bledy.find(p.powod), std::string::npos) << w.bledy;
    EXPECT_EQ(plikiW("w"), (std::vector<std::string>{
                               "w.csv.przerwany", "w.csv.przerwany.sha256"}));
    EXPECT_EQ(czytaj("w/w.csv.przerwany"), p.tresc);
  }
}

// Resuming needs kept rows and --csv; kept rows are never silently
// ignored (an interrupt would replace them).
TEST_F(WznowienieTest, ResumingNeedsTheKeptRowsAndTheyNeedResuming) {
  fs::create_directory(katalog / "w");
  struct Przypadek {
    std::vector<std::string> opcje;
    bool przerwany;  // w.csv.przerwany is there
    std::string powod;
  };
  const std::string plik = (katalog / "w/w.csv.przerwany").string();
  const Przypadek przypadki[] = {
      {{"--csv", "w.csv", "--wznow"},
       false,
       "opcja --wznow: nie ma pliku '" + plik + "'"},
      {{"--wznow"}, false, "opcja --wznow potrzebuje opcji --csv"},
      {{"--csv", "w.csv"},
       true,
       "opcja --csv: jest juz '" + plik +
           "' z przerwanego eksperymentu; dokoncz go opcja --wznow albo usun "
           "ten plik"},
      {{"--polacz", "a.csv", "--wznow"}, false, "--wznow nie dotyczy --polacz"},
  };
  for (const Przypadek& p : przypadki) {
    if (p.przerwany) zapisz("w/w.csv.przerwany", "");
    std::vector<std::string> a = {"-n", "3", "-b", "1"};
    if (p.opcje[0] == "--polacz") a.clear();
    a.insert(a.end(), p.opcje.begin(), p.opcje.end());
    WynikProcesu w = uruchomW("w", a);
    EXPECT_EQ(w.status, 2) << p.powod;
    EXPECT_NE(w.bledy.find(p.powod), std::string::npos) << w.bledy;
    EXPECT_EQ(plikiW("w").size(), p.przerwany ? 1u : 0u) << p.powod;
    fs::remove(katalog / "w/w.csv.przerwany");
  }
}

// A second Ctrl-C at any moment of the first one's work ends the program
// at once, and leaves no temporary file: at most the kept rows, whole.
TEST_F(WznowienieTest, SecondInterruptLeavesNoTemporaryFile) {
  for (int i = 0; i < 20; ++i) {
    fs::remove_all(katalog / "w");
    fs::create_directory(katalog / "w");
    auto [pid, rura] =
        uruchomWTle(katalog / "w", {"-n", "200000", "-b", "1", "--przeglad",
                                    "pasy=1,2", "-j", "2", "--csv", "w.csv",
                                    "--json", "w.json", "--bez-postepu"});
    ASSERT_GT(pid, 0);
    czekajNaPierwszaLinie(rura);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 10 * i));
    kill(pid, SIGINT);
    std::this_thread::sleep_for(std::chrono::microseconds(250 * (i % 5)));
    kill(pid, SIGINT);
    int status = czekajNaKoniec(pid);
    close(rura);
    EXPECT_TRUE(status == -1 || status == 130) << status;
    std::vector<std::string> pliki = plikiW("w");
    if (pliki.empty()) continue;
    EXPECT_EQ(pliki, (std::vector<std::string>{"w.csv.przerwany",
                                               "w.csv.przerwany.sha256"}))
        << i;
    std::string zachowane = czytaj("w/w.csv.przerwany");
    ASSERT_FALSE(zachowane.empty()) << i;
    EXPECT_EQ(zachowane.back(), '\n') << i;
    EXPECT_EQ(std::count(zachowane.begin(), zachowane.end(), '\n') % 2, 1) << i;
  }
}

// However big the experiment, SIGTERM at its start or during its runs ends
// it within a second: 10,000,000 runs, in an address space big enough for
// their summaries but not for much more.
TEST_F(WznowienieTest, HugeExperimentEndsWithinASecondOfSigterm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than that";
#endif
  fs::create_directory(katalog / "w");
  for (bool poStarcie : {false, true}) {
    auto [pid, rura] =
        uruchomWTle(katalog / "w",
                    {"-n", "10000000", "-b", "1", "-j", "2", "--bez-postepu"},
                    "", "ulimit -v 3000000 && ");
    ASSERT_GT(pid, 0);
    if (poStarcie) {
      czekajNaPierwszaLinie(rura);
      std::this_thread::sleep_for(500ms);
    }
    kill(pid, SIGTERM);
    auto od = std::chrono::steady_clock::now();
    int status = -2;
    for (int i = 0; i < 300 && status == -2; ++i) {
      std::this_thread::sleep_for(10ms);
      int s = 0;
      if (waitpid(pid, &s, WNOHANG) == pid)
        status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    auto trwalo = std::chrono::steady_clock::now() - od;
    if (status == -2) {
      kill(pid, SIGKILL);
      czekajNaKoniec(pid);
    }
    close(rura);
    // Before the handler is in place the signal itself ends the program.
    EXPECT_TRUE(status == 130 || (!poStarcie && status == -1)) << status;
    EXPECT_LT(trwalo, 1s) << poStarcie;
  }
}

}  // namespace

}  // namespace lotnisko
