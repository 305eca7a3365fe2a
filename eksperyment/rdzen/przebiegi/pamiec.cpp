#include "przebiegi/pamiec.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace lotnisko {

namespace {

// What the quiet engine keeps for one aircraft at its peak: its record
// (64 bytes) in a vector that doubles, the old storage and the new both
// touched while it is copied; its place in the heap of departures waiting
// for a runway (8 bytes), which grows by resizing, so old and twice the
// size; a free record's number (4 bytes) likewise; and a place in one of
// the lists of the bounded phases (stands, gates, taxiways).
constexpr std::uint64_t BAJTOW_NA_SAMOLOT = 2 * 64 + 3 * 8 + 2 * 4 + 32;

// A thread's own: its stack as the runs use it, the engine's lists sized
// by the set-up's gates and runways, the lists of its block of rows.
constexpr std::uint64_t BAJTOW_NA_WATEK = 256 * 1024;

// Ticks of a run at most: the clock goes on a minute or more a tick and
// the run stops once it reaches the limit.
std::uint64_t najwiecejTaktow(const Parametry& p) {
  return static_cast<std::uint64_t>(p.limitCzasu) + 2;
}

// Aircraft in the airport at once at most. One arrives a tick at most.
// Every one still there has landed or holds: a landing keeps its runway for
// its roll, the shortest one at least, and to the next tick's eighth step,
// so a runway takes one landing in rozbiegMin + 1 ticks at most; a holding
// aircraft crashes within its fuel, less than paliwoDo minutes.
std::uint64_t najwiecejSamolotow(const Parametry& p) {
  std::uint64_t takty = najwiecejTaktow(p);
  std::uint64_t rozbieg = static_cast<std::uint64_t>(std::max(1, p.rozbiegMin));
  std::uint64_t ladowania =
      static_cast<std::uint64_t>(std::max(1, p.liczbaPasow)) *
      (takty / (rozbieg + 1) + 1);
  std::uint64_t wPowietrzu =
      static_cast<std::uint64_t>(std::max(0, p.paliwoDo)) + 2;
  return std::min(takty, ladowania + wPowietrzu);
}

std::uint64_t limit(int zasob) {
  rlimit r{};
  if (getrlimit(zasob, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
    return UINT64_MAX;
  return r.rlim_cur;
}

}  // namespace

std::uint64_t pamiecDostepna() {
  long strony = sysconf(_SC_PHYS_PAGES), strona = sysconf(_SC_PAGE_SIZE);
  std::uint64_t maszyna = strony > 0 && strona > 0
                              ? static_cast<std::uint64_t>(strony) *
                                    static_cast<std::uint64_t>(strona)
                              : UINT64_MAX;
  return std::min({maszyna, limit(RLIMIT_AS), limit(RLIMIT_DATA)});
}

std::uint64_t najwiecejBajtowPrzebiegu(const Parametry& p) {
  return najwiecejSamolotow(p) * BAJTOW_NA_SAMOLOT + BAJTOW_NA_WATEK;
}

unsigned watkiWPamieci(unsigned watki, std::uint64_t stale,
                       std::uint64_t naWatek, std::uint64_t dostepne) {
  assert(naWatek > 0);
  if (stale >= dostepne) return 0;
  return static_cast<unsigned>(
      std::min<std::uint64_t>(watki, (dostepne - stale) / naWatek));
}

std::string tekstRozmiaru(std::uint64_t bajty) {
  char bufor[32];
  double mb = static_cast<double>(bajty) / 1e6;
  if (mb < 1000)
    std::snprintf(bufor, sizeof bufor, "%.0f MB", mb);
  else
    std::snprintf(bufor, sizeof bufor, "%.1f GB", mb / 1000);
  return bufor;
}

}  // namespace lotnisko
