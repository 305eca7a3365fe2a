#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_JSON_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_JSON_CELOW_H_

#include <cstddef>
#include <nlohmann/json.hpp>

#include "badania/cele/wynik_celow.h"
#include "plan/plan_czynnikowy.h"

namespace lotnisko {

// One point against the targets, for the report: its verdict and, per
// target, the figure, condition, threshold, mean, the one-sided bound the
// verdict rests on and the target's verdict.
void dopiszCelePunktu(nlohmann::ordered_json& punkt, const WynikCelow& cele,
                      std::size_t i);

// The answer, for the report: for each combination of the factors but the
// first, their values and the smallest meeting value of the first (null
// when none), with the undecided values below it.
nlohmann::ordered_json odpowiedzJson(const WynikCelow& cele,
                                     const PlanCzynnikowy& plan);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_JSON_CELOW_H_
