#include "statystyka/przedzial_kwantyla.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cassert>
#include <cmath>

namespace lotnisko {

namespace {

using Dwumianowy = boost::math::binomial_distribution<double>;

// P(B <= k) for B ~ Bin(n, p); 0 for k < 0.
double dystrybuanta(const Dwumianowy& b, long long k) {
  if (k < 0) return 0.0;
  return boost::math::cdf(b, static_cast<double>(k));
}

// The largest l with P(B <= l - 1) <= alfa: X(l) is below the quantile
// with probability at least 1 - alfa. 0 when even l = 1 is too likely.
std::size_t dolnaRanga(const Dwumianowy& b, std::size_t n, double alfa) {
  long long l =
      static_cast<long long>(boost::math::quantile(b, std::min(1.0, alfa)));
  l = std::clamp<long long>(l + 1, 0, static_cast<long long>(n));
  while (l > 0 && dystrybuanta(b, l - 1) > alfa) --l;
  while (l < static_cast<long long>(n) && dystrybuanta(b, l) <= alfa) ++l;
  return static_cast<std::size_t>(l);
}

// The smallest u with P(B >= u) <= alfa; 0 when even u = n is too likely.
std::size_t gornaRanga(const Dwumianowy& b, std::size_t n, double alfa) {
  auto ogon = [&](long long u) { return 1.0 - dystrybuanta(b, u - 1); };
  long long u = static_cast<long long>(
      boost::math::quantile(boost::math::complement(b, std::min(1.0, alfa))));
  u = std::clamp<long long>(u, 1, static_cast<long long>(n) + 1);
  while (u > 1 && ogon(u - 1) <= alfa) --u;
  while (u <= static_cast<long long>(n) && ogon(u) > alfa) ++u;
  return u > static_cast<long long>(n) ? 0 : static_cast<std::size_t>(u);
}

}  // namespace

RangiKwantyla rangiKwantyla(std::size_t n, double p, double poziom) {
  assert(p > 0.0 && p < 1.0 && poziom > 0.0 && poziom < 1.0);
  if (n == 0) return {};
  Dwumianowy b(static_cast<double>(n), p);
  double alfa = (1.0 - poziom) / 2.0;
  return {dolnaRanga(b, n, alfa), gornaRanga(b, n, alfa)};
}

std::size_t rangaWartosciKwantyla(std::size_t n, double p) {
  assert(n > 0 && p >= 0.0 && p <= 1.0);
  // Rounded so that p * n a hair above a whole number, from p's own
  // rounding, does not skip to the next run.
  double k = std::ceil(p * static_cast<double>(n) - 1e-9);
  return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(k, 0.0)), 1,
                                 n);
}

}  // namespace lotnisko
