#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_WYBOR_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_WYBOR_H_

#include <cstddef>
#include <span>

namespace lotnisko {

// Puts at each place k of `numery` (strictly ascending, each in [od, po))
// the value that sorting x[od, po) would put there, every value before it
// no greater and every value after it no smaller, by selection instead of
// a sort: the few places percentiles read cost a few passes over the
// values, not a sort of them all. Up to `watki` threads share the parts that
// the places split the values into. The caller owns x; nothing is kept.
void wybierz(std::span<double> x, std::size_t od, std::size_t po,
             std::span<const std::size_t> numery, unsigned watki);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_WYBOR_H_
