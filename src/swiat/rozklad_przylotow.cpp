#include "swiat/rozklad_przylotow.h"

#include <lotnisko/crand.h>

#include <algorithm>

namespace lotnisko {

namespace {

// Twelve draws summed, as Crand::norm sums them; the state that would seed
// from the clock is stepped over like any other, so the stream stays the
// run number's alone.
double sumaDwunastu(std::int32_t& stan) {
  double suma = 0.0;
  for (int i = 0; i < 12; ++i) {
    stan = Crand::krok(stan);
    suma += Crand::ulamekBezDzielenia(stan);
  }
  return suma;
}

}  // namespace

// Every flight takes its twelve draws whatever the delay's values, so a
// run's flights are delayed alike in set-ups that only scale the delays.
void RozkladPrzylotow::zacznij(const Parametry& p, std::int32_t ziarno) {
  zRozkladem = !p.rozklad.empty();
  przyloty.clear();
  kolejny = 0;
  if (!zRozkladem) return;
  bool zOpoznieniem =
      p.opoznienieSrednia != 0.0 || p.opoznienieOdchylenie != 0.0;
  std::int32_t stan = ziarno;
  for (std::size_t i = 0; i < p.rozklad.size(); ++i) {
    const Lot& l = p.rozklad[i];
    double czas = l.czas;
    if (zOpoznieniem)
      czas += Crand::normZSumy(sumaDwunastu(stan), p.opoznienieSrednia,
                               p.opoznienieOdchylenie);
    przyloty.push_back(
        {static_cast<float>(czas), l.paliwo, static_cast<int>(i)});
  }
  std::stable_sort(
      przyloty.begin(), przyloty.end(),
      [](const Przylot& a, const Przylot& b) { return a.czas < b.czas; });
}

}  // namespace lotnisko
