#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_WYNIKI_CSV_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_WYNIKI_CSV_H_

#include <lotnisko/parametry.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wyniki/wyniki.h"

namespace lotnisko {

// One row per (point, run): the point's set-up values, the base and the
// number of runs of the whole experiment (0 when runs go on until a
// precision, so each point has as many as it needed), the number of points of
// its design and this row's point (from 1), the run number and every figure (an
// empty cell where the run has none), under a header of column names. Numbers
// are written in their shortest exact form, so a file read back gives the same
// bits. Rows are in the order of run numbers, each number with every point in
// turn: the order in which an experiment makes them.
void zapiszCsv(std::ostream& wyjscie, const Wyniki& wyniki);

// The same file made in pieces as runs end: the header line
// (naglowekCsv()), and the start of the rows of each point (its set-up, the
// base and the number of runs, the number of points and its own), made once, to
// which dopiszWierszeCsv() adds the rows of a run number: for each point of
// `punkty`, the run's number and its figures, taken in turn from `wiersze`.
// dopiszPrzebiegCsv() makes those cells of one row alone, with the line's
// end, so that a thread running runs can make them beforehand; `gotowe`,
// when not empty, holds them for each point, and only the starts are added.
std::vector<std::string> przedrostkiCsv(const std::vector<Parametry>& punkty,
                                        std::uint32_t baza,
                                        std::uint32_t wszystkie);
void dopiszPrzebiegCsv(std::string& tekst, std::uint32_t numer,
                       std::span<const double> wiersz);
void dopiszWierszeCsv(std::string& tekst,
                      const std::vector<std::string>& przedrostki,
                      std::uint32_t numer, std::span<const std::size_t> punkty,
                      std::span<const double> wiersze,
                      std::span<const std::string_view> gotowe = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_WYNIKI_CSV_H_
