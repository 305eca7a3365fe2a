#include "statystyka/granice.h"

#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "statystyka/clopper_pearson.h"
#include "statystyka/przedzial_kwantyla.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

// The percentile at level q of n-k zeros followed by k ones, as Rozklad
// gives a whole-valued figure's: the value of the run at that rank.
double kwantylZeroJeden(std::size_t k, std::size_t n, double q) {
  return rangaWartosciKwantyla(n, q) > n - k ? 1.0 : 0.0;
}

// The order-statistic interval of the percentile at level q, as Rozklad
// gives it, of n-k zeros followed by k ones.
std::array<double, 2> przedzialKwantylaZeroJeden(std::size_t k, std::size_t n,
                                                 double q, double poziom) {
  auto wartosc = [&](std::size_t r) {
    return r == 0 ? BRAK : (r > n - k ? 1.0 : 0.0);
  };
  if (q <= 0.0) return {BRAK, wartosc(1)};
  if (q >= 1.0) return {wartosc(n), BRAK};
  RangiKwantyla r = rangiKwantyla(n, q, poziom);
  return {wartosc(r.dolna), wartosc(r.gorna)};
}

PrzedzialUdzialu granicaUdzialu(std::size_t k, std::size_t n, double ufnosc,
                                bool jednostronnie) {
  if (!jednostronnie) return przedzialUdzialu(k, n, ufnosc);
  return {dolnaGranicaUdzialu(k, n, ufnosc), gornaGranicaUdzialu(k, n, ufnosc)};
}

}  // namespace

double poziomDwustronny(double ufnosc, bool jednostronnie) {
  return jednostronnie ? 2.0 * ufnosc - 1.0 : ufnosc;
}

bool stalaProbka(const Statystyka& s) { return s.n >= 2 && s.min == s.max; }

void bezPrzedzialuStalej(Statystyka& s) {
  if (stalaProbka(s)) s.dolna = s.gorna = BRAK;
}

void odZera(Statystyka& s) {
  if (s.dolna < 0.0) s.dolna = 0.0;
  if (s.gorna < 0.0) s.gorna = 0.0;
}

void przedzialZeroJeden(Statystyka& s, std::size_t k, double ufnosc,
                        bool jednostronnie) {
  if (s.n == 0) return;
  PrzedzialUdzialu p = granicaUdzialu(k, s.n, ufnosc, jednostronnie);
  s.dolna = p.dolna;
  s.gorna = p.gorna;
}

double granicaStalegoUdzialu(std::size_t k, std::size_t n, double ufnosc) {
  assert(k <= n);
  return k == 0 ? gornaGranicaUdzialu(k, n, ufnosc)
                : dolnaGranicaUdzialu(k, n, ufnosc);
}

Statystyka udzialZKatastrofa(std::size_t k, std::size_t n, double ufnosc,
                             bool jednostronnie,
                             std::span<const double> kwantyle) {
  assert(k <= n);
  Statystyka s{n, BRAK, BRAK, BRAK, BRAK, BRAK, BRAK, {}};
  if (n == 0) return s;
  double x = static_cast<double>(k), m = static_cast<double>(n);
  s.srednia = x / m;
  if (n >= 2) s.odchylenie = std::sqrt((x - x * x / m) / (m - 1));
  s.min = k == n ? 1.0 : 0.0;
  s.max = k > 0 ? 1.0 : 0.0;
  przedzialZeroJeden(s, k, ufnosc, jednostronnie);
  double poziom = poziomDwustronny(ufnosc, jednostronnie);
  for (double q : kwantyle) {
    s.kwantyle.push_back(kwantylZeroJeden(k, n, q));
    s.kwantylePrzedzialy.push_back(przedzialKwantylaZeroJeden(k, n, q, poziom));
  }
  return s;
}

}  // namespace lotnisko
