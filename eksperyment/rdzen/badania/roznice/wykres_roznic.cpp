#include "badania/roznice/wykres_roznic.h"

#include <string>
#include <vector>

#include "miary/miary.h"
#include "plan/plan_czynnikowy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// The baseline against itself: 0, exactly.
PasmoSekcji pasmo(const PodsumowaniePunktu& punkt, std::size_t m) {
  if (punkt.roznice.empty()) return {};
  const Statystyka& st = punkt.roznice[m];
  return {st.srednia, st.dolna, st.gorna, st.n};
}

std::vector<std::vector<PasmoSekcji>> wartosci(const Podsumowanie& p) {
  std::vector<std::vector<PasmoSekcji>> w(miary().size());
  for (std::size_t m = 0; m < w.size(); ++m)
    for (const PodsumowaniePunktu& punkt : p.punkty)
      w[m].push_back(pasmo(punkt, m));
  return w;
}

// The baseline named as the table names a point, or as --wzgledem wrote
// each level's.
std::string wzgledem(const Wyniki& w, const Podsumowanie& p) {
  return p.bazowy ? opisPunktu(w.plan, *p.bazowy) : p.wzgledem;
}

// One baseline for all: a chart of each figure's differences on the page.
void naStronie(const Podsumowanie& p, WykresSekcji& wykres) {
  if (!p.bazowy) return;
  std::string procent = tekstProcentu(p.ufnosc) + "%";
  for (const Miara& m : miary())
    wykres.tytulyStrony.push_back(
        wypelnij(tr("{0}: paired difference against point {1}, {2} interval"),
                 {m.klucz, std::to_string(*p.bazowy + 1), procent}));
  // TRANSLATORS: the one line of a chart of paired differences.
  wykres.liniaStrony = tr("difference from the baseline");
}

}  // namespace

void wykresRoznic(const Wyniki& w, const Podsumowanie& p, Sekcje& s) {
  if (!p.bazowy && p.wzgledem.empty()) return;
  WykresSekcji wykres;
  wykres.wartosci = wartosci(p);
  for (const PodsumowaniePunktu& punkt : p.punkty)
    wykres.pominiete.push_back(!punkt.odniesienie);
  // TRANSLATORS: what a plot of paired differences shows, in its key.
  wykres.nazwa = tr("paired difference of runs");
  wykres.tytul =
      wypelnij(tr("paired difference of runs against {0}"), {wzgledem(w, p)});
  wykres.wzorOsi = tr("difference: {0}");
  wykres.wzorBrakow = tr("a value in {0} of {1} pairs of runs");
  // TRANSLATORS: the line of no difference in a plot's key.
  wykres.zero = tr("zero difference");
  naStronie(p, wykres);
  s.wykres = std::move(wykres);
}

}  // namespace lotnisko
