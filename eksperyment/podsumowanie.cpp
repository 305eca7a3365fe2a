#include "podsumowanie.h"

#include <algorithm>

namespace lotnisko {

namespace {

PodsumowaniePunktu podsumujPunkt(const Wyniki& w, std::size_t punkt) {
  PodsumowaniePunktu p;
  p.przebiegi = w.numery.size();
  for (std::size_t m = 0; m < miary().size(); ++m)
    p.miary.push_back(policzStatystyke(w.kolumna(punkt, m)));
  std::vector<double> ukonczone = w.kolumna(punkt, indeksUkonczenia());
  p.nieukonczone = static_cast<std::size_t>(
      std::count(ukonczone.begin(), ukonczone.end(), 0.0));
  return p;
}

}  // namespace

std::vector<PodsumowaniePunktu> podsumuj(const Wyniki& wyniki) {
  std::vector<PodsumowaniePunktu> p;
  for (std::size_t i = 0; i < wyniki.punkty.size(); ++i)
    p.push_back(podsumujPunkt(wyniki, i));
  return p;
}

}  // namespace lotnisko
