// A long run of `lotnisko` shows its progress on a terminal and nowhere
// else, and Ctrl-C ends it with 130, leaving none of the files it was asked
// for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "katalog_testu.h"
#include "postep_przebiegu.h"

extern char** environ;

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

// A run far too long to end by itself while the test looks at it.
std::vector<std::string> dlugiPrzebieg(const fs::path& katalog) {
  return {"--bez-sladu",    "--przebieg",      "3",
          "--na-godzine",   "3.4e38",          "--limit-czasu",
          "16000000",       "--startow",       "2147483647",
          "--zdarzenia",    katalog / "z.csv", "--samoloty",
          katalog / "s.csv"};
}

// The program with its standard error on `bledy`, its output thrown away.
pid_t uruchom(std::vector<std::string> argumenty, int bledy) {
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&akcje, bledy, 2);
  argumenty.insert(argumenty.begin(), PROGRAM_LOTNISKO);
  std::vector<char*> argv;
  for (std::string& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, PROGRAM_LOTNISKO, &akcje, nullptr, argv.data(),
                  environ) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&akcje);
  return pid;
}

// The exit status, or -1 when it did not end by itself (killed after 60 s).
int czekaj(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 6000; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// What is ready on `fd` within `ms` milliseconds, appended to `tekst`.
void doczytaj(int fd, std::string& tekst, int ms) {
  pollfd p{fd, POLLIN, 0};
  char bufor[4096];
  if (poll(&p, 1, ms) <= 0) return;
  ssize_t n = read(fd, bufor, sizeof bufor);
  if (n > 0) tekst.append(bufor, static_cast<std::size_t>(n));
}

std::vector<std::string> pliki(const fs::path& katalog) {
  std::vector<std::string> wynik;
  for (const auto& w : fs::directory_iterator(katalog))
    wynik.push_back(w.path().filename());
  return wynik;
}

// A terminal of the test's own: the program's end of it, and the test's.
struct Terminal {
  int nasz = -1;
  int jego = -1;
  Terminal() {
    nasz = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (nasz < 0 || grantpt(nasz) != 0 || unlockpt(nasz) != 0) return;
    const char* nazwa = ptsname(nasz);
    if (nazwa != nullptr) jego = open(nazwa, O_RDWR | O_NOCTTY | O_CLOEXEC);
  }
  ~Terminal() {
    if (jego >= 0) close(jego);
    if (nasz >= 0) close(nasz);
  }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
};

TEST(PostepPrzebieguTest, OnATerminalAProgressLineAndAnInterruptLeavesNoFiles) {
  Terminal t;
  if (t.jego < 0) GTEST_SKIP() << "brak pseudoterminala";
  KatalogTestu k("lotnisko_postep");
  pid_t pid = uruchom(dlugiPrzebieg(k), t.jego);
  ASSERT_GT(pid, 0);
  close(t.jego);
  t.jego = -1;
  std::string ekran;
  for (int i = 0; i < 600 && ekran.find(", startow ") == std::string::npos; ++i)
    doczytaj(t.nasz, ekran, 100);
  EXPECT_NE(ekran.find("\rlotnisko: przebieg trwa "), std::string::npos)
      << ekran;
  EXPECT_NE(ekran.find(", minuta "), std::string::npos) << ekran;
  kill(pid, SIGINT);
  EXPECT_EQ(czekaj(pid), 130);
  for (int i = 0; i < 20; ++i) doczytaj(t.nasz, ekran, 50);
  // The progress line is blanked out before the program says why it ends.
  auto komunikat = ekran.rfind("lotnisko: przerwano; nie zapisano plikow");
  ASSERT_NE(komunikat, std::string::npos) << ekran;
  ASSERT_GE(komunikat, 2u);
  EXPECT_EQ(ekran.substr(komunikat - 2, 2), " \r");
  EXPECT_EQ(pliki(k), std::vector<std::string>{});
}

TEST(PostepPrzebieguTest, NoProgressLineOffATerminal) {
  KatalogTestu k("lotnisko_postep");
  fs::path bledy = k / ".bledy";
  int fd = open(bledy.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  pid_t pid = uruchom(dlugiPrzebieg(k), fd);
  close(fd);
  ASSERT_GT(pid, 0);
  // Long enough for a terminal to have got its line.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(pid, SIGINT);
  EXPECT_EQ(czekaj(pid), 130);
  std::string tekst;
  int wejscie = open(bledy.c_str(), O_RDONLY | O_CLOEXEC);
  doczytaj(wejscie, tekst, 0);
  close(wejscie);
  EXPECT_EQ(tekst, "lotnisko: przerwano; nie zapisano plikow\n");
  EXPECT_EQ(pliki(k), std::vector<std::string>{".bledy"});
}

TEST(PostepPrzebieguTest, LineTellsWhereTheRunIs) {
  Parametry p;
  p.limitCzasu = 80000;
  StanPrzebiegu stan;
  stan.czas = 1234.0f;
  stan.startow = 7;
  EXPECT_EQ(PostepPrzebiegu::linia(65.4, p, nullptr),
            "lotnisko: przebieg trwa 1:05");
  EXPECT_EQ(PostepPrzebiegu::linia(3.0, p, &stan),
            "lotnisko: przebieg trwa 0:03, minuta 1234 z 80000, startow 7 "
            "z 100");
}

}  // namespace

}  // namespace lotnisko
