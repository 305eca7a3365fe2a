#ifndef LOTNISKO_EKSPERYMENT_CLI_PLIK_GODZIN_H_
#define LOTNISKO_EKSPERYMENT_CLI_PLIK_GODZIN_H_

#include <lotnisko/po_godzinach.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "statystyka/srednie_okresow.h"
#include "wspolne/pliki/zapis_pliku.h"
#include "wyjscie/odlozone_wiersze.h"
#include "wyniki/godziny_numeru.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The --godziny file of an experiment written as its rows come, with each
// point's hourly means for the summaries: a run's figures by period come
// with its rows (GodzinyNumeru), counted in the pass that made them. The
// file goes point by point, the rows run by run: the first point's rows go
// to the file at once, the others' wait in OdlozoneWiersze, so the memory
// stays bounded. Rows that come without their figures (read back from
// files, or kept by an interrupted command) have their runs made here for
// them, a batch at a time on `watki` threads, the order kept. The file
// (its temporary file, open to be written in pieces) belongs to the
// caller.
class PlikGodzin {
 public:
  PlikGodzin(const Wyniki& eksperyment, ZapisPliku& plik, int okres,
             unsigned watki, const std::atomic<bool>* stop);

  // The rows of run `numer` at the points `punkty` went on; their figures
  // by period, if they came with them, are in `przyszle`.
  void dopisz(std::uint32_t numer, std::span<const std::size_t> punkty,
              const GodzinyNumeru& przyszle);

  // Every row is in: the rows of the points after the first go to the
  // file. Throws BladWykonania when the waiting rows cannot be read.
  void zakoncz();

  // For each point, the mean of each figure in each period over its runs.
  const std::vector<SrednieOkresow>& srednie() const { return sumy; }

  // The runs made here for rows that came without their figures.
  std::uint64_t dorobione() const { return zrobione; }

 private:
  struct Czekajacy {
    std::size_t punkt = 0;
    std::uint32_t numer = 0;
    bool jest = false;  // came with its figures
    PoGodzinach godziny;
  };

  void przyjmij(std::size_t punkt, std::uint32_t numer, const PoGodzinach& g);
  void czekaj(std::size_t punkt, std::uint32_t numer, const PoGodzinach* g);
  void dorob();

  const Wyniki& wyniki;
  ZapisPliku& plik;
  int okres;
  unsigned watki;
  const std::atomic<bool>* stop;
  std::vector<SrednieOkresow> sumy;
  OdlozoneWiersze odlozone;
  std::string tekst;    // the first point's rows not yet in the file
  std::string wiersze;  // a later point's rows of one run, on their way
  std::vector<Czekajacy> czekajace;
  std::size_t brakujacych = 0;
  std::uint64_t zrobione = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_PLIK_GODZIN_H_
