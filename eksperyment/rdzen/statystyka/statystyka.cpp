/*
 * Finds the two-sided Student's t quantile by leaving half of 1 - poziom in the upper tail: 0.025
 * at 0.95.
 */
#include "statystyka/statystyka.h"

#include <boost/math/distributions/students_t.hpp>

namespace lotnisko {

double kwantylT(double stopnie, double poziom) {
  boost::math::students_t rozklad(stopnie);
  return boost::math::quantile(
      boost::math::complement(rozklad, (1.0 - poziom) / 2.0));
}

}  // namespace lotnisko
