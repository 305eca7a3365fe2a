#ifndef LOTNISKO_PRZEBIEG_H_
#define LOTNISKO_PRZEBIEG_H_

#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/wynik_przebiegu.h>

#include <atomic>
#include <cstdint>
#include <ostream>

namespace lotnisko {

class Lotnisko;

// The two banners a run prints before its first tick.
extern const char* const BANER_STARTU;
extern const char* const BANER_LADOWAN;

// Where a run is after its last tick, for another thread to show while it
// goes: the clock and the take-offs so far.
struct StanPrzebiegu {
  std::atomic<float> czas{0.0f};
  std::atomic<int> startow{0};
};

// Runs the airport as the program does: two banners, ticks until the
// take-off count read before a tick reaches the end (so one tick more than
// the one that reached it), then the report. Stops early when the clock
// reaches the time limit, the trace can no longer be written, or `stop`
// (if given) is set, say by an interrupt. A set-up that bladParametrow
// refuses is not run: the result is empty, unfinished. After every tick
// the run tells `stan`, if given, where it is, and fills `godziny`, if
// given, with its figures by period.
WynikPrzebiegu przeprowadzPrzebieg(Lotnisko& lotnisko, const Parametry& p,
                                   const std::atomic<bool>* stop = nullptr,
                                   StanPrzebiegu* stan = nullptr,
                                   PoGodzinach* godziny = nullptr);

// While it lives, every clock seeding in this thread reads `numer` (the
// run's number) in place of the clock; then the thread goes back to the
// clock.
class SiewPrzebiegu {
 public:
  explicit SiewPrzebiegu(std::uint32_t numer);
  ~SiewPrzebiegu();
  SiewPrzebiegu(const SiewPrzebiegu&) = delete;
  SiewPrzebiegu& operator=(const SiewPrzebiegu&) = delete;
};

// Run number `numer` of the set-up `p`: every clock seeding of the run reads
// `numer`, so the result depends on nothing else. Safe to call from many
// threads at once; the calling thread's seeding returns to the clock after.
// The observer, if given, hears of every event of the run.
// Without a trace and an observer the run goes through the library's
// engine of quiet runs, which gives the same figures as the airport, and
// the same figures by period in `godziny`, if given.
WynikPrzebiegu przebiegNumer(const Parametry& p, std::uint32_t numer,
                             std::ostream* slad = nullptr,
                             const std::atomic<bool>* stop = nullptr,
                             Obserwator* obserwator = nullptr,
                             PoGodzinach* godziny = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_PRZEBIEG_H_
