#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_CSV_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_CSV_H_

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "wyniki.h"

namespace lotnisko {

// One row per (point, run): the point's set-up values, the base and the
// number of runs of the whole experiment, the run number and every figure,
// under a header of column names. Numbers are written in their shortest
// exact form, so a file read back gives the same bits.
void zapiszCsv(std::ostream& wyjscie, const Wyniki& wyniki);

// One row as read back: the set-up values in the order of ustawienia(), the
// experiment's base and number of runs, the run number (one of that
// experiment's) and the figures in the order of miary().
struct WierszCsv {
  std::vector<double> ustawienia;
  std::uint32_t baza = 0;
  std::uint32_t przebiegi = 0;
  std::uint32_t numer = 0;
  std::vector<double> miary;
};

// Appends the rows of one file to `wiersze`. Throws BladWejscia naming the
// file and line of the first thing that is not a row of this program.
void czytajCsv(std::istream& wejscie, const std::string& nazwa,
               std::vector<WierszCsv>& wiersze);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_CSV_H_
