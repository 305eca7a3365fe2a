/*
 * Alternates between making a batch of runs and asking the procedure which points still need more.
 * The rows of a batch pass through `cele` inside przeprowadz(), so its verdicts are up to date
 * when the loop narrows the active points.
 */
#include "badania/cele/do_celow.h"

#include <algorithm>

#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

std::vector<std::size_t> niegotowe(const ProceduraCelow& p,
                                   const std::vector<std::size_t>& aktywne) {
  std::vector<std::size_t> dalej;
  for (std::size_t punkt : aktywne)
    if (!p.gotowy(punkt)) dalej.push_back(punkt);
  return dalej;
}

std::size_t gotowe(const ProceduraCelow& p) {
  std::size_t n = 0;
  for (std::size_t punkt = 0; punkt < p.liczbaPunktow(); ++punkt)
    if (p.gotowy(punkt)) ++n;
  return n;
}

}  // namespace

void przeprowadzDoCelow(CelePunktow& cele, const Plan& plan,
                        const Wykonanie& wykonanie,
                        const PostepDokladnosci& postep) {
  const ProceduraCelow& p = cele.procedura();
  Wykonanie przez = wykonanie;
  // Only the receiver differs from the caller's: rows meet the procedure first, and those it takes
  // go on.
  przez.odbiorca = cele.przepusc(wykonanie.odbiorca);
  Plan runda = plan;
  runda.aktywne = niegotowe(p, plan.aktywne);
  std::size_t zrobione = 0, wszystkie = 0;
  while (!runda.aktywne.empty() && !przerwane(wykonanie)) {
    // Every point still going has the same runs, so the same next look.
    std::size_t spojrzenie = p.potrzebne(runda.aktywne.front());
    // With 100 runs done and the next look at 200, the batch is 100 runs a point, numbered from
    // plan.pierwszy + 100.
    runda.przebiegi = spojrzenie - zrobione;
    runda.pierwszy = plan.pierwszy + static_cast<std::uint32_t>(zrobione);
    StanDokladnosci stan{zrobione,     spojrzenie,        plan.przebiegi,
                         gotowe(p),    p.liczbaPunktow(), wszystkie,
                         N_("decided")};
    przeprowadz(runda, przez, postepPartii(postep, stan, runda.aktywne.size()));
    zrobione = spojrzenie;
    // Counted before the list shrinks, since every point active in this batch made its runs.
    wszystkie += runda.przebiegi * runda.aktywne.size();
    runda.aktywne = niegotowe(p, runda.aktywne);
  }
}

}  // namespace lotnisko
