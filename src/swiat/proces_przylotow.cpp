#include "swiat/proces_przylotow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "swiat/stale.h"

namespace lotnisko {

// The base rate widened to double over sixty minutes is the airport's own
// rate a minute; a scale of 1 leaves it untouched.
void ProcesPrzylotow::zacznij(const Parametry& p) {
  double skala = p.skalaPrzylotow;
  naMinute = static_cast<double>(p.samolotowNaGodzine) / MINUT_W_GODZINIE;
  if (skala != 1.0) naMinute *= skala;
  okresy.clear();
  for (const OkresPrzylotow& o : p.przyloty)
    okresy.push_back(
        {static_cast<double>(o.od), o.naGodzine * skala / MINUT_W_GODZINIE});
}

float ProcesPrzylotow::poPrzylocie(float poprzedni, double u) const {
  float t = nastepny(poprzedni, u);
  float tuz = std::nextafter(poprzedni, std::numeric_limits<float>::infinity());
  return t < tuz ? tuz : t;
}

// Inversion, period by period: ln u (below 0) is used up by the rate of
// each period over its length until what is left falls inside one. The
// interval within a period is drawn as the constant rate draws it.
float ProcesPrzylotow::poOkresach(float od, double u) const {
  constexpr double ZAWSZE = std::numeric_limits<double>::infinity();
  double t = od;
  double reszta = std::log(u);
  auto i =
      std::upper_bound(okresy.begin(), okresy.end(), t,
                       [](double czas, const Okres& o) { return czas < o.od; });
  double r = i == okresy.begin() ? naMinute : std::prev(i)->naMinute;
  for (;; ++i) {
    double koniec = i == okresy.end() ? ZAWSZE : i->od;
    double przerwa = reszta * (-1.0 / r);
    if (t + przerwa <= koniec)
      return static_cast<float>(t) + static_cast<float>(przerwa);
    reszta += r * (koniec - t);
    t = koniec;
    r = i->naMinute;
  }
}

}  // namespace lotnisko
