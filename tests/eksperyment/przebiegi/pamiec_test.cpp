#include "przebiegi/pamiec.h"

#include <gtest/gtest.h>
#include <lotnisko/przebieg.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace lotnisko {

namespace {

// A line "Nazwa:  123 kB" of this process's status, in bytes.
std::uint64_t zStatusu(const std::string& nazwa) {
  std::ifstream status("/proc/self/status");
  std::string klucz;
  std::uint64_t kb = 0;
  while (status >> klucz) {
    if (klucz == nazwa + ":") {
      status >> kb;
      return kb * 1024;
    }
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

// What run 1 of `p` adds to the peak memory of a process, measured in a
// child of its own, so that the peak is the run's and nothing else's.
std::uint64_t szczytPrzebiegu(const Parametry& p) {
  int rura[2];
  if (pipe(rura) != 0) return 0;
  pid_t dziecko = fork();
  if (dziecko == 0) {
    close(rura[0]);
    std::uint64_t przed = zStatusu("VmRSS");
    przebiegNumer(p, 1);
    std::uint64_t przyrost = zStatusu("VmHWM") - przed;
    ssize_t zapisane = write(rura[1], &przyrost, sizeof przyrost);
    _exit(zapisane == sizeof przyrost ? 0 : 1);
  }
  close(rura[1]);
  std::uint64_t przyrost = 0;
  ssize_t przeczytane = read(rura[0], &przyrost, sizeof przyrost);
  close(rura[0]);
  int status = 0;
  waitpid(dziecko, &status, 0);
  return przeczytane == sizeof przyrost ? przyrost : 0;
}

struct Przypadek {
  const char* opis;
  Parametry p;
  bool tloczno;  // a crowd that grows to the limit: the bound is close
};

Parametry ustaw(double limit, float naGodzine, int pasy, int rozbiegMin,
                double rozbieg, double odchylenie) {
  Parametry p;
  p.limitCzasu = limit;
  p.samolotowNaGodzine = naGodzine;
  p.liczbaPasow = pasy;
  p.rozbiegMin = rozbiegMin;
  p.rozbiegSrednia = rozbieg;
  p.rozbiegOdchylenie = odchylenie;
  p.startowDoKonca = std::numeric_limits<int>::max();
  return p;
}

// Runs that fill the airport to their time limit (departures starve behind
// landings, or every tick brings an aircraft to the shortest roll) peak
// under the bound and near it; a usual run peaks far under it.
TEST(PamiecTest, ARunsPeakStaysUnderItsBoundAndNearItInACrowd) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed storage and shadows every "
                  "byte: its peaks are not the engine's";
#endif
  Parametry zwykly;
  zwykly.limitCzasu = 5e5;
  const Przypadek przypadki[] = {
      {"departures starve", ustaw(5e5, 60, 2, 4, 7, 1), true},
      {"an aircraft every tick, shortest roll", ustaw(5e5, 6000, 1, 1, 1, 0),
       true},
      {"rolls always the shortest", ustaw(5e5, 6000, 2, 4, 4, 0), true},
      {"many runways, no crowd", ustaw(5e5, 6000, 40, 4, 7, 1), false},
      {"crashes, freed", ustaw(5e5, 600, 1, 30, 40, 1), false},
      {"the usual airport", zwykly, false},
  };
  for (const Przypadek& c : przypadki) {
    std::uint64_t szczyt = szczytPrzebiegu(c.p);
    std::uint64_t granica = najwiecejBajtowPrzebiegu(c.p);
    EXPECT_LE(szczyt, granica) << c.opis;
    if (c.tloczno) {
      EXPECT_GT(szczyt, 0u) << c.opis;
      EXPECT_LE(granica, 3 * szczyt) << c.opis << ": " << szczyt;
    }
  }
}

// Threads take what is left beside the fixed part, never more than asked.
TEST(PamiecTest, ThreadsAreThoseThatFitBesideTheSummaries) {
  struct {
    unsigned watki;
    std::uint64_t stale, naWatek, dostepne;
    unsigned wynik;
  } const przypadki[] = {
      {15, 100, 10, 1000, 15}, {15, 100, 100, 1000, 9},
      {15, 100, 900, 1000, 1}, {15, 100, 901, 1000, 0},
      {15, 1000, 1, 1000, 0},  {1, 0, 1, UINT64_MAX, 1},
  };
  for (const auto& c : przypadki)
    EXPECT_EQ(watkiWPamieci(c.watki, c.stale, c.naWatek, c.dostepne), c.wynik)
        << c.naWatek;
}

}  // namespace

}  // namespace lotnisko
