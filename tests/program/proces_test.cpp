// The program `lotnisko` as a process: a whole run, and what it does when
// its standard output cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lotnisko {

namespace {

// Closes its descriptor when the test is done with it.
struct Deskryptor {
  int fd = -1;
  explicit Deskryptor(int f) : fd(f) {}
  ~Deskryptor() { zamknij(); }
  Deskryptor(const Deskryptor&) = delete;
  Deskryptor& operator=(const Deskryptor&) = delete;
  void zamknij() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

// An unnamed temporary file, not inherited by the program except where
// it is handed over.
int plikTymczasowy() {
  char nazwa[] = "/tmp/lotnisko_testXXXXXX";
  int fd = mkostemp(nazwa, O_CLOEXEC);
  if (fd >= 0) unlink(nazwa);
  return fd;
}

std::string czytaj(int fd) {
  std::string wynik;
  lseek(fd, 0, SEEK_SET);
  char bufor[4096];
  for (ssize_t n; (n = read(fd, bufor, sizeof bufor)) > 0;)
    wynik.append(bufor, static_cast<std::size_t>(n));
  return wynik;
}

std::vector<std::string> linie(const std::string& tekst) {
  std::vector<std::string> wynik;
  std::size_t poczatek = 0;
  for (std::size_t k; (k = tekst.find('\n', poczatek)) != std::string::npos;
       poczatek = k + 1)
    wynik.push_back(tekst.substr(poczatek, k - poczatek));
  if (poczatek < tekst.size()) wynik.push_back(tekst.substr(poczatek));
  return wynik;
}

// Starts the program with no input, its output and errors on the given
// descriptors. SIGPIPE is left to its default, or ignored, as some
// supervisors start their children.
pid_t uruchom(int wyjscie, int bledy, bool ignorujSigpipe = false) {
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&akcje, wyjscie, 1);
  posix_spawn_file_actions_adddup2(&akcje, bledy, 2);

  posix_spawnattr_t atrybuty;
  posix_spawnattr_init(&atrybuty);
  sigset_t sygnaly;
  sigemptyset(&sygnaly);
  posix_spawnattr_setsigmask(&atrybuty, &sygnaly);
  short flagi = POSIX_SPAWN_SETSIGMASK;
  if (!ignorujSigpipe) {
    sigaddset(&sygnaly, SIGPIPE);
    posix_spawnattr_setsigdefault(&atrybuty, &sygnaly);
    flagi = static_cast<short>(flagi | POSIX_SPAWN_SETSIGDEF);
  }
  posix_spawnattr_setflags(&atrybuty, flagi);

  // An ignored signal stays ignored in the child.
  struct sigaction ignoruj {
  }, dawna{};
  ignoruj.sa_handler = SIG_IGN;
  if (ignorujSigpipe) sigaction(SIGPIPE, &ignoruj, &dawna);
  std::string program = PROGRAM_LOTNISKO;
  char* argv[] = {program.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &akcje, &atrybuty, argv, environ) != 0)
    pid = -1;
  if (ignorujSigpipe) sigaction(SIGPIPE, &dawna, nullptr);

  posix_spawnattr_destroy(&atrybuty);
  posix_spawn_file_actions_destroy(&akcje);
  return pid;
}

// The program's wait status. The kill after 20 s only guards the suite
// against a program that never ends; a normal run takes far less.
int czekaj(pid_t pid) {
  int status = 0;
  for (int i = 0; i < 2000; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  ADD_FAILURE() << "lotnisko nie skonczyl sie, zabity";
  return status;
}

// Reads until the first newline; returns that line without it.
std::string pierwszaLinia(int fd) {
  std::string przeczytane;
  char bufor[256];
  while (przeczytane.find('\n') == std::string::npos) {
    ssize_t n = read(fd, bufor, sizeof bufor);
    if (n <= 0) break;
    przeczytane.append(bufor, static_cast<std::size_t>(n));
  }
  return przeczytane.substr(0, przeczytane.find('\n'));
}

// One line ended by a newline, with some text in it.
void jednaLinia(const std::string& tekst) {
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 1) << tekst;
  EXPECT_GT(tekst.size(), 1u);
  if (!tekst.empty()) {
    EXPECT_EQ(tekst.back(), '\n');
  }
}

