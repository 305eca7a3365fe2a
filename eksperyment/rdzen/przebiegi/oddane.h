#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_ODDANE_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_ODDANE_H_

#include <cstdint>

namespace lotnisko {

// The run numbers a source of rows has handed on so far, in their order:
// how many, the first and the last. After an interrupt they say what can be
// kept.
struct Oddane {
  std::uint64_t ile = 0;
  std::uint32_t pierwszy = 0;
  std::uint32_t ostatni = 0;

  void dodaj(std::uint32_t numer) {
    if (ile++ == 0) pierwszy = numer;
    ostatni = numer;
  }
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_ODDANE_H_
