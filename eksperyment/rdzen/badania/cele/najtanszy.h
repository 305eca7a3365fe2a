#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJTANSZY_NAJTANSZY_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJTANSZY_NAJTANSZY_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "badania/cele/cel.h"

namespace lotnisko {

// The cheapest design meeting every target, from each point's cost and
// verdict. Points are taken by cost, equal costs in the order listed.
// `kandydat` is the cheapest point that meets the targets; every point
// cheaper than it was decided to fail (`tansze`) or stayed undecided
// (`nierozstrzygniete`). Only when none stayed undecided is the candidate
// the answer (`wybrany`): an undecided cheaper point might meet them.
struct WyborNajtanszego {
  std::optional<std::size_t> wybrany;
  std::optional<std::size_t> kandydat;
  std::vector<std::size_t> tansze;
  std::vector<std::size_t> nierozstrzygniete;
};

// `koszty` and `werdykty` have one entry per point.
WyborNajtanszego wybierzNajtanszy(const std::vector<double>& koszty,
                                  const std::vector<Werdykt>& werdykty);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJTANSZY_NAJTANSZY_H_
