#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_WYNIKOW_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_WYNIKOW_H_

#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "statystyka/srednie_okresow.h"

namespace lotnisko {

// The figures by period of every run of an experiment, for each point and
// run number. Plain values.
struct GodzinyPrzebiegow {
  int okres = PoGodzinach::DOMYSLNY_OKRES;
  std::vector<std::uint32_t> numery;  // ascending, the same for every point
  std::vector<PoGodzinach> godziny;   // point by point, run by run

  const PoGodzinach& przebieg(std::size_t punkt, std::size_t i) const {
    return godziny[punkt * numery.size() + i];
  }
};

// The figures of a period, as the files name them and in this order.
constexpr std::size_t FIGUR_OKRESU = 9;
extern const std::array<const char*, FIGUR_OKRESU> NAZWY_FIGUR_OKRESU;
std::array<double, FIGUR_OKRESU> wartosciOkresu(const FiguryOkresu& f);

// The arrivals the day's profile of `p` expects in period `k` of `okres`
// minutes: its rate integrated over the period.
double oczekiwanePrzyloty(const Parametry& p, int okres, std::size_t k);

// For each point, the mean of each figure in each period over its runs.
std::vector<SrednieOkresow> srednieGodzin(const GodzinyPrzebiegow& g,
                                          std::size_t punktow);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_WYNIKOW_H_
