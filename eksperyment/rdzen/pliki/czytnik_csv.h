#ifndef LOTNISKO_EKSPERYMENT_PLIKI_CZYTNIK_CSV_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_CZYTNIK_CSV_H_

#include <lotnisko/parametry.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "miary/kolumny_csv.h"

namespace lotnisko {

// One row as read back: the set-up values in the order of
// ustawieniaCzynnikow() (the day's numbers from its cells, else their
// defaults), the texts of the day's values (tekstyDnia()), the
// experiment's base and number of runs, its number of points and this
// row's point, the run number (one of that experiment's) and the figures in
// the order of miary(); and where the row was read (file, line). A file of
// named points leads each row with the point's name, and one with a cost
// with the point's cost (empty and none otherwise).
struct WierszCsv {
  std::string nazwa;
  std::optional<double> koszt;
  std::vector<double> ustawienia;
  std::vector<std::string> dzien;
  std::uint32_t baza = 0;
  std::uint32_t przebiegi = 0;
  std::uint32_t punkty = 0;
  std::uint32_t punkt = 0;
  std::uint32_t numer = 0;
  std::vector<double> miary;
  std::uint32_t plik = 0;  // index in WczytaneCsv::pliki
  std::uint64_t linia = 0;
};

// The set-up a row was run with, its day too.
Parametry parametryWiersza(const WierszCsv& w);

// The rows of every file read, and the names of the files.
struct WczytaneCsv {
  std::vector<std::string> pliki;
  std::vector<WierszCsv> wiersze;

  // "plik.csv:12", for messages.
  std::string gdzie(const WierszCsv& w) const;
};

// Reads the rows of one file one at a time, each checked as czytajCsv()
// checks it, so that a file of any length takes the memory of one row.
class CzytnikCsv {
 public:
  // Reads the header. Throws BladWejscia naming the file when it is not one
  // of this program's.
  CzytnikCsv(std::istream& wejscie, std::string nazwa);

  // The next row (its `plik` left as it is), or false at the end of the
  // file. Throws BladWejscia naming the file, line and column of the first
  // thing that is not a row of this program.
  bool nastepny(WierszCsv& wiersz);

  const std::string& nazwa() const { return plik; }

 private:
  std::streambuf& bufor;
  std::string plik;
  std::string linia{};
  std::uint64_t numerLinii = 1;
  bool dzien = false;     // whether the rows have the day's columns
  bool zNazwa = false;    // whether they lead with the point's name
  bool zKosztem = false;  // and then with its cost
};

// Appends the rows of one file. Throws BladWejscia naming the file, line
// and column of the first thing that is not a row of this program: a bad
// header, a line too long, a wrong number of columns, a figure no run can
// give, a last line cut short. Stops early, with the rows read so far, once
// *stop is set.
void czytajCsv(std::istream& wejscie, const std::string& nazwa,
               WczytaneCsv& wczytane, const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_CZYTNIK_CSV_H_
