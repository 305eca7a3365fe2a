#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_AKUMULATOR_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_AKUMULATOR_H_

#include <cstddef>

#include "statystyka/granica_skosna.h"
#include "statystyka/statystyka.h"

namespace lotnisko {

// The running summary of one figure, kept in a few numbers however many
// runs there are: the count, the sum (for the mean), the sum of squared
// deviations by Welford's updates (for the spread, without the loss of
// sums of squares of large values), the minimum and the maximum. The same
// values in the same order give the same bits. A missing value (NaN) is
// left out.
class Akumulator {
 public:
  void dodaj(double x);

  std::size_t n() const { return liczba; }
  double srednia() const;
  // Sample standard deviation (n - 1); NaN below two values.
  double odchylenie() const;
  // Half the width of the confidence interval of the mean at `poziom`
  // (e.g. 0.95); NaN below two values.
  double polowaPrzedzialu(double poziom) const;
  // The moments Hall's skewness-corrected bounds take (divisor n).
  MomentyProbki momenty() const;
  // Everything above at `poziom`, without percentiles.
  Statystyka statystyka(double poziom) const;

 private:
  std::size_t liczba = 0;
  double suma = 0.0;
  double sredniaBiezaca = 0.0;
  double kwadraty = 0.0;
  double szesciany = 0.0;  // the sum of cubed deviations
  std::size_t niezerowych = 0;
  double najmniejsza = 0.0;
  double najwieksza = 0.0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_AKUMULATOR_H_
