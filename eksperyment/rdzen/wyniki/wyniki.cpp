/*
 * Turns rows stored point by point into batches by run number, each copied into one reused buffer,
 * so a batch lasts only for its call.
 */
#include "wyniki/wyniki.h"

namespace lotnisko {

void przejdz(const Wyniki& wyniki, const Odbiorca& odbiorca) {
  std::vector<std::size_t> punkty(wyniki.punkty.size());
  for (std::size_t p = 0; p < punkty.size(); ++p) punkty[p] = p;
  std::vector<double> wiersze;
  for (std::size_t i = 0; i < wyniki.numery.size(); ++i) {
    wiersze.clear();
    for (std::size_t p : punkty) {
      std::span<const double> w = wyniki.wiersz(p, i);
      wiersze.insert(wiersze.end(), w.begin(), w.end());
    }
    odbiorca(wyniki.numery[i], punkty, wiersze, {});
  }
}

}  // namespace lotnisko
