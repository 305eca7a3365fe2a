#include "badania/roznice/wzgledem.h"

#include "plan/odniesienia.h"
#include "wspolne/bledy.h"

namespace lotnisko {

std::vector<std::size_t> odniesieniaWzgledem(const std::string& wzgledem,
                                             const PlanCzynnikowy& plan) {
  if (wzgledem.empty()) return {};
  try {
    return punktyOdniesienia(plan, wzgledem);
  } catch (const BladWejscia& b) {
    throw BladWejscia("opcja --wzgledem: zla wartosc '" + wzgledem +
                      "': " + b.what());
  }
}

}  // namespace lotnisko
