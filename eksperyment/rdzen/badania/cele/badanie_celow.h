#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_BADANIE_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_BADANIE_CELOW_H_

#include <optional>
#include <vector>

#include "badania/badanie.h"
#include "badania/cele/cele_punktow.h"
#include "badania/cele/wynik_celow.h"

namespace lotnisko {

// Targets (--cel): runs in batches until every point meets them or not,
// then each point's verdict and, per combination of the other factors, the
// smallest value of the first that meets them all. Owns the procedure.
class BadanieCelow : public Badanie {
 public:
  explicit BadanieCelow(CelePunktow cele);

  std::vector<bool> przeprowadz(const Warsztat& warsztat) override;
  Odbiorca przez(Odbiorca dalej) override;
  void podsumuj(const Wyniki& eksperyment) override;
  void oddaj(const Wyniki& eksperyment, const Podsumowanie& podsumowanie,
             Sekcje& sekcje) const override;
  // The verdicts, once podsumuj() has them.
  const std::optional<WynikCelow>& werdykty() const { return wynik; }

 private:
  CelePunktow cele;
  std::optional<WynikCelow> wynik;
};

// The parts of the answer `wynik` each output shows: what oddaj() hands on.
void sekcjeCelow(const Wyniki& eksperyment, const Podsumowanie& podsumowanie,
                 const WynikCelow& wynik, Sekcje& sekcje);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_BADANIE_CELOW_H_
