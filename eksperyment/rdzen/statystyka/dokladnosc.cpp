#include "statystyka/dokladnosc.h"

#include <cmath>

namespace lotnisko {

namespace {

double cel(const Akumulator& a, const Dokladnosc& d) {
  return d.bezwzgledna ? d.e : d.e * std::fabs(a.srednia());
}

// A spread of 0, or one seen in a handful of runs with any value at all,
// says nothing of how far the mean may be: 100 runs without a crash do not
// know a crash mean to 5%.
bool ocenialna(const Akumulator& a, double pol) {
  return !std::isnan(pol) && pol > 0.0 &&
         a.momenty().niezerowe >= NAJMNIEJ_NIEZEROWYCH;
}

}  // namespace

bool osiagnieta(const Akumulator& a, const Dokladnosc& d) {
  double pol = a.polowaPrzedzialu(d.ufnosc);
  return ocenialna(a, pol) && pol <= cel(a, d);
}

double brakujace(const Akumulator& a, const Dokladnosc& d) {
  double pol = a.polowaPrzedzialu(d.ufnosc);
  double c = cel(a, d);
  if (!ocenialna(a, pol) || c <= 0.0) return d.maks;
  double n = static_cast<double>(a.n());
  return std::ceil(n * (pol / c) * (pol / c)) - n;
}

}  // namespace lotnisko
