#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "badania/cele/cele_punktow.h"
#include "badania/najlepszy/wybor_z_wierszy.h"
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
  // Reads and merges the files. Throws BladWejscia ("opcja --polacz: ...")
  // when one cannot be read or they are not one experiment, and Przerwanie
  // once an interrupt has come.
  explicit ZrodloPlikow(const std::vector<std::string>& pliki);

  const Wyniki& eksperyment() const override { return wyniki; }
  std::vector<bool> oddaj(const Zestawienie& zestawienie,
                          const Odbiorca& odbiorca) override;

  std::optional<WynikCelow> cele() const override;

  // Decides the targets on the merged rows, handed in run order, as the
  // runs made in batches up to the files' number of runs would: only the
  // rows the procedure takes reach the summaries.
  void decyduj(CelePunktow cele);
  // Replays the chooser of `z` on the rows as they are handed on: the
  // slices of an experiment with --najlepszy each made every point's share
  // of its runs, so the merged rows choose as one whole run with their
  // number of runs as its most. `z` must fit the design (bladZadania).
  void wybieraj(const ZadanieNajlepszego& z) { zadanie = z; }
  std::optional<WynikNajlepszego> najlepszy() const override;

  // The line that opens the summary: the files, the points and the runs.
  void wypiszNaglowek(std::ostream& wyjscie) const;

 private:
  std::size_t pliki;
  std::optional<StrumienCzesci> strumien;
  Wyniki wyniki;
  std::optional<CelePunktow> celePunktow;
  std::optional<ZadanieNajlepszego> zadanie;
  std::optional<WyborZWierszy> wybor;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_PLIKOW_H_
