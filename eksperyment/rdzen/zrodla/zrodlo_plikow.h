#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "zrodla/zrodlo.h"

namespace lotnisko {

// Rows read back from the CSV files of one experiment (--polacz), e.g. the
// slices of its runs made on several machines, merged into the runs one
// whole experiment would have made. Owns the rows read.
class ZrodloPlikow : public Zrodlo {
 public:
  // Reads and merges the files, each checked against its digest (unless
  // bezSumyKontrolnej lets one lack it) and a few of its rows run again.
  // Throws BladWejscia ("opcja --polacz: ...") when one cannot be read, a
  // row is not its run's or they are not one experiment, and Przerwanie
  // once an interrupt has come.
  ZrodloPlikow(const std::vector<std::string>& pliki, bool bezSumyKontrolnej);

  const Wyniki& eksperyment() const override { return wyniki; }
  std::vector<bool> oddaj(Badanie& badanie, const Zestawienie& zestawienie,
                          const Odbiorca& odbiorca) override;

  // The line that opens the summary: the files, the points and the runs.
  void wypiszNaglowek(std::ostream& wyjscie) const;

 private:
  std::size_t pliki;
  Wyniki wyniki;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_
