#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_TABELA_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_TABELA_NAJLEPSZEGO_H_

#include <ostream>

#include "badania/najlepszy/wynik_najlepszego.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The best point for people, under the table of the points: the point
// chosen with its runs and mean, why the choice ended, the others in the
// order they left with the runs each took, and the chosen point against
// the runner-up, run by run, with the interval at `ufnosc`.
void wypiszNajlepszego(std::ostream& wyjscie, const Wyniki& wyniki,
                       const WynikNajlepszego& najlepszy, double ufnosc);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_TABELA_NAJLEPSZEGO_H_
