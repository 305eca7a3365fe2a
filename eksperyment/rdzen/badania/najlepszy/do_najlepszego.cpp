#include "badania/najlepszy/do_najlepszego.h"

#include <algorithm>

namespace lotnisko {

namespace {

// After the first stage: a few runs at a time, more as the runs grow, so
// that a point that leaves within a batch has few runs past its exit.
constexpr std::size_t NAJMNIEJSZA_PARTIA = 8;

std::size_t partia(const WyborNajlepszego& w, const Plan& plan) {
  std::size_t r = w.runda(), wstepne = w.ustawienia().wstepne;
  std::size_t ile =
      r < wstepne ? wstepne - r : std::max(NAJMNIEJSZA_PARTIA, r / 10);
  return std::min(ile, plan.przebiegi - r);
}

std::vector<std::size_t> aktywne(const WyborNajlepszego& w,
                                 std::optional<std::size_t> bazowy) {
  std::vector<std::size_t> a = w.wGrze();
  if (bazowy && !std::binary_search(a.begin(), a.end(), *bazowy))
    a.insert(std::lower_bound(a.begin(), a.end(), *bazowy), *bazowy);
  return a;
}

// What the executor's count of run numbers done in the batch `runda` means.
Wykonawca::Postep postepPartii(const PostepWyboru& postep,
                               const StanWyboru& przed, const Plan& runda) {
  if (!postep) return {};
  return [&postep, przed, &runda](std::size_t n) {
    StanWyboru stan = przed;
    stan.przebiegi += n;
    stan.wykonane += n * runda.aktywne.size();
    postep(stan);
  };
}

}  // namespace

void przeprowadzDoNajlepszego(const WyborNajlepszego& wybor, const Plan& plan,
                              std::optional<std::size_t> bazowy,
                              const Wykonanie& wykonanie,
                              const PostepWyboru& postep) {
  Plan runda = plan;
  std::size_t wszystkie = 0;
  const std::atomic<bool>* stop = wykonanie.stop;
  while (!wybor.zakonczony() && wybor.runda() < plan.przebiegi &&
         !(stop != nullptr && stop->load())) {
    std::size_t r = wybor.runda();
    runda.aktywne = aktywne(wybor, bazowy);
    runda.przebiegi = partia(wybor, plan);
    runda.pierwszy = plan.pierwszy + static_cast<std::uint32_t>(r);
    StanWyboru stan{r, plan.przebiegi, wybor.wGrze().size(),
                    plan.aktywne.size(), wszystkie};
    przeprowadz(runda, wykonanie, postepPartii(postep, stan, runda));
    wszystkie += runda.przebiegi * runda.aktywne.size();
    // Rows that did not reach the chooser would make the same batch again.
    if (wybor.runda() == r && !wybor.zakonczony()) break;
  }
}

}  // namespace lotnisko
