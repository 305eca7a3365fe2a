#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYBOR_Z_WIERSZY_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYBOR_Z_WIERSZY_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "badania/najlepszy/wybor_najlepszego.h"
#include "badania/najlepszy/wynik_najlepszego.h"
#include "wyniki/odbiorca.h"

namespace lotnisko {

// What --najlepszy asks: the better end of one figure (in the order of
// miary()) and the chooser's settings.
struct ZadanieNajlepszego {
  std::size_t miara = 0;
  UstawieniaWyboru wybor{};
};

// Why the task does not fit a design of `punkty` points, as one line that
// names the option ("opcja --najlepszy: ..."); none when it fits.
std::optional<std::string> bladZadania(const ZadanieNajlepszego& z,
                                       std::size_t punkty);

// The chooser fed by the rows of an experiment as they travel: every run
// number's rows, in run-number order, are one run of the procedure, the
// figure read at each point the row has. Runs being made and rows read
// back from files feed it alike, so both choose the same. Owns the
// chooser.
class WyborZWierszy {
 public:
  // `z` must fit `punkty` (bladZadania gives none).
  WyborZWierszy(std::size_t punkty, const ZadanieNajlepszego& z);

  // Hands every row on to `dalej` after feeding it to the chooser; valid
  // while this object lives, where it is.
  Odbiorca przez(Odbiorca dalej);

  const WyborNajlepszego& wybor() const { return procedura; }
  WynikNajlepszego wynik() const;

 private:
  ZadanieNajlepszego zadanie;
  WyborNajlepszego procedura;
  std::vector<double> przebieg;  // the figure at every point, NaN elsewhere
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYBOR_Z_WIERSZY_H_
