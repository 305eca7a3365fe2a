#include "wspolne/pliki/zapis_pliku.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "test_w_katalogu.h"
#include "wspolne/bledy.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

// Another user's ids, for files the test makes its own (as root).
constexpr uid_t INNY = 12345;
constexpr gid_t INNA_GRUPA = 12346;
// The user the non-root cases run as.
constexpr uid_t NIKT = 65534;

class ZapisPlikuTest : public TestWKatalogu {
 protected:
  ZapisPlikuTest() : TestWKatalogu("zapis_pliku_test") {}

  void SetUp() override { fs::permissions(katalog, fs::perms(0755)); }

  void plik(const std::string& nazwa, mode_t tryb, uid_t wlasciciel = 0,
            gid_t grupa = 0) const {
    std::ofstream(katalog / nazwa) << "stary\n";
    ASSERT_EQ(chown(sciezka(nazwa).c_str(), wlasciciel, grupa), 0);
    ASSERT_EQ(chmod(sciezka(nazwa).c_str(), tryb), 0);
  }
};

// The reason ZapisPliku refuses the path, or "" when it writes it whole.
std::string zapiszCaly(const std::string& sciezka, const std::string& tresc) {
  try {
    ZapisPliku z(sciezka);
    z.przygotuj(tresc);
    z.zatwierdz();
    return "";
  } catch (const BladWejscia& b) {
    return b.what();
  }
}

// What `>` would allow is checked before any run, and a replaced file keeps
// its owner, group and mode. Root may write a file of mode 444 with `>`,
// but such a file was made read-only on purpose: it is refused to all.
TEST_F(ZapisPlikuTest, OutputsAreCheckedAsTheShellWouldAndKeepOwnerAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make files of others";
  fs::create_directory(katalog / "wspolny");
  fs::permissions(katalog / "wspolny", fs::perms(01777));
  plik("wspolny/innego.csv", 0640, INNY, INNA_GRUPA);
  plik("moj.csv", 04750, 0, INNA_GRUPA);
  plik("tylko-odczyt.csv", 0444);
  std::string dluga(255, 'd'), zaDluga(256, 'd');
  struct Przypadek {
    std::string nazwa;
    const char* powod;  // "": written
  };
  const Przypadek przypadki[] = {
      {"wspolny/innego.csv", ""},
      {"moj.csv", ""},
      {"wspolny/nowy.csv", ""},
      {dluga, ""},
      {zaDluga, "za dluga nazwa"},
      {"tylko-odczyt.csv", "plik tylko do odczytu (tryb 0444)"},
      {"wspolny", "to jest katalog"},
  };
  for (const Przypadek& p : przypadki) {
    struct stat przed {};
    bool byl = stat(sciezka(p.nazwa).c_str(), &przed) == 0;
    EXPECT_EQ(zapiszCaly(sciezka(p.nazwa), "nowy\n").find(p.powod), 0u)
        << p.nazwa.substr(0, 40);
    if (*p.powod != '\0') continue;
    EXPECT_EQ(czytaj(p.nazwa), "nowy\n");
    struct stat po {};
    ASSERT_EQ(stat(sciezka(p.nazwa).c_str(), &po), 0);
    if (!byl) continue;
    EXPECT_EQ(po.st_uid, przed.st_uid) << p.nazwa;
    EXPECT_EQ(po.st_gid, przed.st_gid) << p.nazwa;
    EXPECT_EQ(po.st_mode, przed.st_mode) << p.nazwa;
  }
  EXPECT_EQ(czytaj("tylko-odczyt.csv"), "stary\n");
  EXPECT_EQ(plikiW(katalog / "wspolny"),
            (std::vector<std::string>{"innego.csv", "nowy.csv"}));
}

