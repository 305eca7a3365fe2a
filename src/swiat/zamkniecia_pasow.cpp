#include "swiat/zamkniecia_pasow.h"

#include <algorithm>

namespace lotnisko {

ZamknieciaPasow::Zamkniete ZamknieciaPasow::zamknieteW(float czas) const {
  constexpr int DUZO = 1'000'000'000;  // more than any airport has
  double t = czas;
  Zamkniete z;
  for (const Zamkniecie& x : zamkniecia)
    if (x.od <= t && t < x.koniec) {
      z.pasow = std::min(z.pasow + x.pasy, DUZO);
      z.bram = std::min(z.bram + x.bramy, DUZO);
    }
  return z;
}

}  // namespace lotnisko
