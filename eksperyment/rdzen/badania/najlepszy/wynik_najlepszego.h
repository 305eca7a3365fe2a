#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYNIK_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYNIK_NAJLEPSZEGO_H_

#include <cstddef>

#include "badania/najlepszy/wybor_najlepszego.h"

namespace lotnisko {

// The best point by one figure, as the chooser left it.
struct WynikNajlepszego {
  Kierunek kierunek = Kierunek::Min;
  std::size_t miara = 0;  // in the order of miary()
  double strefa = 0.0;
  WynikWyboru wybor{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYNIK_NAJLEPSZEGO_H_
