#ifndef LOTNISKO_ZAMKNIECIA_PASOW_H_
#define LOTNISKO_ZAMKNIECIA_PASOW_H_

#include <lotnisko/parametry.h>

#include <vector>

namespace lotnisko {

// How many runways and gates are closed at a time of the day: the one rule
// of works that both engines ask at the start of every tick. Each engine
// owns its instance; it keeps the closures of the run's set-up.
class ZamknieciaPasow {
 public:
  struct Zamkniete {
    int pasow = 0;
    int bram = 0;
  };

  void zacznij(const Parametry& p) { zamkniecia = p.zamkniecia; }

  bool sa() const { return !zamkniecia.empty(); }
  // Closed at the clock time `czas`; none at once for a day without works.
  Zamkniete w(float czas) const {
    return zamkniecia.empty() ? Zamkniete{} : zamknieteW(czas);
  }
  // The first time after `czas` at which a closure begins or ends: until
  // then w() stays as it is at `czas`; never for a day without works.
  double zmianaPo(float czas) const;

 private:
  Zamkniete zamknieteW(float czas) const;

  std::vector<Zamkniecie> zamkniecia;
};

}  // namespace lotnisko

#endif  // LOTNISKO_ZAMKNIECIA_PASOW_H_
