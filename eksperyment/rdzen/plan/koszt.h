#ifndef LOTNISKO_EKSPERYMENT_PLAN_KOSZT_H_
#define LOTNISKO_EKSPERYMENT_PLAN_KOSZT_H_

#include <lotnisko/parametry.h>

#include <string>
#include <string_view>
#include <vector>

#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

// What a design costs, as a planner prices it (--koszt): a sum of numbers
// times set-up values, "80*pasy + 12*bramy + 2*miejsca", perhaps with a
// constant. A point's cost is the sum at its set-up.
struct Koszt {
  struct Skladnik {
    double mnoznik = 1.0;
    const Ustawienie* ustawienie = nullptr;  // nullptr: a constant
  };
  std::vector<Skladnik> skladniki;
  std::string tekst;  // as written

  double operator()(const Parametry& p) const;
};

// Reads "A*NAZWA + B*NAZWA - C ...": terms NUMBER*NAME, NAME*NUMBER, NAME or
// NUMBER, joined by + or -; names are set-up values as options or keys.
// Throws BladWejscia with the reason: a name that is no set-up value (the
// values listed), a term that is not a number times a name, an empty sum.
Koszt czytajKoszt(std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_KOSZT_H_