TEST(ProcesTest, WholeRunEndsWithTheReport) {
  Deskryptor wyjscie(plikTymczasowy()), bledy(plikTymczasowy());
  ASSERT_GE(wyjscie.fd, 0);
  ASSERT_GE(bledy.fd, 0);
  pid_t pid = uruchom(wyjscie.fd, bledy.fd);
  ASSERT_GT(pid, 0);
  int status = czekaj(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(czytaj(bledy.fd), "");

  std::vector<std::string> l = linie(czytaj(wyjscie.fd));
  ASSERT_GE(l.size(), 19u);
  EXPECT_EQ(l[0], "--- ROZPOCZECIE SYMULACJI ---");
  EXPECT_EQ(l[1], "--- SAMOLOTY CZEKAJA NA LADOWANIE ---");
  const std::vector<std::string> poczatki = {
      "L: lotnisko obsluguje ",
      "L: lotnisko posiada ",
      "L: lotnisko posiada ",
      "L: bramy zaladunkowe z. ",
      "L: miejsca postojowe z. ",
      "L: katastrof ",
      "L: minimalna ilosc paliwa ktora wystapila ",
      "L: maksymalny czas oczekiwania w powietrzu zanim wyladuje ",
      "L: suma oczekujacych minut ",
      "L: dodano samolotow ",
      "L: sredni czas oczekiwania ",
      "",
      "L: suma oczekujacych minut ",
      "",
      "L: suma wyladowanych ",
      "L: suma startow ",
      "L: suma wyladowanych pilnie ",
  };
  std::vector<std::string> raport(l.end() - 17, l.end());
  for (std::size_t i = 0; i < raport.size(); ++i) {
    if (poczatki[i].empty()) {
      EXPECT_EQ(raport[i], "") << "linia raportu " << i + 1;
    } else {
      EXPECT_EQ(raport[i].rfind(poczatki[i], 0), 0u) << raport[i];
    }
  }
  EXPECT_GE(std::stoi(raport[15].substr(poczatki[15].size())), 100);
}

TEST(ProcesTest, FullOutputEndsWithAnError) {
  Deskryptor pelne(open("/dev/full", O_WRONLY | O_CLOEXEC));
  if (pelne.fd < 0) GTEST_SKIP() << "brak /dev/full";
  Deskryptor bledy(plikTymczasowy());
  ASSERT_GE(bledy.fd, 0);
  pid_t pid = uruchom(pelne.fd, bledy.fd);
  ASSERT_GT(pid, 0);
  int status = czekaj(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  jednaLinia(czytaj(bledy.fd));
}

// Like `lotnisko | head -n 1`: the reader leaves after the first line.
TEST(ProcesTest, ReaderLeavingAfterTheFirstLineEndsBySigpipeOrOneLine) {
  for (bool ignorujSigpipe : {false, true}) {
    SCOPED_TRACE(ignorujSigpipe ? "SIGPIPE ignorowany" : "SIGPIPE domyslny");
    int rura[2];
    ASSERT_EQ(pipe2(rura, O_CLOEXEC), 0);
    Deskryptor czytanie(rura[0]), pisanie(rura[1]);
    // A small pipe fills long before the run ends, whatever its length.
    fcntl(pisanie.fd, F_SETPIPE_SZ, 4096);
    Deskryptor bledy(plikTymczasowy());
    ASSERT_GE(bledy.fd, 0);
    pid_t pid = uruchom(pisanie.fd, bledy.fd, ignorujSigpipe);
    ASSERT_GT(pid, 0);
    pisanie.zamknij();
    EXPECT_EQ(pierwszaLinia(czytanie.fd), "--- ROZPOCZECIE SYMULACJI ---");
    czytanie.zamknij();
    int status = czekaj(pid);
    if (ignorujSigpipe) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 1);
      jednaLinia(czytaj(bledy.fd));
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGPIPE);
    }
  }
}

}  // namespace

}  // namespace lotnisko
