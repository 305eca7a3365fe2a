#ifndef LOTNISKO_EKSPERYMENT_PLIKI_ZACHOWANE_WIERSZE_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_ZACHOWANE_WIERSZE_H_

#include <lotnisko/parametry.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "plan/plan.h"
#include "pliki/czytnik_csv.h"
#include "pliki/powtorka_wierszy.h"
#include "wyniki/odbiorca.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The rows an interrupted experiment kept (its CSV file so far, a prefix
// in run-number order), read back in order and handed on in place of the
// runs they record. Each row is checked as it comes against the experiment
// the options describe: the set-up of its point, the base, the number of
// runs and of points, and the run number due. Only the rows of one run
// number are in memory at a time. The last row and a few others are run
// again (PowtorkaWierszy) as they are handed on.
class ZachowaneWiersze {
 public:
  // Opens the file and reads its header and first row. Throws BladWejscia
  // naming the file when it cannot be read, is no CSV file of this program
  // or has no digest (unless bezSumyKontrolnej).
  ZachowaneWiersze(const std::string& sciezka, bool bezSumyKontrolnej);

  // The base of the first row, if there is one: an experiment whose base
  // came from the clock goes on with it.
  std::optional<std::uint32_t> baza() const;

  // The experiment the rows must belong to: its points (their set-ups,
  // names and costs), base and number of runs. Throws BladWejscia naming
  // the file and line when the first row does not.
  void oczekuj(const Wyniki& eksperyment);

  // Hands on the kept rows of the plan's first run numbers, at its points,
  // as its runs would be; returns how many run numbers that is. Stops
  // early once *stop is set. Throws BladWejscia naming the file and line of
  // a row that is not the plan's, or of a run number cut short.
  std::size_t oddaj(const Plan& plan, const Odbiorca& odbiorca,
                    const std::atomic<bool>* stop);

  // Every kept row has been handed on.
  bool wyczerpane() const { return !nastepny; }

  // Throws BladWejscia naming the row that no run of the experiment took.
  void sprawdzKoniec() const;

 private:
  bool wczytajNumer(const Plan& plan, std::uint32_t numer,
                    std::vector<double>& wiersze);
  std::string roznica(const WierszCsv& w) const;
  std::string roznicaNazwy(const WierszCsv& w) const;
  [[noreturn]] void odrzuc(const WierszCsv& w, const std::string& powod) const;
  void dalej();

  std::string nazwa;
  std::ifstream plik;
  std::optional<CzytnikCsv> czytnik;
  std::optional<WierszCsv> nastepny;  // the row not yet handed on
  std::uint64_t ktoryNastepny = 0;    // its place in the file, from 0
  std::optional<PowtorkaWierszy> powtorka;
  std::vector<Parametry> punkty;
  std::vector<std::string> nazwy;  // of the points, "" without names
  std::vector<double> koszty;      // empty without a cost
  std::uint32_t pierwszaBaza = 0;
  std::uint32_t przebiegi = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_ZACHOWANE_WIERSZE_H_
