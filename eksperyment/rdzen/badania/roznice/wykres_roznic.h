#ifndef LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_WYKRES_ROZNIC_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_WYKRES_ROZNIC_H_

#include "wyniki/podsumowanie.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The paired differences against the baselines of --wzgledem drawn in
// place of the means: on the plot with either kind of baseline, and, with
// one baseline for all, as a chart of each figure on the page, with 0
// marked; a baseline is drawn at 0, exactly. Adds nothing without
// baselines.
void wykresRoznic(const Wyniki& w, const Podsumowanie& p, Sekcje& s);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_WYKRES_ROZNIC_H_
