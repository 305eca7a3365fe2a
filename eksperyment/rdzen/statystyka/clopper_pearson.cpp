/*
 * Checks the counts and the level, then has Boost's binomial distribution solve for each bound;
 * the two-sided interval is built from the two one-sided ones.
 */
#include "statystyka/clopper_pearson.h"

#include <boost/math/distributions/binomial.hpp>
#include <limits>

namespace lotnisko {

namespace {

using Dwumianowy = boost::math::binomial_distribution<double>;

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

bool poprawne(std::size_t k, std::size_t n, double poziom) {
  return n > 0 && k <= n && poziom > 0.0 && poziom < 1.0;
}

}  // namespace

double dolnaGranicaUdzialu(std::size_t k, std::size_t n, double poziom) {
  if (!poprawne(k, n, poziom)) return BRAK;
  return Dwumianowy::find_lower_bound_on_p(
      static_cast<double>(n), static_cast<double>(k), 1.0 - poziom);
}

double gornaGranicaUdzialu(std::size_t k, std::size_t n, double poziom) {
  if (!poprawne(k, n, poziom)) return BRAK;
  return Dwumianowy::find_upper_bound_on_p(
      static_cast<double>(n), static_cast<double>(k), 1.0 - poziom);
}

PrzedzialUdzialu przedzialUdzialu(std::size_t k, std::size_t n, double poziom) {
  // Checked before halving the error: a level of -0.5 would turn into 0.25 and pass the check in
  // the one-sided bounds.
  if (!(poziom > 0.0 && poziom < 1.0)) return {BRAK, BRAK};
  // At 0.95 each side is asked for 0.975, so each gets an error of 0.025.
  double jednostronny = 1.0 - (1.0 - poziom) / 2.0;
  return {dolnaGranicaUdzialu(k, n, jednostronny),
          gornaGranicaUdzialu(k, n, jednostronny)};
}

}  // namespace lotnisko
