#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_WYNIK_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_WYNIK_CELOW_H_

#include <cstddef>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/cele/odpowiedz.h"

namespace lotnisko {

// One target at one point: the figure's mean and the one-sided bound of the
// look that settled it (or of the last look, when none did).
struct WerdyktCelu {
  Cel cel;
  double srednia = 0.0;
  double granica = 0.0;
  Werdykt werdykt = Werdykt::Nierozstrzygniety;
};

// A point against every target: it meets when every target meets.
struct WerdyktPunktu {
  Werdykt werdykt = Werdykt::Nierozstrzygniety;
  std::size_t przebiegi = 0;
  std::vector<WerdyktCelu> cele{};
};

// The answer of a search with targets: every point's verdict, in design
// order, and for each combination of the other factors the smallest value
// of the first factor that meets them all.
struct WynikCelow {
  std::vector<WerdyktPunktu> punkty{};
  std::vector<Odpowiedz> odpowiedz{};
  double bladDecyzji = 0.0;  // the error spent on each decision
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_WYNIK_CELOW_H_
