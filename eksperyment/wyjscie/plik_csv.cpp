#include "wyjscie/plik_csv.h"

#include "miary/kolumny_csv.h"
#include "miary/kolumny_dnia.h"
#include "wspolne/liczby.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

PlikCsv::PlikCsv(const Wyniki& eksperyment, ZapisPliku& p)
    : plik(p),
      przedrostki(przedrostkiCsv(eksperyment.punkty, eksperyment.baza,
                                 eksperyment.wszystkie)) {
  // Named points lead each row with their name; other files are as before.
  // A cost asked for leads them with the point's cost.
  const PlanCzynnikowy& plan = eksperyment.plan;
  std::string naglowek = naglowekCsv(zDniem(eksperyment.punkty));
  if (!eksperyment.koszty.empty()) {
    naglowek = "koszt," + naglowek;
    for (std::size_t i = 0; i < przedrostki.size(); ++i)
      przedrostki[i] =
          tekstLiczby(eksperyment.koszty[i]) + "," + przedrostki[i];
  }
  if (!plan.nazwane.empty()) {
    naglowek = "nazwa," + naglowek;
    for (std::size_t i = 0; i < przedrostki.size(); ++i)
      przedrostki[i] = plan.nazwaPunktu(i) + "," + przedrostki[i];
  }
  plik.dopisz(naglowek);
}

void PlikCsv::dopisz(std::uint32_t numer, std::span<const std::size_t> punkty,
                     std::span<const double> wiersze,
                     std::span<const std::string_view> gotowe) {
  tekst.clear();
  dopiszWierszeCsv(tekst, przedrostki, numer, punkty, wiersze, gotowe);
  plik.dopisz(tekst);
}

}  // namespace lotnisko
