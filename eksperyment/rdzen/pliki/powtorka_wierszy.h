#ifndef LOTNISKO_EKSPERYMENT_PLIKI_POWTORKA_WIERSZY_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_POWTORKA_WIERSZY_H_

#include <array>
#include <cstdint>
#include <string>

#include "pliki/czytnik_csv.h"
#include "pliki/skrot_csv.h"

namespace lotnisko {

// Which rows of a kept or merged CSV file are run again. A run depends on
// nothing but its set-up and number, so a row whose figures are not its
// run's was edited, swapped with another or taken from another set-up,
// whatever relations it keeps. The rows are the file's last (where an
// interrupt or a cut leaves its mark) and a few picked by the file's own
// digest: a file edited in any byte has others picked. Plain values.
class PowtorkaWierszy {
 public:
  static constexpr std::size_t WYBRANYCH = 3;

  explicit PowtorkaWierszy(const OdciskPliku& odcisk);

  // Whether the row `ktory` of the file (from 0, header not counted) is
  // one of those picked by the digest.
  bool wybrany(std::uint64_t ktory) const;

 private:
  std::array<std::uint64_t, WYBRANYCH> wybrane{};
  std::size_t ile = 0;
};

// Runs the run of row `w` again at the set-up the row gives. Throws
// BladWejscia "gdzie: ..." naming the first figure that differs.
void powtorzWiersz(const WierszCsv& w, const std::string& gdzie);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_POWTORKA_WIERSZY_H_
