#ifndef LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_PRZEDZIAL_KWANTYLA_H_
#define LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_PRZEDZIAL_KWANTYLA_H_

#include <cstddef>

namespace lotnisko {

// A percentile's confidence interval from the sorted runs themselves,
// whatever the figure's distribution: the true p-quantile lies between
// the l-th and the u-th smallest of n values with the probability that a
// binomial count of runs below it, Bin(n, p), is in [l, u - 1] (e.g.
// H. A. David and H. N. Nagaraja, 2003, "Order Statistics", 3rd ed.,
// section 7.1). The ranks are the closest that keep at most half the error
// in each tail. For a figure with ties the coverage is at least as stated.
struct RangiKwantyla {
  // 1-based ranks; 0 where this many runs cannot bound that side.
  std::size_t dolna = 0;
  std::size_t gorna = 0;
};

// The ranks for the p-quantile (p in (0, 1)) of n values at two-sided
// level `poziom`.
RangiKwantyla rangiKwantyla(std::size_t n, double p, double poziom);

// The percentile a run can have: the smallest value with at least a share
// p of the runs at or below it (the inverse of the sample's distribution
// function), as the 1-based rank of the sorted values; 1 for p = 0.
std::size_t rangaWartosciKwantyla(std::size_t n, double p);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_PRZEDZIAL_KWANTYLA_H_
