/*
 * Keeps five running sums over pairs, enough to give the ratio and its interval without storing
 * the runs; both values of a pair must belong to the same run, because their product is summed
 * too.
 */
#include "statystyka/iloraz.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "statystyka/statystyka.h"

namespace lotnisko {

void Iloraz::dodaj(double licznik, double mianownik) {
  ++liczba;
  sumaY += licznik;
  sumaX += mianownik;
  sumaYY += licznik * licznik;
  sumaXX += mianownik * mianownik;
  sumaXY += licznik * mianownik;
}

double Iloraz::wartosc() const {
  if (sumaX == 0.0) return std::numeric_limits<double>::quiet_NaN();
  return sumaY / sumaX;
}

double Iloraz::polowaPrzedzialu(double poziom) const {
  if (liczba < 2 || sumaX == 0.0)
    return std::numeric_limits<double>::quiet_NaN();
  double n = static_cast<double>(liczba);
  double r = sumaY / sumaX;
  // Sum of (y - r x)^2 over the runs, from the sums kept.
  double reszty = sumaYY - 2.0 * r * sumaXY + r * r * sumaXX;
  // Rounding can leave the sum slightly below 0 when the ratio is nearly constant, and the square
  // root would then be NaN.
  double wariancja = std::max(0.0, reszty) / (n - 1.0);
  double sredniaX = sumaX / n;
  return kwantylT(n - 1.0, poziom) * std::sqrt(wariancja / n) / sredniaX;
}

}  // namespace lotnisko
