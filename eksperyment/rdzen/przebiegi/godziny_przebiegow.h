#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_GODZINY_PRZEBIEGOW_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_GODZINY_PRZEBIEGOW_H_

#include <lotnisko/po_godzinach.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "wyniki/godziny_wynikow.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The figures by period of an experiment's runs are made by running its
// run numbers once more with the counters by period on: a run number gives
// the same run every time, so these are the runs the summaries were made
// of.
// Every point of `wyniki` over its run numbers (those read back, or the
// experiment's baza .. baza + wszystkie - 1), on `watki` threads, by
// periods of `okres` minutes. When `stop` is set the runs are cut and the
// figures must not be used.
GodzinyPrzebiegow policzGodziny(const Wyniki& wyniki, int okres, unsigned watki,
                                const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_GODZINY_PRZEBIEGOW_H_
