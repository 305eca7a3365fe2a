#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_BLOK_WIERSZY_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_BLOK_WIERSZY_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lotnisko {

// The rows of a block of consecutive runs made on one thread, with their
// CSV cells when the rows go to a file: the thread fills it, the rows are
// handed on from it in order, and it is used again for a later block, so a
// long experiment works in the same few buffers. The block owns its rows
// and text; what it gives out is valid until it starts again.
class BlokWierszy {
 public:
  // Starts the block of run indices [od, po), each with the rows of
  // `punkty` points, and their CSV cells too when `csv`.
  void zacznij(std::size_t od, std::size_t po, std::size_t punkty, bool csv);

  // The rows of the next run, to be filled: one of miary().size() for each
  // point.
  std::span<double> nastepny();
  // The run nastepny() gave is done, with run number `numer`.
  void zakoncz(std::uint32_t numer);
  // Every run that will be is done: the CSV cells can be given out.
  void zamknij();

  std::size_t od() const { return poczatek; }
  // How many runs are done; fewer than the block had when it was cut short.
  std::size_t ile() const { return gotowe; }
  bool pelny() const { return poczatek + gotowe == koniec; }

  // The rows of the block's k-th run, and their CSV cells (none without).
  std::span<const double> wiersze(std::size_t k) const;
  std::span<const std::string_view> csv(std::size_t k) const;

 private:
  std::size_t poczatek = 0, koniec = 0, gotowe = 0, punktow = 0;
  bool zCsv = false;
  std::vector<double> dane;
  std::string tekst;
  std::vector<std::size_t> konce;         // where each row's cells end
  std::vector<std::string_view> kawalki;  // each row's cells, once closed
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_BLOK_WIERSZY_H_
