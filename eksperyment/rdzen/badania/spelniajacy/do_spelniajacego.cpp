#include "badania/spelniajacy/do_spelniajacego.h"

#include <algorithm>

#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// The next batch: the points waiting with the fewest runs, from there up
// to the first count at which one of them, or another waiting point,
// changes what is wanted.
Plan partia(const NajlepszySpelniajacy& w, const Plan& plan,
            const std::vector<std::size_t>& czekaja) {
  std::size_t od = w.przebiegi(czekaja.front());
  for (std::size_t p : czekaja) od = std::min(od, w.przebiegi(p));
  std::size_t doo = plan.przebiegi;
  Plan runda = plan;
  runda.aktywne.clear();
  for (std::size_t p : czekaja) {
    if (w.przebiegi(p) > od) {
      doo = std::min(doo, w.przebiegi(p));
      continue;
    }
    runda.aktywne.push_back(p);
    doo = std::min(doo, w.potrzebne(p));
  }
  runda.pierwszy = plan.pierwszy + static_cast<std::uint32_t>(od);
  runda.przebiegi = doo - od;
  return runda;
}

std::size_t gotowe(const NajlepszySpelniajacy& w) {
  std::size_t n = 0;
  for (std::size_t p = 0; p < w.cele().liczbaPunktow(); ++p)
    n += w.cele().gotowy(p) ? 1u : 0u;
  return n;
}

}  // namespace

void przeprowadzDoSpelniajacego(const NajlepszySpelniajacy& w, const Plan& plan,
                                const Wykonanie& wykonanie,
                                const PostepDokladnosci& postep) {
  std::size_t wszystkie = 0;
  while (!w.zakonczony() && !przerwane(wykonanie)) {
    std::vector<std::size_t> czekaja = w.czekaja();
    if (czekaja.empty()) return;
    Plan runda = partia(w, plan, czekaja);
    std::size_t od = runda.pierwszy - plan.pierwszy;
    StanDokladnosci stan{od,           od + runda.przebiegi,     plan.przebiegi,
                         gotowe(w),    w.cele().liczbaPunktow(), wszystkie,
                         N_("decided")};
    przeprowadz(runda, wykonanie,
                postepPartii(postep, stan, runda.aktywne.size()));
    wszystkie += runda.przebiegi * runda.aktywne.size();
    // Rows that did not reach the procedure would make the same batch.
    if (w.przebiegi(runda.aktywne.front()) == od) return;
  }
}

}  // namespace lotnisko
