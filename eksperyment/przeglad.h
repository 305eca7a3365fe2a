#ifndef LOTNISKO_EKSPERYMENT_PRZEGLAD_H_
#define LOTNISKO_EKSPERYMENT_PRZEGLAD_H_

#include <lotnisko/parametry.h>

#include <string_view>
#include <vector>

#include "wspolne/ustawienia.h"

namespace lotnisko {

// A sweep of one set-up value: the experiment's points are the base set-up
// with that value replaced by each value of the list in turn. Without a
// sweep (ustawienie == nullptr) there is one point, the base set-up.
struct Przeglad {
  const Ustawienie* ustawienie = nullptr;
  std::vector<double> wartosci;
};

// Reads "NAZWA=OD:DO:KROK" (DO included) or "NAZWA=A,B,C". Throws
// BladWejscia with the reason: an unknown name, a malformed list or range,
// fewer than two or repeated values, a value the set-up cannot take.
Przeglad czytajPrzeglad(std::string_view tekst);

// The set-ups of the experiment's points, in the sweep's order.
std::vector<Parametry> punktyPrzegladu(const Przeglad& przeglad,
                                       const Parametry& baza);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEGLAD_H_
