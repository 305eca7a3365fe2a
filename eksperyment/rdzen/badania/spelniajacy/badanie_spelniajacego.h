#ifndef LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_BADANIE_SPELNIAJACEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_BADANIE_SPELNIAJACEGO_H_

#include <optional>
#include <vector>

#include "badania/badanie.h"
#include "badania/cele/wynik_celow.h"
#include "badania/spelniajacy/najlepszy_spelniajacy.h"

namespace lotnisko {

// The best point among those meeting every target (--najlepszy min:MIARA
// or max:MIARA with --cel): the targets decide, then the chooser picks
// among the points that meet them (NajlepszySpelniajacy). The verdicts
// are shown as --cel shows them, the choice after them. Owns the
// procedure.
class BadanieSpelniajacego : public Badanie {
 public:
  // As NajlepszySpelniajacy takes them.
  BadanieSpelniajacego(std::vector<Cel> cele, std::size_t punkty, Harmonogram h,
                       std::size_t miara, UstawieniaWyboru u);

  std::vector<bool> przeprowadz(const Warsztat& warsztat) override;
  Odbiorca przez(Odbiorca dalej) override;
  void podsumuj(const Wyniki& eksperyment) override;
  void oddaj(const Wyniki& eksperyment, const Podsumowanie& podsumowanie,
             Sekcje& sekcje) const override;

 private:
  NajlepszySpelniajacy procedura;
  std::optional<WynikCelow> werdykty;
  std::optional<WynikSpelniajacego> wybor;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_BADANIE_SPELNIAJACEGO_H_
