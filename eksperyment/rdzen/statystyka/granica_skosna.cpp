#include "statystyka/granica_skosna.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <limits>

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

// The inverse of Hall's g: g(t) = ((1 + a t)^3 - 1) / (3 a) + a / 2.
double odwrotnoscG(double x, double a) {
  if (std::abs(a) < 1e-12) return x - a / 2.0;
  return (std::cbrt(1.0 + 3.0 * a * (x - a / 2.0)) - 1.0) / a;
}

bool mozliwa(const MomentyProbki& m, double poziom) {
  return m.n >= NAJMNIEJ_DO_GRANICY_SKOSNEJ &&
         m.niezerowe >= NAJMNIEJ_NIEZEROWYCH && m.odchylenie > 0.0 &&
         std::isfinite(m.skosnosc) && poziom > 0.0 && poziom < 1.0;
}

// x - sd / sqrt(n) * g^-1(t_q): the bound whose t quantile is at `q`.
double granica(const MomentyProbki& m, double q) {
  double n = static_cast<double>(m.n);
  boost::math::students_t t(n - 1.0);
  double a = m.skosnosc / (3.0 * std::sqrt(n));
  double kwantyl = boost::math::quantile(t, q);
  return m.srednia - m.odchylenie / std::sqrt(n) * odwrotnoscG(kwantyl, a);
}

}  // namespace

double gornaGranicaSkosna(const MomentyProbki& m, double poziom) {
  return mozliwa(m, poziom) ? granica(m, 1.0 - poziom) : BRAK;
}

double dolnaGranicaSkosna(const MomentyProbki& m, double poziom) {
  return mozliwa(m, poziom) ? granica(m, poziom) : BRAK;
}

}  // namespace lotnisko
