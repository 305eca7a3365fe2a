#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_GODZINY_PRZEBIEGOW_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_GODZINY_PRZEBIEGOW_H_

#include <lotnisko/po_godzinach.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wyniki/wyniki.h"

namespace lotnisko {

// The figures by period of every run of an experiment, for each point and
// run number. They are made by running the experiment's run numbers once
// more with the counters by period on: a run number gives the same run
// every time, so these are the runs the summaries were made of. Plain
// values, owned here.
struct GodzinyPrzebiegow {
  int okres = PoGodzinach::DOMYSLNY_OKRES;
  std::vector<std::uint32_t> numery;  // ascending, the same for every point
  std::vector<PoGodzinach> godziny;   // point by point, run by run

  const PoGodzinach& przebieg(std::size_t punkt, std::size_t i) const {
    return godziny[punkt * numery.size() + i];
  }
};

// Every point of `wyniki` over its run numbers (those read back, or the
// experiment's baza .. baza + wszystkie - 1), on `watki` threads, by
// periods of `okres` minutes. When `stop` is set the runs are cut and the
// figures must not be used.
GodzinyPrzebiegow policzGodziny(const Wyniki& wyniki, int okres, unsigned watki,
                                const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_GODZINY_PRZEBIEGOW_H_
