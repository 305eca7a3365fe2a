#ifndef LOTNISKO_TESTS_EKSPERYMENT_W_JEZYKU_H_
#define LOTNISKO_TESTS_EKSPERYMENT_W_JEZYKU_H_

// lotnisko-eksperyment started with only the given variables of a user's
// shell, so that its language is the one those variables choose.
#include <string>
#include <vector>

#include "wspolne/proces.h"

namespace lotnisko {

inline const std::vector<std::string> ANGIELSKI = {"LANG=C"};
inline const std::vector<std::string> POLSKI = {"LANG=pl_PL.UTF-8"};

inline WynikProcesu uruchomWJezyku(const std::vector<std::string>& srodowisko,
                                   const std::vector<std::string>& opcje) {
  std::vector<std::string> a = {"env", "-i", "PATH=/usr/bin:/bin"};
  a.insert(a.end(), srodowisko.begin(), srodowisko.end());
  a.push_back(PROGRAM_EKSPERYMENT);
  a.insert(a.end(), opcje.begin(), opcje.end());
  return uruchomProces(a, "");
}

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_EKSPERYMENT_W_JEZYKU_H_
