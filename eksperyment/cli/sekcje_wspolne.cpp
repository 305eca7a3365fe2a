#include "cli/sekcje_wspolne.h"

#include <array>

#include "badania/roznice/sekcje_roznic.h"

namespace lotnisko {

namespace {

using OddajSekcje = void (*)(const Wyniki& w, const Podsumowanie& p, Sekcje& s);

// The summaries themselves, their percentiles among them, are every
// writer's own; a part that only some experiments show is a row here.
constexpr std::array<OddajSekcje, 1> SEKCJE = {{
    sekcjeRoznic,  // the paired differences of --wzgledem
}};

}  // namespace

Sekcje sekcjeWspolne(const Wyniki& w, const Podsumowanie& p) {
  Sekcje s;
  for (OddajSekcje oddaj : SEKCJE) {
    Sekcje czesc;
    oddaj(w, p, czesc);
    dolacz(s, std::move(czesc));
  }
  return s;
}

}  // namespace lotnisko
