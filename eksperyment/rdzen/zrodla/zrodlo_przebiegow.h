#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PRZEBIEGOW_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PRZEBIEGOW_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "badania/cele/cele_punktow.h"
#include "badania/dokladnosc/dokladnosc.h"
#include "badania/najlepszy/wybor_z_wierszy.h"
#include "plan/plan.h"
#include "przebiegi/przeprowadzenie.h"
#include "zrodla/wznowienie.h"
#include "zrodla/zrodlo.h"

namespace lotnisko {

// The runs an experiment makes: which, on how many threads, whether a
// progress line is shown (on a terminal), until a precision or not, and the
// line that opens them on standard output.
struct Przebiegi {
  Wyniki eksperyment;
  Plan plan;
  unsigned watki = 1;
  bool postep = false;
  bool csv = false;  // the rows go to a CSV file
  std::optional<Dokladnosc> dokladnosc{};
  std::optional<CelePunktow> cele{};  // runs until the targets are decided
  std::optional<ZadanieNajlepszego> najlepszy{};  // until the best is chosen
  std::string naglowek{};
};

// Rows from runs being made, the rows kept by an interrupted experiment
// first. Owns the runs' description and the resume bookkeeping; writes the
// opening line, warnings and progress to the streams it is given.
class ZrodloPrzebiegow : public Zrodlo {
 public:
  ZrodloPrzebiegow(Przebiegi przebiegi, Wznowienie wznowienie,
                   std::ostream& wyjscie, std::ostream& bledy);

  const Wyniki& eksperyment() const override { return p.eksperyment; }
  std::vector<bool> oddaj(const Zestawienie& zestawienie,
                          const Odbiorca& odbiorca) override;
  std::optional<WynikCelow> cele() const override;
  std::string poPrzerwaniu(ZapisPliku* csv,
                           const Oddane& oddane) const override;
  void poZakonczeniu() const override;
  std::optional<WynikNajlepszego> najlepszy() const override;

 private:
  std::vector<bool> doDokladnosci(const Zestawienie& zestawienie,
                                  const Wykonanie& wykonanie);
  void doCelow(const Wykonanie& wykonanie);
  void doNajlepszego(const Zestawienie& zestawienie,
                     const Wykonanie& wykonanie);
  std::vector<bool> wszystkie(const Wykonanie& wykonanie);

  Przebiegi p;
  Wznowienie wznowienie;
  std::optional<WyborZWierszy> wybor;
  std::ostream& wyjscie;
  std::ostream& bledy;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PRZEBIEGOW_H_
