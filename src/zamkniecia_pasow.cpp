/*
 * Adds up, over the closures in force at the given time, the count that the caller picks by member
 * pointer.
 */
#include "zamkniecia_pasow.h"

#include <algorithm>

namespace lotnisko {

int ZamknieciaPasow::zamknieteW(float czas, int Zamkniecie::*ile) const {
  constexpr int DUZO = 1'000'000'000;  // more than any airport has
  double t = czas;
  int zamkniete = 0;
  // Half-open: a closure from 60 to 90 counts at 60 and no longer at 90.
  for (const Zamkniecie& z : zamkniecia)
    if (z.od <= t && t < z.koniec)
      zamkniete = std::min(zamkniete + z.*ile, DUZO);
  return zamkniete;
}

}  // namespace lotnisko
