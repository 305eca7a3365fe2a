#ifndef LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_ILORAZ_H_
#define LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_ILORAZ_H_

#include <cstddef>

namespace lotnisko {

// A ratio of two totals over the runs, such as the holding minutes of all
// runs over their arrivals: what a planner means by "the mean wait of an
// arrival", which is not the mean of each run's own ratio. Its interval
// is the delta method's for a ratio of means (e.g. W. G. Cochran, 1977,
// "Sampling Techniques", 3rd ed., section 6.4): the variance of
// (y - R x) / mean(x) over the runs, from the running sums of y, x, y^2,
// x^2 and x y.
class Iloraz {
 public:
  void dodaj(double licznik, double mianownik);
  std::size_t n() const { return liczba; }
  // Sum of the numerators over sum of the denominators; NaN when the
  // denominators sum to 0.
  double wartosc() const;
  // Half the width of the two-sided interval at `poziom` (Student's t of
  // n - 1 degrees); NaN below two runs or with no denominator.
  double polowaPrzedzialu(double poziom) const;

 private:
  std::size_t liczba = 0;
  double sumaY = 0.0, sumaX = 0.0;
  double sumaYY = 0.0, sumaXX = 0.0, sumaXY = 0.0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_RDZEN_STATYSTYKA_ILORAZ_H_
