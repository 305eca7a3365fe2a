#include "badania/roznice/wzgledem.h"

#include "plan/odniesienia.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

std::vector<std::size_t> odniesieniaWzgledem(const std::string& wzgledem,
                                             const PlanCzynnikowy& plan) {
  if (wzgledem.empty()) return {};
  try {
    return punktyOdniesienia(plan, wzgledem);
  } catch (const BladWejscia& b) {
    // TRANSLATORS: the option's name in the language's own help.
    zlaWartosc(tr("--relative-to"), wzgledem, b.what());
  }
}

}  // namespace lotnisko