// The same paths as a user who is not root: refused before any run where
// `>` would fail or the file would change hands, in a sticky shared folder
// too; the user's own file there is replaced.
TEST_F(ZapisPlikuTest, AUserWhoIsNotRootIsRefusedWhatCannotBeKeptSafe) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  fs::create_directory(katalog / "wspolny");
  fs::permissions(katalog / "wspolny", fs::perms(01777));
  plik("wspolny/innego.csv", 0666, INNY, INNA_GRUPA);
  plik("wspolny/swoj.csv", 0644, NIKT, NIKT);
  plik("wspolny/swoj-444.csv", 0444, NIKT, NIKT);
  plik("wspolny/cudzy-644.csv", 0644, INNY, INNA_GRUPA);
  // The user's own, in a group the user is not in: written, as by `>`.
  plik("wspolny/swoj-obca-grupa.csv", 0640, NIKT, INNA_GRUPA);
  struct Przypadek {
    const char* nazwa;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {"wspolny/innego.csv",
       "plik innego wlasciciela (uzytkownik 12345, "
       "grupa 12346)"},
      {"wspolny/cudzy-644.csv", "brak uprawnien"},
      {"wspolny/swoj-444.csv", "plik tylko do odczytu"},
      {"nowy.csv", "brak uprawnien"},
      {"wspolny/swoj.csv", ""},
      {"wspolny/swoj-obca-grupa.csv", ""},
  };
  for (const Przypadek& p : przypadki) {
    int rura[2];
    ASSERT_EQ(pipe(rura), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(rura[0]);
      if (setgid(NIKT) != 0 || setuid(NIKT) != 0) _exit(3);
      std::string powod = zapiszCaly(sciezka(p.nazwa), "nowy\n");
      ssize_t n = write(rura[1], powod.data(), powod.size());
      _exit(n == static_cast<ssize_t>(powod.size()) ? 0 : 4);
    }
    close(rura[1]);
    std::string powod;
    char bufor[256];
    for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;)
      powod.append(bufor, static_cast<std::size_t>(n));
    close(rura[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(status, 0) << p.nazwa;
    EXPECT_EQ(powod.find(p.powod), 0u) << p.nazwa << ": " << powod;
  }
  EXPECT_EQ(czytaj("wspolny/innego.csv"), "stary\n");
  EXPECT_EQ(czytaj("wspolny/swoj.csv"), "nowy\n");
  EXPECT_EQ(czytaj("wspolny/swoj-obca-grupa.csv"), "nowy\n");
  struct stat obca {};
  ASSERT_EQ(stat(sciezka("wspolny/swoj-obca-grupa.csv").c_str(), &obca), 0);
  EXPECT_EQ(obca.st_uid, NIKT);
  EXPECT_EQ(obca.st_gid, INNA_GRUPA);
  EXPECT_EQ(obca.st_mode & 07777, 0640u);
  EXPECT_EQ(
      plikiW(katalog / "wspolny"),
      (std::vector<std::string>{"cudzy-644.csv", "innego.csv", "swoj-444.csv",
                                "swoj-obca-grupa.csv", "swoj.csv"}));
}

// A second interrupt while a temporary file is on disk ends the program at
// once, yet removes the file first.
TEST_F(ZapisPlikuTest, SecondInterruptLeavesNoTemporaryFile) {
  for (int sygnal : {SIGINT, SIGTERM}) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      lapPrzerwania();
      ZapisPliku z(sciezka("w.csv"));
      z.przygotuj("tresc\n");
      raise(sygnal);
      raise(sygnal);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sygnal) << status;
    EXPECT_TRUE(plikiW(katalog).empty()) << sygnal;
  }
}

// A file written in pieces keeps copies of itself now and then, each with
// its digest, and goes on: the copy is what was written when it was made,
// the file at the end all of it.
TEST_F(ZapisPlikuTest, CopiesOfAFileInPiecesAreWholeAndTheFileGoesOn) {
  ZapisPliku z(sciezka("w.csv"));
  z.zeSkrotem();
  z.otworz();
  z.dopisz("naglowek\n");
  z.dopisz(std::string(3 << 20, 'x') + "\n");  // past the buffer: on disk
  z.dopisz("wiersz 1\n");
  z.zachowajKopie(sciezka("w.csv.przerwany"));
  std::string kopia = czytaj("w.csv.przerwany");
  EXPECT_EQ(kopia.size(), 9 + (3u << 20) + 1 + 9);
  EXPECT_TRUE(kopia.ends_with("x\nwiersz 1\n"));
  EXPECT_EQ(czytaj("w.csv.przerwany.sha256"),
            sha256(kopia) + "  w.csv.przerwany\n");
  z.dopisz("wiersz 2\n");
  z.zachowajKopie(sciezka("w.csv.przerwany"));
  EXPECT_EQ(czytaj("w.csv.przerwany"), kopia + "wiersz 2\n");
  EXPECT_EQ(czytaj("w.csv.przerwany.sha256"),
            sha256(kopia + "wiersz 2\n") + "  w.csv.przerwany\n");
  z.dopisz("wiersz 3\n");
  z.zamknij();
  z.zatwierdz();
  EXPECT_EQ(czytaj("w.csv"), kopia + "wiersz 2\nwiersz 3\n");
  EXPECT_EQ(plikiW(katalog), (std::vector<std::string>{
                                 "w.csv", "w.csv.przerwany",
                                 "w.csv.przerwany.sha256", "w.csv.sha256"}));
}

