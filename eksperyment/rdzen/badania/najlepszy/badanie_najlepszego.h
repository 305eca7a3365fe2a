#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_BADANIE_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_BADANIE_NAJLEPSZEGO_H_

#include <cstddef>
#include <optional>
#include <vector>

#include "badania/badanie.h"
#include "badania/najlepszy/wybor_z_wierszy.h"
#include "badania/najlepszy/wynik_najlepszego.h"

namespace lotnisko {

// The best point by one figure (--najlepszy): runs at the points still in
// play until the chooser has one, or none within the indifference zone.
// Owns the chooser once the rows start.
class BadanieNajlepszego : public Badanie {
 public:
  // `zadanie` must fit `punkty` (bladZadania gives none).
  BadanieNajlepszego(std::size_t punkty, const ZadanieNajlepszego& zadanie);

  std::vector<bool> przeprowadz(const Warsztat& warsztat) override;
  Odbiorca przez(Odbiorca dalej) override;
  void podsumuj(const Wyniki& eksperyment) override;
  void oddaj(const Wyniki& eksperyment, const Podsumowanie& podsumowanie,
             Sekcje& sekcje) const override;

 private:
  std::size_t punkty;
  ZadanieNajlepszego zadanie;
  std::optional<WyborZWierszy> wybor;
  std::optional<WynikNajlepszego> wynik;
};

// The parts of the choice `n` each output shows: what oddaj() hands on.
void sekcjeNajlepszego(const Wyniki& eksperyment,
                       const Podsumowanie& podsumowanie,
                       const WynikNajlepszego& n, Sekcje& sekcje);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_BADANIE_NAJLEPSZEGO_H_
