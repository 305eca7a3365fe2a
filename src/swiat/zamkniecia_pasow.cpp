#include "swiat/zamkniecia_pasow.h"

#include <algorithm>

namespace lotnisko {

int ZamknieciaPasow::zamknieteW(float czas) const {
  constexpr int DUZO = 1'000'000'000;  // more than any airport has
  double t = czas;
  int pasow = 0;
  for (const Zamkniecie& z : zamkniecia)
    if (z.od <= t && t < z.koniec) pasow = std::min(pasow + z.pasy, DUZO);
  return pasow;
}

}  // namespace lotnisko
