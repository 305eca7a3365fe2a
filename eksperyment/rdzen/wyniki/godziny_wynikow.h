#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_WYNIKOW_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_WYNIKOW_H_

#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>

#include <array>
#include <cstddef>

namespace lotnisko {

// How an experiment's runs were counted by period: the minutes of a
// period, from the day's start. The figures themselves go by as the runs
// end (PlikGodzin), never held all at once.
struct GodzinyPrzebiegow {
  int okres = PoGodzinach::DOMYSLNY_OKRES;
};

// The figures of a period, as the files name them and in this order.
constexpr std::size_t FIGUR_OKRESU = 9;
extern const std::array<const char*, FIGUR_OKRESU> NAZWY_FIGUR_OKRESU;
std::array<double, FIGUR_OKRESU> wartosciOkresu(const FiguryOkresu& f);

// The arrivals the day's profile of `p` expects in period `k` of `okres`
// minutes: its rate integrated over the period.
double oczekiwanePrzyloty(const Parametry& p, int okres, std::size_t k);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_WYNIKOW_H_
