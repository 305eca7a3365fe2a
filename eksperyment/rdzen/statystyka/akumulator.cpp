/*
 * Folds values one at a time into running sums, from which a summary can be read at any point. The
 * returned mean comes from the plain sum, while a second mean, updated step by step, serves only
 * the squared and cubed deviations. The confidence level affects just the interval, through
 * kwantylT.
 */
#include "statystyka/akumulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

}  // namespace

void Akumulator::dodaj(double x) {
  if (std::isnan(x)) return;
  ++liczba;
  niezerowych += x != 0.0;
  suma += x;
  double krok = x - sredniaBiezaca;
  double n = static_cast<double>(liczba);
  // Pebay's (2008) update of the third central moment, before the second
  // is updated.
  double krokN = krok / n;
  // Needs n already counting x, but the squared deviations as they stood before it; for the first
  // value both terms are 0.
  szesciany +=
      krok * krokN * krokN * (n - 1.0) * (n - 2.0) - 3.0 * krokN * kwadraty;
  sredniaBiezaca += krok / static_cast<double>(liczba);
  // One factor uses the old mean and one the new: after 1, the value 3 adds 2 * (3 - 2) = 2.
  kwadraty += krok * (x - sredniaBiezaca);
  // The first value replaces the initial 0, which would otherwise remain the minimum of a positive
  // sample.
  najmniejsza = liczba == 1 ? x : std::min(najmniejsza, x);
  najwieksza = liczba == 1 ? x : std::max(najwieksza, x);
}

double Akumulator::srednia() const {
  return liczba == 0 ? BRAK : suma / static_cast<double>(liczba);
}

double Akumulator::odchylenie() const {
  if (liczba < 2) return BRAK;
  return std::sqrt(kwadraty / static_cast<double>(liczba - 1));
}

double Akumulator::polowaPrzedzialu(double poziom) const {
  if (liczba < 2) return BRAK;
  double n = static_cast<double>(liczba);
  return kwantylT(n - 1, poziom) * odchylenie() / std::sqrt(n);
}

MomentyProbki Akumulator::momenty() const {
  if (liczba == 0) return {};
  double n = static_cast<double>(liczba);
  double odchylenieN = std::sqrt(kwadraty / n);
  double skosnosc =
      odchylenieN > 0.0
          ? szesciany / n / (odchylenieN * odchylenieN * odchylenieN)
          : 0.0;
  return {liczba, niezerowych, srednia(), odchylenieN, skosnosc};
}

Statystyka Akumulator::statystyka(double poziom) const {
  Statystyka s{liczba, srednia(), odchylenie(), BRAK, BRAK, BRAK, BRAK, {}};
  if (liczba == 0) return s;
  s.min = najmniejsza;
  s.max = najwieksza;
  double pol = polowaPrzedzialu(poziom);
  s.dolna = s.srednia - pol;
  s.gorna = s.srednia + pol;
  return s;
}

}  // namespace lotnisko
