#ifndef LOTNISKO_EKSPERYMENT_CLI_ZEBRANE_H_
#define LOTNISKO_EKSPERYMENT_CLI_ZEBRANE_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "przebiegi/oddane.h"
#include "wspolne/pliki/zapis_pliku.h"
#include "wyjscie/plik_csv.h"
#include "wyniki/odbiorca.h"
#include "wyniki/wyniki.h"
#include "wyniki/zestawienie.h"

namespace lotnisko {

// Where every row of an experiment goes as it comes: its summaries, the
// rows of the --csv file (its temporary file, owned by the output files;
// nullptr when not asked for), and the run numbers handed on so far.
class Zebrane {
 public:
  // `odniesienia`: the baseline of each point, empty without baselines.
  Zebrane(const Wyniki& eksperyment, std::vector<std::size_t> odniesienia,
          ZapisPliku* csv);

  // Takes the rows; valid while this object lives, where it is. After
  // each run number's rows, `poNumerze` is called, when set.
  Odbiorca odbiorca();
  std::function<void()> poNumerze;

  Zestawienie& zestawienie() { return sumy; }
  ZapisPliku* csv() const { return plik; }
  const Oddane& oddane() const { return numery; }

 private:
  Zestawienie sumy;
  ZapisPliku* plik;
  std::optional<PlikCsv> wiersze;
  Oddane numery{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_ZEBRANE_H_
