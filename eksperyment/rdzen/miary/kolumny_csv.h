#ifndef LOTNISKO_EKSPERYMENT_MIARY_KOLUMNY_CSV_H_
#define LOTNISKO_EKSPERYMENT_MIARY_KOLUMNY_CSV_H_

#include <cstddef>
#include <string>

namespace lotnisko {

// The columns of the CSV file of runs, which the program writes and reads
// back (merging, resuming): every set-up value, the base and the number of
// runs of the whole experiment, the number of points of its design and the
// row's point, the run number and every figure. With `dzien`, the day's
// columns follow the set-up's (kolumny_dnia.h).
std::string naglowekCsv(bool dzien = false);  // the header line, with '\n'
std::size_t kolumnyCsv(bool dzien = false);

// A row is a few hundred bytes: a longer line is no row of this program,
// and reading it whole could take any amount of memory.
constexpr std::size_t NAJDLUZSZY_WIERSZ_CSV = 65536;

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_KOLUMNY_CSV_H_
