#include "statystyka/dokladnosc.h"

#include <cmath>

namespace lotnisko {

namespace {

double cel(const Akumulator& a, const Dokladnosc& d) {
  return d.bezwzgledna ? d.e : d.e * std::fabs(a.srednia());
}

}  // namespace

bool osiagnieta(const Akumulator& a, const Dokladnosc& d) {
  double pol = a.polowaPrzedzialu(d.ufnosc);
  return !std::isnan(pol) && pol <= cel(a, d);
}

double brakujace(const Akumulator& a, const Dokladnosc& d) {
  double pol = a.polowaPrzedzialu(d.ufnosc);
  double c = cel(a, d);
  if (std::isnan(pol) || c <= 0.0) return d.maks;
  double n = static_cast<double>(a.n());
  return std::ceil(n * (pol / c) * (pol / c)) - n;
}

}  // namespace lotnisko