// A kill while a copy replaces the one before leaves the new digest
// waiting: it becomes the copy's when the new copy is in place, and goes
// when the old one still is; either way a checked pair stands.
TEST_F(ZapisPlikuTest, ACopyCutShortByAKillLeavesACheckedPair) {
  struct Przypadek {
    const char* opis;
    std::string plik;   // what is at w.csv.przerwany after the kill
    std::string skrot;  // the digest that stands after dokonczKopie()
  };
  const std::string stary = "stary\n", nowy = "stary\nnowy\n";
  const Przypadek przypadki[] = {
      {"nowa kopia na miejscu", nowy, sha256(nowy)},
      {"stara kopia na miejscu", stary, sha256(stary)},
  };
  for (const Przypadek& p : przypadki) {
    std::ofstream(katalog / "w.csv.przerwany") << p.plik;
    std::ofstream(katalog / "w.csv.przerwany.sha256")
        << sha256(stary) << "  w.csv.przerwany\n";
    std::ofstream(katalog / "w.csv.przerwany.sha256.nowy")
        << sha256(nowy) << "  w.csv.przerwany\n";
    ZapisPliku::dokonczKopie(sciezka("w.csv.przerwany"));
    EXPECT_EQ(czytaj("w.csv.przerwany.sha256"), p.skrot + "  w.csv.przerwany\n")
        << p.opis;
    EXPECT_FALSE(fs::exists(katalog / "w.csv.przerwany.sha256.nowy")) << p.opis;
  }
}

// Whether the process is blocked in system call `numer`, as the kernel
// reports it; waits for that up to ten seconds.
bool czekaWWywolaniu(pid_t pid, long numer) {
  std::string plik = "/proc/" + std::to_string(pid) + "/syscall";
  for (int i = 0; i < 10000; ++i) {
    long teraz = -1;
    std::ifstream(plik) >> teraz;
    if (teraz == numer) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A FIFO with no reader blocks its opening, one whose reader does not read
// blocks the writing: Ctrl-C there is an interrupt (status 130 in the
// programs), not a failed write.
TEST_F(ZapisPlikuTest, InterruptWhileAFifoBlocksIsAnInterrupt) {
  struct Przypadek {
    const char* opis;
    bool czytelnik;
    long wywolanie;
  };
  const Przypadek przypadki[] = {
      {"opening, no reader", false, SYS_openat},
      {"writing, a reader that does not read", true, SYS_write},
  };
  for (const Przypadek& p : przypadki) {
    std::string rura =
        sciezka(std::string("rura-") + (p.czytelnik ? "1" : "0"));
    ASSERT_EQ(mkfifo(rura.c_str(), 0600), 0);
    int czytelnik =
        p.czytelnik ? open(rura.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      lapPrzerwania();
      try {
        ZapisPliku z(rura);
        z.przygotuj(std::string(4 << 20, 'x'));
        _exit(0);
      } catch (const Przerwanie&) {
        _exit(130);
      } catch (const BladWykonania&) {
        _exit(1);
      }
    }
    EXPECT_TRUE(czekaWWywolaniu(pid, p.wywolanie)) << p.opis;
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130)
        << p.opis << ": " << status;
    if (czytelnik >= 0) close(czytelnik);
  }
}

// A pipe, a device or the file behind standard output is written in place:
// a rename would have put a new file where the program's own output was.
TEST_F(ZapisPlikuTest, PipesDevicesAndStandardOutputAreWrittenInPlace) {
  std::string rura = sciezka("rura.csv");
  ASSERT_EQ(mkfifo(rura.c_str(), 0600), 0);
  int czytelnik = open(rura.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(czytelnik, 0);
  EXPECT_EQ(zapiszCaly(rura, "do rury\n"), "");
  char bufor[32] = {};
  EXPECT_EQ(read(czytelnik, bufor, sizeof bufor), 8);
  EXPECT_STREQ(bufor, "do rury\n");
  close(czytelnik);
  EXPECT_EQ(zapiszCaly("/dev/null", "nic\n"), "");
  ZapisPliku pelny("/dev/full");
  EXPECT_TRUE(pelny.pisanyWMiejscu());
  EXPECT_THROW(pelny.przygotuj("nie zmiesci sie\n"), BladWykonania);
}

TEST_F(ZapisPlikuTest, StandardOutputGetsTheTextAfterWhatWasPrinted) {
  std::string wyjscie = sciezka("wyjscie.txt");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int plik = open(wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (plik < 0 || dup2(plik, STDOUT_FILENO) < 0) _exit(2);
    if (write(STDOUT_FILENO, "drukowane\n", 10) != 10) _exit(3);
    _exit(zapiszCaly("/dev/stdout", "plik\n").empty() ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(czytaj("wyjscie.txt"), "drukowane\nplik\n");
  EXPECT_EQ(plikiW(katalog), std::vector<std::string>{"wyjscie.txt"});
}

}  // namespace

}  // namespace lotnisko
