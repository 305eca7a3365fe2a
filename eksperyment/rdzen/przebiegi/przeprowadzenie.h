#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_PRZEPROWADZENIE_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_PRZEPROWADZENIE_H_

#include <atomic>
#include <cstddef>
#include <functional>

#include "plan/plan.h"
#include "przebiegi/postep.h"
#include "przebiegi/wykonawca.h"
#include "wyniki/godziny_numeru.h"
#include "wyniki/odbiorca.h"

namespace lotnisko {

// Hands on, in place of runs, the figures of the plan's first run numbers
// that are known already (rows kept by an interrupted experiment), as
// przeprowadz() would; returns how many run numbers that is.
using Zachowane =
    std::function<std::size_t(const Plan& plan, const Odbiorca& odbiorca)>;

// What runs are made with: the executor's threads, where their figures go,
// the flag that stops them, and the rows kept before, handed on in their
// place.
struct Wykonanie {
  Wykonawca& wykonawca;
  Odbiorca odbiorca;
  const std::atomic<bool>* stop = nullptr;
  Zachowane zachowane{};
  // The rows go to a CSV file: their cells are made on the threads that
  // run them, and come with them.
  bool csv = false;
  // Called once, from the calling thread, when an interrupt finds runs
  // under way: they get their moment to end, and a second interrupt now
  // would drop them.
  std::function<void()> przyDokanczaniu{};
  // The runs count by period of godziny->okres minutes too, and set each
  // run number's figures there before its rows go on (nullptr: none).
  GodzinyNumeru* godziny = nullptr;
};

// Makes every run of the plan on the executor's threads and hands the
// figures to the odbiorca in the order of run numbers, from one thread at a
// time, as blocks of runs end: what it keeps is all the memory the runs
// take.
// The order, and so what is made of it, does not depend on the threads.
// The run numbers `zachowane` knows are handed on first and not made.
// When *stop is set, no run starts; the runs under way get a moment to
// end (a quarter to half a second), and a run still going then is cut
// and not handed on, nor is any after it: what was handed on is the
// results of the plan's first run numbers, whole. An exception from the
// odbiorca stops the runs and comes out here. `postep`, if given, hears
// how many run numbers are handed on: what an interrupt would keep.
void przeprowadz(const Plan& plan, const Wykonanie& wykonanie,
                 const Wykonawca::Postep& postep = {});

// Whether the experiment's stop flag is set: the batches end there.
bool przerwane(const Wykonanie& w);

// What the executor's count of run numbers done in a batch of `aktywne`
// points means to a study that goes in batches: none without `postep`.
Wykonawca::Postep postepPartii(const PostepDokladnosci& postep,
                               const StanDokladnosci& przed,
                               std::size_t aktywne);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_PRZEPROWADZENIE_H_
