#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_ODBIORCA_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_ODBIORCA_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace lotnisko {

// Takes the figures of one run number at the points `punkty` (ascending),
// one row of miary().size() for each, in `wiersze`: the way every row of an
// experiment travels, from runs or files to the summaries and the CSV file.
// Runs made for a CSV file bring in `csv`, for each row, the row's own
// cells as the file has them (the run number, the figures and the line's
// end), made on the thread that ran it; rows from elsewhere bring none
// (empty), and the file makes them itself.
using Odbiorca = std::function<void(
    std::uint32_t numer, std::span<const std::size_t> punkty,
    std::span<const double> wiersze, std::span<const std::string_view> csv)>;

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_ODBIORCA_H_
