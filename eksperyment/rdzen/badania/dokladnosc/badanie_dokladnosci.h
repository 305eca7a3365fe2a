#ifndef LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_BADANIE_DOKLADNOSCI_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_BADANIE_DOKLADNOSCI_H_

#include <vector>

#include "badania/badanie.h"
#include "statystyka/dokladnosc.h"

namespace lotnisko {

// Runs in batches until each point's interval is as narrow as asked
// (--dokladnosc); the summaries say whether each point got there.
class BadanieDokladnosci : public Badanie {
 public:
  explicit BadanieDokladnosci(const Dokladnosc& dokladnosc);

  std::vector<bool> przeprowadz(const Warsztat& warsztat) override;
  void oddaj(const Wyniki& eksperyment, const Podsumowanie& podsumowanie,
             Sekcje& sekcje) const override;

 private:
  Dokladnosc kryterium;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_DOKLADNOSC_BADANIE_DOKLADNOSCI_H_
