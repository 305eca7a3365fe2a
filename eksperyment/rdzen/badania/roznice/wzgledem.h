#ifndef LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_WZGLEDEM_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_WZGLEDEM_H_

#include <cstddef>
#include <string>
#include <vector>

#include "plan/plan_czynnikowy.h"

namespace lotnisko {

// The baseline of each point of the design that --wzgledem names (none
// when `wzgledem` is empty): the factors it leaves out keep the point's
// own values. Found once the design is known, from the options or from
// the files merged. Throws BladWejscia when it names no point of the
// design.
std::vector<std::size_t> odniesieniaWzgledem(const std::string& wzgledem,
                                             const PlanCzynnikowy& plan);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_ROZNICE_WZGLEDEM_H_
