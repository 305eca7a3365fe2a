/*
 * Feeds each value to both the running sums and the kept distribution, because the sums alone
 * cannot give percentiles; both skip NaN.
 */
#include "statystyka/probka.h"

#include "statystyka/akumulator.h"
#include "statystyka/rozklad.h"

namespace lotnisko {

Statystyka policzStatystyke(std::span<const double> x, double poziom,
                            std::span<const double> kwantyle) {
  Akumulator a;
  Rozklad r;
  for (double v : x) {
    a.dodaj(v);
    r.dodaj(v);
  }
  Statystyka s = a.statystyka(poziom);
  s.kwantyle = r.kwantyle(kwantyle);
  return s;
}

}  // namespace lotnisko
