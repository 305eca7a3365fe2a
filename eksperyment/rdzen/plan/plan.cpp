/*
 * Turns a half-open range of run offsets into run numbers for points that are all active: baza 7
 * with offsets 10 to 20 gives pierwszy 17, przebiegi 10.
 */
#include "plan/plan.h"

#include <utility>

namespace lotnisko {

Plan planuj(std::vector<Parametry> punkty, std::uint32_t baza, Zakres zakres) {
  Plan p;
  p.punkty = std::move(punkty);
  for (std::size_t i = 0; i < p.punkty.size(); ++i) p.aktywne.push_back(i);
  p.pierwszy = baza + static_cast<std::uint32_t>(zakres.od);
  p.przebiegi = zakres.po - zakres.od;
  return p;
}

std::string tekstNumerow(std::uint64_t od, std::uint64_t ile) {
  return std::to_string(od) + ".." + std::to_string(od + ile - 1);
}

}  // namespace lotnisko
