#ifndef LOTNISKO_TESTS_EKSPERYMENT_WYSTAPIENIA_H_
#define LOTNISKO_TESTS_EKSPERYMENT_WYSTAPIENIA_H_

#include <cstddef>
#include <string>

namespace lotnisko {

// How many times `czego` stands in `tekst`, overlaps counted: the tests
// count lines of a plot script or of a table with it.
inline std::size_t ile(const std::string& tekst, const std::string& czego) {
  std::size_t n = 0;
  for (std::size_t i = tekst.find(czego); i != std::string::npos;
       i = tekst.find(czego, i + 1))
    ++n;
  return n;
}

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_EKSPERYMENT_WYSTAPIENIA_H_
