#include "cli/sekcje_wspolne.h"

#include <array>

#include "badania/dokladnosc/sekcje_dokladnosci.h"
#include "badania/roznice/sekcje_roznic.h"
#include "badania/roznice/wykres_roznic.h"

namespace lotnisko {

namespace {

using OddajSekcje = void (*)(const Wyniki& w, const Podsumowanie& p, Sekcje& s);

// The summaries themselves, their percentiles among them, are every
// writer's own; a part that only some experiments show is a row here.
constexpr std::array<OddajSekcje, 3> SEKCJE = {{
    miejsceDokladnosci,  // the manifest's precision, null but with one
    sekcjeRoznic,        // the paired differences of --wzgledem
    wykresRoznic,        // and their charts, in place of the means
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
