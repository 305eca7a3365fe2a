/*
 * Handles samples whose spread says too little for a t interval: those of one repeated value, and
 * shares of 0/1 outcomes. The first kind can have its interval cleared; the second gets exact
 * binomial bounds. A share's whole summary follows from k and n, with no list of values built.
 */
#include "statystyka/granice.h"

#include <cmath>
#include <limits>

#include "statystyka/clopper_pearson.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

// The percentile at level q of n-k zeros followed by k ones, as Rozklad
// gives it: linear between the two values around position q(n-1).
double kwantylZeroJeden(std::size_t k, std::size_t n, double q) {
  // For k = 2, n = 5 and q = 0.6 the position is 2.4; the ones start at index 3, so the result
  // lies 0.4 of the way from 0 to 1.
  double pozycja = q * static_cast<double>(n - 1);
  auto wartosc = [&](double i) { return i >= static_cast<double>(n - k); };
  double dol = std::floor(pozycja);
  double a = wartosc(dol), b = wartosc(std::ceil(pozycja));
  return a + (pozycja - dol) * (b - a);
}

}  // namespace

double poziomDwustronny(double ufnosc, bool jednostronnie) {
  return jednostronnie ? 2.0 * ufnosc - 1.0 : ufnosc;
}

bool stalaProbka(const Statystyka& s) { return s.n >= 2 && s.min == s.max; }

void bezPrzedzialuStalej(Statystyka& s) {
  if (stalaProbka(s)) s.dolna = s.gorna = BRAK;
}

double granicaStalegoUdzialu(std::size_t k, std::size_t n, double ufnosc) {
  return k == 0 ? gornaGranicaUdzialu(k, n, ufnosc)
                : dolnaGranicaUdzialu(k, n, ufnosc);
}

Statystyka udzialZKatastrofa(std::size_t k, std::size_t n, double ufnosc,
                             bool jednostronnie,
                             std::span<const double> kwantyle) {
  Statystyka s{n, BRAK, BRAK, BRAK, BRAK, BRAK, BRAK, {}};
  // With no runs the list of percentiles stays empty, rather than holding a NaN for each level.
  if (n == 0) return s;
  double x = static_cast<double>(k), m = static_cast<double>(n);
  s.srednia = x / m;
  // A 0/1 value equals its square, so the squared deviations sum to x - x * x / m: 2 of 5 gives
  // 1.2, and a variance of 1.2 / 4 = 0.3.
  if (n >= 2) s.odchylenie = std::sqrt((x - x * x / m) / (m - 1));
  s.min = k == n ? 1.0 : 0.0;
  s.max = k > 0 ? 1.0 : 0.0;
  PrzedzialUdzialu p = jednostronnie
                           ? PrzedzialUdzialu{dolnaGranicaUdzialu(k, n, ufnosc),
                                              gornaGranicaUdzialu(k, n, ufnosc)}
                           : przedzialUdzialu(k, n, ufnosc);
  s.dolna = p.dolna;
  s.gorna = p.gorna;
  for (double q : kwantyle) s.kwantyle.push_back(kwantylZeroJeden(k, n, q));
  return s;
}

}  // namespace lotnisko
