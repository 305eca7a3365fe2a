#include "swiat/zamkniecia_pasow.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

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

double ZamknieciaPasow::zmianaPo(float czas) const {
  double t = czas;
  double zmiana = std::numeric_limits<double>::infinity();
  for (const Zamkniecie& x : zamkniecia)
    for (double granica :
         {static_cast<double>(x.od), static_cast<double>(x.koniec)})
      if (granica > t) zmiana = std::min(zmiana, granica);
  return zmiana;
}

}  // namespace lotnisko
