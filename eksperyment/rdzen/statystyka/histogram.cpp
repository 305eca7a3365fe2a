/*
 * Makes two passes over the distribution: the first finds the range and whether all values are
 * whole, which fixes the bars, and the second counts into them. Neither pass depends on the order
 * of the values, so they need no sorting.
 */
#include "statystyka/histogram.h"

#include <algorithm>
#include <cmath>

namespace lotnisko {

namespace {

constexpr double NAJWIECEJ_KOSZYKOW = 50;

// What the bars depend on: the range of the values and whether all are
// whole.
struct Zakres {
  double min = 0.0;
  double max = 0.0;
  bool calkowite = true;
};

Zakres zakres(const Rozklad& r) {
  Zakres z;
  bool pierwsza = true;
  r.kazda([&](double v, std::uint64_t) {
    z.min = pierwsza ? v : std::min(z.min, v);
    z.max = pierwsza ? v : std::max(z.max, v);
    z.calkowite = z.calkowite && v == std::floor(v);
    pierwsza = false;
  });
  return z;
}

std::vector<Koszyk> koszyki(double od, double szerokosc, std::size_t ile) {
  std::vector<Koszyk> k(ile);
  for (std::size_t i = 0; i < ile; ++i)
    k[i] = {od + static_cast<double>(i) * szerokosc, szerokosc, 0};
  return k;
}

std::vector<Koszyk> puste(const Zakres& z, std::size_t n) {
  double rozpietosc = z.max - z.min;
  // Whole values 2 to 5 get four bars from 1.5 to 5.5. A single repeated value, whole or not, gets
  // one bar of width 1, which also keeps the width from being 0 in the division later.
  if (rozpietosc == 0.0 || (z.calkowite && rozpietosc <= NAJWIECEJ_KOSZYKOW))
    return koszyki(z.min - 0.5, 1.0, static_cast<std::size_t>(rozpietosc) + 1);
  double ile = std::clamp(std::ceil(std::sqrt(static_cast<double>(n))), 1.0,
                          NAJWIECEJ_KOSZYKOW);
  return koszyki(z.min, rozpietosc / ile, static_cast<std::size_t>(ile));
}

}  // namespace

std::vector<Koszyk> histogram(Rozklad& rozklad) {
  if (rozklad.n() == 0) return {};
  std::vector<Koszyk> k = puste(zakres(rozklad), rozklad.n());
  rozklad.kazda([&](double v, std::uint64_t ile) {
    // With four bars of width 2 from 0.5, the maximum 8.5 is at position 4, one past the end, so
    // it is counted in the last bar.
    double pozycja = (v - k.front().od) / k.front().szerokosc;
    std::size_t i = static_cast<std::size_t>(std::max(0.0, pozycja));
    k[std::min(i, k.size() - 1)].liczba += ile;
  });
  return k;
}

std::vector<Koszyk> histogram(const std::vector<double>& wartosci) {
  Rozklad r;
  for (double v : wartosci) r.dodaj(v);
  return histogram(r);
}

}  // namespace lotnisko
