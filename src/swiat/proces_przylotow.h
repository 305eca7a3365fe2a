#ifndef LOTNISKO_PROCES_PRZYLOTOW_H_
#define LOTNISKO_PROCES_PRZYLOTOW_H_

#include <lotnisko/crand.h>
#include <lotnisko/parametry.h>

#include <vector>

namespace lotnisko {

// When the next aircraft arrives: the one rule of arrivals that both
// engines call, so that they cannot draw them differently. Arrivals are a
// Poisson stream whose rate may change by period of the day; the next one
// comes where the rate integrated from the draw's start reaches -ln u, for
// one uniform u of the airport's generator. With one rate that is the
// airport's own draw, bit for bit. Each engine owns its instance and the
// generator; the process keeps only the rates of the run's set-up.
class ProcesPrzylotow {
 public:
  void zacznij(const Parametry& p);

  // The next arrival drawn from the exact time of the one before, always
  // later than it: where the clock's float cannot tell them apart, by its
  // least step, so that a tick's arrivals come to an end.
  float poPrzylocie(float poprzedni, double u) const;

  // The time of the next arrival, drawn with u from the time `od`.
  float nastepny(float od, double u) const {
    if (okresy.empty())
      return od + static_cast<float>(Crand::poPrzerwieZ(u, naMinute));
    return poOkresach(od, u);
  }

 private:
  // From minute `od` on, `naMinute` arrivals a minute.
  struct Okres {
    double od;
    double naMinute;
  };
  float poOkresach(float od, double u) const;

  double naMinute = 0.0;
  std::vector<Okres> okresy;  // after the base rate, by time; may be empty
};

}  // namespace lotnisko

#endif  // LOTNISKO_PROCES_PRZYLOTOW_H_
