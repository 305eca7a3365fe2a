#ifndef LOTNISKO_EKSPERYMENT_PLAN_ODNIESIENIA_H_
#define LOTNISKO_EKSPERYMENT_PLAN_ODNIESIENIA_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "plan/plan_czynnikowy.h"

namespace lotnisko {

// The baseline of every point of the design, for "NAZWA=WARTOSC[,...]":
// the point with the named factors at the named values and every other
// factor at the point's own value, so that "pasy=2" compares each point
// with two runways at the same arrival rate, not at one rate for all.
// Naming every factor gives one baseline for every point. A point that is
// its own baseline has no differences. Throws BladWejscia as znajdzPunkt
// does (a malformed pair, a name that is no factor or is given twice, a
// value the factor does not take).
std::vector<std::size_t> punktyOdniesienia(const PlanCzynnikowy& plan,
                                           std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_ODNIESIENIA_H_
