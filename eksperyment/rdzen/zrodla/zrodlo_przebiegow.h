#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PRZEBIEGOW_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PRZEBIEGOW_H_

#include <ostream>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "przebiegi/przeprowadzenie.h"
#include "zrodla/wznowienie.h"
#include "zrodla/zrodlo.h"

namespace lotnisko {

// The runs an experiment makes: which, on how many threads, whether a
// progress line is shown (on a terminal), and the line that opens them on
// standard output.
struct Przebiegi {
  Wyniki eksperyment;
  Plan plan;
  unsigned watki = 1;
  bool postep = false;
  bool csv = false;  // the rows go to a CSV file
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
  void liczGodziny(GodzinyNumeru* g) override { godziny = g; }
  std::vector<bool> oddaj(Badanie& badanie, const Zestawienie& zestawienie,
                          const Odbiorca& odbiorca) override;
  std::string poPrzerwaniu(ZapisPliku* csv,
                           const Oddane& oddane) const override;
  void poNumerze(ZapisPliku* csv, const Oddane& oddane) override;
  void poZakonczeniu() const override;

 private:
  Przebiegi p;
  Wznowienie wznowienie;
  std::ostream& wyjscie;
  std::ostream& bledy;
  GodzinyNumeru* godziny = nullptr;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PRZEBIEGOW_H_
