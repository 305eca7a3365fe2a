#include "wyniki.h"

namespace lotnisko {

std::vector<double> Wyniki::kolumna(std::size_t punkt,
                                    std::size_t miara) const {
  std::vector<double> x(numery.size());
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = wiersz(punkt, i)[miara];
  return x;
}

void zapiszWiersz(const WynikPrzebiegu& wynik, std::span<double> wiersz) {
  std::span<const Miara> m = miary();
  for (std::size_t i = 0; i < m.size(); ++i) wiersz[i] = m[i].wartosc(wynik);
}

}  // namespace lotnisko
