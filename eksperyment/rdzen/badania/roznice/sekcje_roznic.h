#ifndef LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_SEKCJE_ROZNIC_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_SEKCJE_ROZNIC_H_

#include "wyniki/podsumowanie.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The paired differences against the baselines of --wzgledem, a section
// of every study's outputs: under each point's table, in each point's
// report beside its summaries, and, with one baseline for all, in the
// page's table of each figure. Adds nothing without baselines.
void sekcjeRoznic(const Wyniki& w, const Podsumowanie& p, Sekcje& s);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_SEKCJE_ROZNIC_H_
