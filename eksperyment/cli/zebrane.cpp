#include "cli/zebrane.h"

namespace lotnisko {

Zebrane::Zebrane(const Wyniki& eksperyment,
                 std::vector<std::size_t> odniesienia, ZapisPliku* csv)
    : sumy(eksperyment.punkty.size(), std::move(odniesienia)), plik(csv) {
  if (plik != nullptr) wiersze.emplace(eksperyment, *plik);
}

Odbiorca Zebrane::odbiorca() {
  return
      [this](std::uint32_t numer, std::span<const std::size_t> punkty,
             std::span<const double> w, std::span<const std::string_view> csv) {
        sumy.dodaj(numer, punkty, w);
        if (wiersze) wiersze->dopisz(numer, punkty, w, csv);
        numery.dodaj(numer);
        if (poNumerze) poNumerze();
      };
}

}  // namespace lotnisko
