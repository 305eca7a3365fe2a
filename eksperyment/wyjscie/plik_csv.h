#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_PLIK_CSV_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_PLIK_CSV_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wspolne/pliki/zapis_pliku.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The CSV file of an experiment written as its rows come, as zapiszCsv()
// writes it whole: the header at once, then the rows of each run number.
// The file (its temporary file, open to be written in pieces) belongs to
// the caller.
class PlikCsv {
 public:
  PlikCsv(const Wyniki& eksperyment, ZapisPliku& plik);

  // The rows of one run number at the points `punkty`, as an Odbiorca
  // takes them: with their cells made already (`gotowe`), only the start of
  // each row is added here.
  void dopisz(std::uint32_t numer, std::span<const std::size_t> punkty,
              std::span<const double> wiersze,
              std::span<const std::string_view> gotowe = {});

 private:
  ZapisPliku& plik;
  std::vector<std::string> przedrostki;
  std::string tekst{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_PLIK_CSV_H_
