#ifndef LOTNISKO_EKSPERYMENT_PLIKI_STRUMIEN_CZESCI_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_STRUMIEN_CZESCI_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wyniki/odbiorca.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The slices of one experiment merged without holding their rows: each
// file is read once on a thread of its own to check it (its digest, every
// row) and to learn what it holds, and once more, in order of run numbers,
// to hand its rows on: then only the figures are read, the rest being as
// checked, for the digest, taken again, shows the file unchanged. Files as this
// program writes them (whole runs od..do, each with every point in order)
// stream; any other set of files is left to polaczWiersze(), which holds every
// row and names what is wrong. Owns the file names and what was learnt of each.
class StrumienCzesci {
 public:
  // Checks the files, on threads, as reading them whole does (each against
  // its digest, unless bezSumyKontrolnej lets one lack it, and a few of its
  // rows run again), and prints the warnings of those without a digest.
  // None, with nothing printed, when they are not slices that stream, a
  // bad digest or a bad row too: reading them whole then says what is
  // wrong. Throws BladWejscia naming the file when they are the slices of
  // a --slurm folder (czesc-1.csv .. czesc-N.csv beside its task script)
  // and czesc-I.csv holds runs other than slice I/N's.
  static std::optional<StrumienCzesci> przejrzyj(
      const std::vector<std::string>& pliki, bool bezSumyKontrolnej);

  // The design, the set-up of each point, the base and the number of runs;
  // no rows (`numery` and `dane` empty).
  const Wyniki& eksperyment() const { return wyniki; }

  // Hands every run on, by run number, with the rows of all its points.
  // Throws BladWejscia when a file changed since it was checked.
  void oddaj(const Odbiorca& odbiorca) const;

  // One file, as checked: whole runs od..do of `punkty` points each.
  struct Opis {
    std::string nazwa;
    std::uint32_t od = 0, po = 0;                 // runs od .. po - 1
    std::vector<std::vector<double>> ustawienia;  // of each point
    std::vector<std::vector<std::string>> dni;    // its day's texts
    std::vector<std::string> nazwy;               // its name, or ""
    std::vector<std::optional<double>> koszty;    // its cost, if any
    std::string uwaga;  // the warning of a file without a digest
    std::string skrot;  // its sha256 digest when it was checked
  };

 private:
  std::vector<Opis> pliki;  // in order of their runs
  Wyniki wyniki;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_STRUMIEN_CZESCI_H_
