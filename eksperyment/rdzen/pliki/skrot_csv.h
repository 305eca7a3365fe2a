#ifndef LOTNISKO_EKSPERYMENT_PLIKI_SKROT_CSV_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_SKROT_CSV_H_

#include <string>

namespace lotnisko {

// Checks a CSV file against the digest this program wrote beside it,
// PLIK.sha256, before its rows are read: an edited figure, a cut or a
// swapped file is refused (BladWejscia naming both files), and so is a file
// whose digest names another file (rows copied with their digest). False when
// the file has no digest (made by hand or by an older version): it is read,
// with the warning bezSkrotu() gives once it is.
bool sprawdzSkrot(const std::string& sciezka);

// The one-line warning of a file read without a digest.
std::string bezSkrotu(const std::string& sciezka);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_SKROT_CSV_H_
