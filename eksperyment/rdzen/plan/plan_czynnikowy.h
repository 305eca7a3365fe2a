#ifndef LOTNISKO_EKSPERYMENT_PLAN_PLAN_CZYNNIKOWY_H_
#define LOTNISKO_EKSPERYMENT_PLAN_PLAN_CZYNNIKOWY_H_

#include <lotnisko/parametry.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plan/przeglad.h"
#include "plan/punkty_nazwane.h"

namespace lotnisko {

// A full factorial design: the sweeps of an experiment, each of another
// set-up value (a factor), and as its points every combination of their
// values. Points are numbered with the last factor varying fastest, each
// factor's values in the order given: pasy=2,3 then na-godzine=4,5,6 gives
// (2,4) (2,5) (2,6) (3,4) (3,5) (3,6). Without factors there is one point,
// the base set-up. Every point of an experiment uses the same run numbers.
// Named points (--scenariusze, --punkty), when there are any, come before
// every factor, as its slowest: each named point times the sweeps.
struct PlanCzynnikowy {
  std::vector<Przeglad> czynniki;
  std::vector<PunktNazwany> nazwane;

  std::size_t liczbaPunktow() const;
  // The named point `punkt` is one of (0 without names), and its name ("").
  std::size_t indeksNazwy(std::size_t punkt) const;
  std::string nazwaPunktu(std::size_t punkt) const;
  // Which of its values factor `czynnik` takes at point `punkt`.
  std::size_t indeksWartosci(std::size_t punkt, std::size_t czynnik) const;
  // The value of every factor at the point, in the order of the factors.
  std::vector<double> wartosci(std::size_t punkt) const;
};

// The factor of the value named `nazwa` (as an option or a key). Throws
// BladWejscia naming the factors when it is none of them.
std::size_t znajdzCzynnik(const PlanCzynnikowy& plan, std::string_view nazwa);

// Adds a sweep as the design's last (fastest) factor. Throws BladWejscia
// when the value is swept already or the design would have more than 10000
// points.
void dodajCzynnik(PlanCzynnikowy& plan, Przeglad przeglad);

// The set-ups of the points, in the design's order: the base set-up with
// the factors' values.
std::vector<Parametry> punktyPlanu(const PlanCzynnikowy& plan,
                                   const Parametry& baza);

// The point as a person names it, by option names: "pasy=2,na-godzine=5",
// its name first when it has one ("trzeci-pas,na-godzine=5"); an empty
// text without factors or names. znajdzPunkt reads it back.
std::string opisPunktu(const PlanCzynnikowy& plan, std::size_t punkt);

// The point named "NAZWA=WARTOSC[,NAZWA=WARTOSC...]", one pair for every
// factor, in any order, and with named points one word without '=', the
// point's name, names as options or keys ("na-godzine",
// "na_godzine"). Throws BladWejscia with the reason: a malformed pair, a
// name that is no factor or is given twice, a factor left out, a value the
// factor does not take.
std::size_t znajdzPunkt(const PlanCzynnikowy& plan, std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_PLAN_CZYNNIKOWY_H_
