/*
 * Walks the points from cheapest to dearest, stops at the first that meets the targets, and lists
 * the ones passed on the way as failed or undecided.
 */
#include "badania/cele/najtanszy.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace lotnisko {

WyborNajtanszego wybierzNajtanszy(const std::vector<double>& koszty,
                                  const std::vector<Werdykt>& werdykty) {
  assert(koszty.size() == werdykty.size());
  std::vector<std::size_t> porzadek(koszty.size());
  std::iota(porzadek.begin(), porzadek.end(), std::size_t{0});
  std::stable_sort(
      porzadek.begin(), porzadek.end(),
      [&](std::size_t a, std::size_t b) { return koszty[a] < koszty[b]; });
  WyborNajtanszego w;
  for (std::size_t i : porzadek) {
    if (werdykty[i] == Werdykt::Spelnia) {
      w.kandydat = i;
      break;
    }
    (werdykty[i] == Werdykt::NieSpelnia ? w.tansze : w.nierozstrzygniete)
        .push_back(i);
  }
  // With costs 5, 3, 4 and verdicts meets, undecided, fails, the candidate is point 0, but point 1
  // is cheaper and still open, so `wybrany` stays empty.
  if (w.nierozstrzygniete.empty()) w.wybrany = w.kandydat;
  return w;
}

}  // namespace lotnisko
