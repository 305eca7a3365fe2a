#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_BLOK_WIERSZY_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_BLOK_WIERSZY_H_

#include <lotnisko/po_godzinach.h>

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
  // `punkty` points, and their CSV cells too when `csv`, and their figures
  // by period of `okres` minutes when it is not 0.
  void zacznij(std::size_t od, std::size_t po, std::size_t punkty, bool csv,
               int okres = 0);

  // The rows of the next run, to be filled: one of miary().size() for each
  // point.
  std::span<double> nastepny();
  // The figures by period of the next run, one for each point, to be
  // filled; none when not asked for.
  std::span<PoGodzinach> godzinyNastepnego();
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
  // The k-th run's figures by period, one for each point (none without).
  std::span<const PoGodzinach> godziny(std::size_t k) const;

 private:
  std::size_t poczatek = 0, koniec = 0, gotowe = 0, punktow = 0;
  bool zCsv = false;
  std::vector<double> dane;
  std::string tekst;
  std::vector<std::size_t> konce;         // where each row's cells end
  std::vector<std::string_view> kawalki;  // each row's cells, once closed
  std::vector<PoGodzinach> okresy;        // run by run, point by point
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_BLOK_WIERSZY_H_
