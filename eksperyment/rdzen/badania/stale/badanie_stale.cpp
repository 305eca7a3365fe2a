/*
 * Makes the whole plan's runs and reports progress over all points: 3 of 10 runs at 4 points show
 * as 12 of 40.
 */
#include "badania/stale/badanie_stale.h"

#include "przebiegi/postep.h"

namespace lotnisko {

std::vector<bool> BadanieStale::przeprowadz(const Warsztat& w) {
  std::size_t punkty = w.plan.punkty.size();
  Postep postep(punkty * w.plan.przebiegi, w.bledy);
  Wykonawca::Postep pokaz;
  if (w.postep) pokaz = [&](std::size_t n) { postep.pokaz(n * punkty); };
  lotnisko::przeprowadz(w.plan, w.wykonanie, pokaz);
  postep.zakoncz();
  return {};
}

}  // namespace lotnisko
