#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_BADANIE_NAJTANSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_BADANIE_NAJTANSZEGO_H_

#include <optional>

#include "badania/cele/badanie_celow.h"
#include "badania/cele/najtanszy.h"

namespace lotnisko {

// The cheapest design meeting every target (--najlepszy min:koszt with
// --cel and --koszt): the targets' procedure decides every point, all its
// verdicts right together with probability at least --ufnosc; the cheapest
// point decided to meet them is then the cheapest feasible one, with that
// same probability, when no cheaper point stayed undecided.
class BadanieNajtanszego : public BadanieCelow {
 public:
  using BadanieCelow::BadanieCelow;

  void podsumuj(const Wyniki& eksperyment) override;
  void oddaj(const Wyniki& eksperyment, const Podsumowanie& podsumowanie,
             Sekcje& sekcje) const override;

 private:
  std::optional<WyborNajtanszego> wybor;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_BADANIE_NAJTANSZEGO_H_
