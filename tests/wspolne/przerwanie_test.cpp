#include "wspolne/przerwanie.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "katalog_testu.h"

namespace lotnisko {

namespace {

struct Koniec {
  int status = 0;
  std::string bledy;
};

// Runs `dzialaj` in a child with its standard error on a pipe.
template <class Dzialaj>
Koniec wDziecku(Dzialaj dzialaj) {
  int rura[2];
  if (pipe(rura) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(rura[0]);
    dup2(rura[1], STDERR_FILENO);
    dzialaj();
    _exit(0);
  }
  close(rura[1]);
  Koniec k;
  char bufor[256];
  for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;)
    k.bledy.append(bufor, static_cast<std::size_t>(n));
  close(rura[0]);
  waitpid(pid, &k.status, 0);
  return k;
}

// A second interrupt ends the program by the signal, with the last line
// the program set; once only keeping the work is left, it waits for it.
TEST(PrzerwanieTest, SecondInterruptSaysWhatItDropsUnlessWorkIsBeingKept) {
  struct Przypadek {
    const char* opis;
    bool chronione;
    bool zabity;  // ended by the signal, not by _exit(0)
    const char* bledy;
  };
  const Przypadek przypadki[] = {
      {"dropped", false, true, "x: przerwano ponownie; nic\n"},
      {"being kept", true, false, ""},
  };
  for (const Przypadek& p : przypadki) {
    Koniec k = wDziecku([&] {
      lapPrzerwania();
      opiszDrugiePrzerwanie("x: stary opis");
      opiszDrugiePrzerwanie("x: przerwano ponownie; nic");
      raise(SIGINT);
      if (p.chronione) chronZachowanie();
      raise(SIGINT);
    });
    EXPECT_EQ(WIFSIGNALED(k.status) && WTERMSIG(k.status) == SIGINT, p.zabity)
        << p.opis;
    EXPECT_EQ(k.bledy, p.bledy) << p.opis;
  }
}

// Ctrl-C, SIGTERM and a closed terminal (SIGHUP) are one interrupt: the
// first is noted and the program goes on to keep its work, the second ends
// it with its line.
TEST(PrzerwanieTest, EveryInterruptSignalIsNotedFirstAndEndsTheSecondTime) {
  for (int sygnal : {SIGINT, SIGTERM, SIGHUP}) {
    Koniec k = wDziecku([&] {
      lapPrzerwania();
      opiszDrugiePrzerwanie("x: przerwano ponownie; nic");
      raise(sygnal);
      if (!przerwano().load()) _exit(5);
      raise(sygnal);
    });
    EXPECT_TRUE(WIFSIGNALED(k.status) && WTERMSIG(k.status) == sygnal)
        << sygnal << ": " << k.status;
    EXPECT_EQ(k.bledy, "x: przerwano ponownie; nic\n") << sygnal;
  }
}

// Past `ulimit -f` a write fails with EFBIG, where SIGXFSZ would kill.
TEST(PrzerwanieTest, AFileTooBigFailsItsWriteInsteadOfKilling) {
  KatalogTestu katalog("przerwanie_test");
  std::string sciezka = (katalog.sciezka() / "duzy").string();
  Koniec k = wDziecku([&] {
    ignorujLimitRozmiaru();
    int plik = open(sciezka.c_str(), O_WRONLY | O_CREAT, 0600);
    if (plik < 0) _exit(3);
    struct rlimit granica {
      100, 100
    };
    setrlimit(RLIMIT_FSIZE, &granica);
    char dane[200] = {};
    ssize_t n = write(plik, dane, sizeof dane);
    ssize_t dalej = write(plik, dane, sizeof dane);
    _exit(n == 100 && dalej < 0 && errno == EFBIG ? 0 : 4);
  });
  EXPECT_TRUE(WIFEXITED(k.status) && WEXITSTATUS(k.status) == 0) << k.status;
}

}  // namespace

}  // namespace lotnisko
