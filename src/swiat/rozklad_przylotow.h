#ifndef LOTNISKO_ROZKLAD_PRZYLOTOW_H_
#define LOTNISKO_ROZKLAD_PRZYLOTOW_H_

#include <lotnisko/parametry.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace lotnisko {

// The arrivals of a schedule: the one rule both engines call, so that they
// cannot time the flights differently. Each flight's delay is a normal draw
// of a generator of its own, seeded once a run (`ziarno`), flight by flight
// in the schedule's order; the flights then come by their delayed times, a
// tie in the schedule's order. Each engine owns its instance; it keeps the
// times of the run in progress.
class RozkladPrzylotow {
 public:
  struct Przylot {
    float czas;
    int paliwo;  // -1: drawn
    int lot;     // its place in the schedule
  };

  void zacznij(const Parametry& p, std::int32_t ziarno);

  bool jest() const { return zRozkladem; }
  // The time of the next flight; after the last, never.
  float nastepny() const {
    return kolejny < przyloty.size() ? przyloty[kolejny].czas
                                     : std::numeric_limits<float>::infinity();
  }
  // The next flight, which then has arrived.
  const Przylot& wez() { return przyloty[kolejny++]; }

 private:
  bool zRozkladem = false;
  std::vector<Przylot> przyloty;  // by time
  std::size_t kolejny = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_ROZKLAD_PRZYLOTOW_H_
