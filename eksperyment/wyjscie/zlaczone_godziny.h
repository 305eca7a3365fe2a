#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_ZLACZONE_GODZINY_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_ZLACZONE_GODZINY_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ios>
#include <string>
#include <string_view>
#include <vector>

#include "statystyka/srednie_okresow.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The --godziny files of the slices of one experiment (--polacz-godziny)
// joined into the file the whole experiment would have written at once:
// each slice holds every point's rows of its own runs, point by point, so
// the whole file is, point by point, that point's rows of every slice in
// the order of their runs. The rows are copied as they are, never held
// all at once; each is checked to be the experiment's, the runs of each
// point to be all of the merged runs once, in order. Owns the file names
// and where each point's rows are in each file.
class ZlaczoneGodziny {
 public:
  // Reads through each file once: its header must be the one of
  // `eksperyment` and its rows grouped by point. Throws BladWejscia naming
  // the file and line ("opcja --polacz-godziny: ...").
  ZlaczoneGodziny(const std::vector<std::string>& pliki,
                  const Wyniki& eksperyment, int okres);

  // Hands the joined text, the header first, to `dalej` in pieces, and
  // returns each point's hourly means, as the runs would have made them.
  // Throws BladWejscia for a row that is not the next of its point.
  std::vector<SrednieOkresow> zlacz(
      const std::function<void(std::string_view)>& dalej) const;

 private:
  struct Sekcja {
    std::streamoff od = -1, po = -1;  // the point's rows: bytes [od, po)
    std::uint64_t linia = 0;          // the line of the first
  };
  struct Plik {
    std::string nazwa;
    std::uint32_t pierwszy = 0;  // its first run number
    std::vector<Sekcja> sekcje;  // by point
  };
  struct Stan;

  Plik przejrzyj(const std::string& nazwa) const;
  void czytajSekcje(const Plik& plik, std::size_t punkt, Stan& stan) const;
  void czytajWiersz(const std::string& linia, std::uint64_t numerLinii,
                    const Plik& plik, Stan& stan) const;
  void nastepnyPrzebieg(std::uint32_t numer, std::uint64_t numerLinii,
                        const Plik& plik, Stan& stan) const;

  const Wyniki& wyniki;
  int okres;
  std::string naglowek;
  std::vector<std::uint32_t> numery;  // the merged runs, every point's
  std::vector<Plik> pliki;            // in the order of their runs
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_ZLACZONE_GODZINY_H_
