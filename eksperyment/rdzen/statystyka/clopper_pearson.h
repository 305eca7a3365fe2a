#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_CLOPPER_PEARSON_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_CLOPPER_PEARSON_H_

#include <cstddef>

namespace lotnisko {

// Exact confidence bounds for the probability of an event seen in `k` of
// `n` independent runs (Clopper & Pearson, 1934, Biometrika 26: 404-413):
// the bounds are the probabilities at which seeing k or more (k or fewer)
// events is just as likely as the error allowed. Unlike the normal
// approximation they are never below 0 or above 1, and 0 events in 1000
// runs still bound the probability from above. NaN when n is 0, k > n or
// the level is outside (0, 1).
struct PrzedzialUdzialu {
  double dolna = 0.0;
  double gorna = 0.0;
};

// The one-sided bounds at level `poziom`: the probability is at least
// dolnaGranicaUdzialu (at most gornaGranicaUdzialu) with that confidence.
double dolnaGranicaUdzialu(std::size_t k, std::size_t n, double poziom);
double gornaGranicaUdzialu(std::size_t k, std::size_t n, double poziom);

// The two-sided interval at level `poziom`, half the error in each tail.
PrzedzialUdzialu przedzialUdzialu(std::size_t k, std::size_t n, double poziom);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_CLOPPER_PEARSON_H_
