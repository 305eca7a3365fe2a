#ifndef LOTNISKO_EKSPERYMENT_PLIKI_SKROT_CSV_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_SKROT_CSV_H_

#include <cstdint>
#include <string>

namespace lotnisko {

// What a CSV file says of itself before its rows are read: its own sha256
// digest and its number of lines (both empty when it cannot be read; its
// reader then says why), and whether the digest written beside it matched.
struct OdciskPliku {
  std::string skrot;
  std::uint64_t linii = 0;
  bool zeSkrotem = false;
};

// Checks a CSV file against the digest this program wrote beside it,
// PLIK.sha256, before its rows are read: an edited figure, a cut or a
// swapped file is refused (BladWejscia naming both files), and so is a file
// whose digest names another file (rows copied with their digest). A file
// without a digest (made by hand, by an older version, or a digest
// removed) is refused too, unless `bezSumyKontrolnej` (--bez-sumy-kontrolnej):
// then it is read, with the warning bezSkrotu() gives once it is.
OdciskPliku sprawdzSkrot(const std::string& sciezka, bool bezSumyKontrolnej);

// The one-line warning of a file read without a digest.
std::string bezSkrotu(const std::string& sciezka);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_SKROT_CSV_H_
