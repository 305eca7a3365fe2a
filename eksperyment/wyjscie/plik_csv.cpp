#include "wyjscie/plik_csv.h"

#include "miary/kolumny_csv.h"
#include "miary/kolumny_dnia.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

PlikCsv::PlikCsv(const Wyniki& eksperyment, ZapisPliku& p)
    : plik(p),
      przedrostki(przedrostkiCsv(eksperyment.punkty, eksperyment.baza,
                                 eksperyment.wszystkie)) {
  plik.dopisz(naglowekCsv(zDniem(eksperyment.punkty)));
}

void PlikCsv::dopisz(std::uint32_t numer, std::span<const std::size_t> punkty,
                     std::span<const double> wiersze,
                     std::span<const std::string_view> gotowe) {
  tekst.clear();
  dopiszWierszeCsv(tekst, przedrostki, numer, punkty, wiersze, gotowe);
  plik.dopisz(tekst);
}

}  // namespace lotnisko
