#include "wspolne/wersja.h"

// Written by CMake when the build is configured.
#include "wersja_kompilacji.h"

namespace lotnisko {

std::string_view numerWersji() { return LOTNISKO_NUMER_WERSJI; }

std::string_view commitWersji() { return LOTNISKO_COMMIT; }

std::string_view rodzajKompilacji() { return LOTNISKO_RODZAJ_KOMPILACJI; }

std::string wersja() {
  std::string w(numerWersji());
  if (!commitWersji().empty()) w += " (" + std::string(commitWersji()) + ")";
  return w;
}

}  // namespace lotnisko
