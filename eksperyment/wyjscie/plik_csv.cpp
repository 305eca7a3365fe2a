#include "wyjscie/plik_csv.h"

#include "miary/kolumny_csv.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

PlikCsv::PlikCsv(const Wyniki& eksperyment, ZapisPliku& p)
    : plik(p),
      przedrostki(przedrostkiCsv(eksperyment.punkty, eksperyment.baza,
                                 eksperyment.wszystkie)) {
  // Named points lead each row with their name; other files are as before.
  const PlanCzynnikowy& plan = eksperyment.plan;
  if (plan.nazwane.empty()) {
    plik.dopisz(naglowekCsv());
    return;
  }
  plik.dopisz("nazwa," + naglowekCsv());
  for (std::size_t i = 0; i < przedrostki.size(); ++i)
    przedrostki[i] = plan.nazwaPunktu(i) + "," + przedrostki[i];
}

void PlikCsv::dopisz(std::uint32_t numer, std::span<const std::size_t> punkty,
                     std::span<const double> wiersze,
                     std::span<const std::string_view> gotowe) {
  tekst.clear();
  dopiszWierszeCsv(tekst, przedrostki, numer, punkty, wiersze, gotowe);
  plik.dopisz(tekst);
}

}  // namespace lotnisko
