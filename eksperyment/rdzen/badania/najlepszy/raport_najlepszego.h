#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_RAPORT_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_RAPORT_NAJLEPSZEGO_H_

#include <cstddef>
#include <nlohmann/json.hpp>

#include "badania/najlepszy/wynik_najlepszego.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The report's `najlepszy`: what was asked (kierunek, miara, strefa), how
// it ended, the chosen point (czynniki, przebiegi, srednia; null czynniki
// when a run had no value), the others in the order they left (czynniki,
// po_przebiegach, srednia, do_konca) and the paired difference of the
// chosen point minus the runner-up with its interval at `ufnosc`.
nlohmann::ordered_json raportNajlepszego(const Wyniki& wyniki,
                                         const WynikNajlepszego& najlepszy,
                                         double ufnosc);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_RAPORT_NAJLEPSZEGO_H_
