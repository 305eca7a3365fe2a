#ifndef LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_SEKCJE_DOKLADNOSCI_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_SEKCJE_DOKLADNOSCI_H_

#include "statystyka/dokladnosc.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The place of the precision in the report's manifest, a section of every
// experiment: null, until the study of precision fills it.
void miejsceDokladnosci(const Wyniki& w, const Podsumowanie& p, Sekcje& s);

// What runs until precision `d` hand the outputs: each point's verdict
// after its runs in the table and in the report, the precision in the
// page's manifest in place of the number of runs, and in the report's
// manifest with each point's runs and verdict.
void oddajDokladnosc(const Dokladnosc& d, const Podsumowanie& p, Sekcje& s);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_SEKCJE_DOKLADNOSCI_H_
