#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_CZYNNIKI_JSON_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_CZYNNIKI_JSON_H_

#include <cstddef>
#include <nlohmann/json.hpp>

#include "wyniki/wyniki.h"

namespace lotnisko {

// The factors' values at point `i`, keyed by set-up key: how the report
// names a point.
nlohmann::ordered_json czynnikiPunktu(const Wyniki& wyniki, std::size_t i);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_CZYNNIKI_JSON_H_
