#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "plan/koszt.h"
#include "pliki/strumien_czesci.h"
#include "zrodla/zrodlo.h"

namespace lotnisko {

// Rows read back from the CSV files of one experiment (--polacz), e.g. the
// slices of its runs made on several machines, merged into the runs one
// whole experiment would have made. Slices as this program writes them are
// read twice and never held (StrumienCzesci); other files are read whole
// and their rows owned here.
class ZrodloPlikow : public Zrodlo {
 public:
  // Reads and merges the files, each checked against its digest (unless
  // bezSumyKontrolnej lets one lack it) and a few of its rows run again.
  // Throws BladWejscia ("opcja --polacz: ...") when one cannot be read, a
  // row is not its run's or they are not one experiment, and Przerwanie
  // once an interrupt has come.
  ZrodloPlikow(const std::vector<std::string>& pliki, bool bezSumyKontrolnej);

  const Wyniki& eksperyment() const override { return wyniki; }

  // Gives the points their cost by --koszt, the same as the files' column
  // when they have one. Throws BladWejscia ("opcja --koszt: ...") when the
  // two differ at a point, or the files have costs and no --koszt is given
  // (the summaries name the sum the costs come from).
  void wycen(const std::optional<Koszt>& koszt);
  std::vector<bool> oddaj(Badanie& badanie, const Zestawienie& zestawienie,
                          const Odbiorca& odbiorca) override;

  // The line that opens the summary: the files, the points and the runs.
  void wypiszNaglowek(std::ostream& wyjscie) const;

 private:
  std::size_t pliki;
  std::optional<StrumienCzesci> strumien;
  Wyniki wyniki;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_
