#ifndef LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_GRANICA_SKOSNA_H_
#define LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_GRANICA_SKOSNA_H_

#include <cstddef>

namespace lotnisko {

// One-sided bounds for the mean of a skewed figure, such as crashes: most
// runs have none and a few have many, so the mean of a small sample is
// more often too low than too high, and Student's t bound above it is too
// often below the true mean. Hall's cubic transformation of the t
// statistic (P. Hall, 1992, "On the removal of skewness by
// transformation", J. R. Statist. Soc. B 54: 221-228),
//   g(T) = T + a T^2 + a^2 T^3 / 3 + a / 2,  a = skewness / (3 sqrt(n)),
// removes the skewness's first-order effect on T and is monotone, so the
// bounds invert it exactly. Compared with t quantiles of n - 1 degrees.
//
// The moments are those of the sample: the mean, the standard deviation
// with divisor n and the skewness E(x - mean)^3 / sd^3 with divisor n, as
// Hall defines them.
struct MomentyProbki {
  std::size_t n = 0;
  std::size_t niezerowe = 0;  // runs whose value is not 0
  double srednia = 0.0;
  double odchylenie = 0.0;
  double skosnosc = 0.0;
};

// Fewest runs, and fewest runs with a value other than 0, for which these
// bounds are given: the correction is asymptotic, and a sample that has
// seen two crash runs does not know how often they come (at n = 100 and
// two expected, the corrected bound still missed 12 times too often).
inline constexpr std::size_t NAJMNIEJ_DO_GRANICY_SKOSNEJ = 100;
inline constexpr std::size_t NAJMNIEJ_NIEZEROWYCH = 10;

// The mean is at most (at least) the bound with confidence `poziom`.
// NaN below those counts, for a sample of one value (its spread says
// nothing of what it has not seen) and for a level outside (0, 1).
double gornaGranicaSkosna(const MomentyProbki& m, double poziom);
double dolnaGranicaSkosna(const MomentyProbki& m, double poziom);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_GRANICA_SKOSNA_H_
