#include "histogram.h"

#include <algorithm>
#include <cmath>

namespace lotnisko {

namespace {

constexpr double NAJWIECEJ_KOSZYKOW = 50;

bool calkowite(const std::vector<double>& x, double rozpietosc) {
  if (rozpietosc > NAJWIECEJ_KOSZYKOW) return false;
  return std::all_of(x.begin(), x.end(),
                     [](double v) { return v == std::floor(v); });
}

std::vector<Koszyk> koszyki(double od, double szerokosc, std::size_t ile) {
  std::vector<Koszyk> k(ile);
  for (std::size_t i = 0; i < ile; ++i)
    k[i] = {od + static_cast<double>(i) * szerokosc, szerokosc, 0};
  return k;
}

}  // namespace

std::vector<Koszyk> histogram(const std::vector<double>& wartosci) {
  if (wartosci.empty()) return {};
  auto [min, max] = std::minmax_element(wartosci.begin(), wartosci.end());
  double rozpietosc = *max - *min;
  std::vector<Koszyk> k;
  if (rozpietosc == 0.0 || calkowite(wartosci, rozpietosc)) {
    k = koszyki(*min - 0.5, 1.0, static_cast<std::size_t>(rozpietosc) + 1);
  } else {
    double ile =
        std::clamp(std::ceil(std::sqrt(static_cast<double>(wartosci.size()))),
                   1.0, NAJWIECEJ_KOSZYKOW);
    k = koszyki(*min, rozpietosc / ile, static_cast<std::size_t>(ile));
  }
  for (double v : wartosci) {
    double pozycja = (v - k.front().od) / k.front().szerokosc;
    std::size_t i = static_cast<std::size_t>(std::max(0.0, pozycja));
    ++k[std::min(i, k.size() - 1)].liczba;
  }
  return k;
}

}  // namespace lotnisko
