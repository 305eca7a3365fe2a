#ifndef LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_RAPORT_SPELNIAJACEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_RAPORT_SPELNIAJACEGO_H_

#include "badania/spelniajacy/najlepszy_spelniajacy.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The parts of the choice `n` among the points meeting the targets each
// output shows, after the targets' own: the table's lines, the report's
// `najlepszy`, the page's section and the chosen point's mark. `ufnosc`
// is the whole answer's.
void sekcjeSpelniajacego(const Wyniki& eksperyment, const WynikSpelniajacego& n,
                         double ufnosc, Sekcje& sekcje);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_RAPORT_SPELNIAJACEGO_H_
