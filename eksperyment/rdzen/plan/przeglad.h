#ifndef LOTNISKO_EKSPERYMENT_PLAN_PRZEGLAD_H_
#define LOTNISKO_EKSPERYMENT_PLAN_PRZEGLAD_H_

#include <lotnisko/parametry.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

// More points than anyone plots, in one sweep or in a whole design; a typo
// like 1:1e9:1 stops here.
constexpr std::size_t NAJWIECEJ_PUNKTOW = 10'000;

// A sweep of one set-up value (one factor of a design): the value and the
// values it takes, in the order given.
struct Przeglad {
  const Ustawienie* ustawienie = nullptr;
  std::vector<double> wartosci;
};

// Reads "NAZWA=OD:DO:KROK" (DO included) or "NAZWA=A,B,C". Throws
// BladWejscia with the reason: an unknown name, a malformed list or range,
// fewer than two or repeated values, a value the set-up cannot take.
Przeglad czytajPrzeglad(std::string_view tekst);

// The swept value's option name, for people: "na-godzine".
std::string nazwaPrzegladu(const Przeglad& przeglad);

// x as the set-up holds this value (a rate is a float: 8.4 stays 8.4, 8.41
// and 8.4100001 become one value).
double jakUstawienie(const Ustawienie& u, double x);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_PRZEGLAD_H_
