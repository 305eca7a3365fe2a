#ifndef LOTNISKO_ZAMKNIECIA_PASOW_H_
#define LOTNISKO_ZAMKNIECIA_PASOW_H_

#include <lotnisko/parametry.h>

#include <vector>

namespace lotnisko {

// How many runways are closed at a time of the day: the one rule of works
// that both engines ask at the start of every tick. Each engine owns its
// instance; it keeps the closures of the run's set-up.
class ZamknieciaPasow {
 public:
  void zacznij(const Parametry& p) { zamkniecia = p.zamkniecia; }

  bool sa() const { return !zamkniecia.empty(); }
  // Closed at the clock time `czas`; 0 at once for a day without works.
  int pasow(float czas) const {
    return zamkniecia.empty() ? 0 : zamknieteW(czas);
  }

 private:
  int zamknieteW(float czas) const;

  std::vector<Zamkniecie> zamkniecia;
};

}  // namespace lotnisko

#endif  // LOTNISKO_ZAMKNIECIA_PASOW_H_
