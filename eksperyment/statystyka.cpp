/*
 * Reduces a sample to its mean, standard deviation, extremes and a 95% Student's t interval for
 * the mean. Figures the sample is too small for stay NaN: all of them for no values, the deviation
 * and the interval for a single one.
 */
#include "statystyka.h"

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

double srednia(std::span<const double> x) {
  double suma = 0.0;
  for (double v : x) suma += v;
  return suma / static_cast<double>(x.size());
}

// Two passes: the squares of deviations, not of values, so large means do
// not swamp a small spread.
double odchylenie(std::span<const double> x, double m) {
  double suma = 0.0;
  for (double v : x) suma += (v - m) * (v - m);
  // Divides by n - 1, so it needs at least two values. For 1, 2, 3 the squares sum to 2, and the
  // result is sqrt(2 / 2) = 1.
  return std::sqrt(suma / static_cast<double>(x.size() - 1));
}

// Reads n, srednia and odchylenie, so they must be set first. For 1, 2, 3 the quantile at 2
// degrees is about 4.303, the half-width 4.303 * 1 / sqrt(3) = 2.48, and the interval runs from
// -0.48 to 4.48.
void przedzial(Statystyka& s) {
  double n = static_cast<double>(s.n);
  double pol = kwantylT95(n - 1) * s.odchylenie / std::sqrt(n);
  s.dolna = s.srednia - pol;
  s.gorna = s.srednia + pol;
}

}  // namespace

Statystyka policzStatystyke(std::span<const double> x) {
  Statystyka s{x.size(), BRAK, BRAK, BRAK, BRAK, BRAK, BRAK};
  if (x.empty()) return s;
  s.srednia = srednia(x);
  auto [min, max] = std::minmax_element(x.begin(), x.end());
  s.min = *min;
  s.max = *max;
  if (x.size() < 2) return s;
  s.odchylenie = odchylenie(x, s.srednia);
  przedzial(s);
  return s;
}

double kwantylT95(double stopnie) {
  boost::math::students_t rozklad(stopnie);
  // Leaves 2.5% above the quantile; by symmetry as much lies below its negative, which makes 95%
  // between. The degrees must be positive, as n - 1 is from two values on.
  return boost::math::quantile(boost::math::complement(rozklad, 0.025));
}

}  // namespace lotnisko
