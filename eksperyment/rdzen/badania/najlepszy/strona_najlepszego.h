#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_STRONA_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_STRONA_NAJLEPSZEGO_H_

#include <string>

#include "badania/najlepszy/wynik_najlepszego.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The best point's section of the experiment's page, escaped HTML: the
// chosen point, how the procedure ended, the order the others left in and
// the runs each point took, and the chosen point against the runner-up.
std::string sekcjaNajlepszego(const Wyniki& w, const WynikNajlepszego& n);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_STRONA_NAJLEPSZEGO_H_
