/*
 * Running sums lie in one flat vector, a block of figur cells for each period; dodaj() feeds a
 * block and every reader goes through komorka().
 */
#include "statystyka/srednie_okresow.h"

#include <cassert>

namespace lotnisko {

void SrednieOkresow::dodaj(std::size_t okres, std::span<const double> w) {
  assert(w.size() == figur);
  // Grows to hold this period and keeps the earlier cells: with 3 figures, period 2 needs 9 cells,
  // and periods passed over get fresh ones.
  if (komorki.size() < (okres + 1) * figur) komorki.resize((okres + 1) * figur);
  for (std::size_t f = 0; f < figur; ++f)
    komorki[okres * figur + f].dodaj(w[f]);
}

std::size_t SrednieOkresow::n(std::size_t okres) const {
  return komorka(okres, 0).n();
}

double SrednieOkresow::srednia(std::size_t okres, std::size_t figura) const {
  return komorka(okres, figura).srednia();
}

double SrednieOkresow::polowaPrzedzialu(std::size_t okres, std::size_t figura,
                                        double poziom) const {
  return komorka(okres, figura).polowaPrzedzialu(poziom);
}

const Akumulator& SrednieOkresow::komorka(std::size_t okres,
                                          std::size_t figura) const {
  assert(okres < okresow() && figura < figur);
  return komorki[okres * figur + figura];
}

}  // namespace lotnisko
