#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_PROCEDURA_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_PROCEDURA_CELOW_H_

#include <cstddef>
#include <span>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/cele/harmonogram.h"
#include "statystyka/akumulator.h"

namespace lotnisko {

// One target at one point, as the look that settled it saw it (the last
// look while it is undecided): the verdict and its bound, the mean and the
// runs with a value.
struct StanCelu {
  Decyzja decyzja{};
  double srednia = std::numeric_limits<double>::quiet_NaN();
  std::size_t n = 0;
};

// Decides, point by point, whether the expectations of the targets'
// figures meet every target, with runs added only where they are needed.
// Each point is looked at after the batch ends of `Harmonogram`; a target
// decided at a look stays decided. A point fails as soon as one target
// fails, meets when every target meets, and otherwise goes on to the next
// look, up to the last, after which it stays undecided.
//
// The confidence applies to the whole answer. By Bonferroni's inequality
// P(any of m events) <= the sum of their probabilities, whatever their
// dependence (points share run numbers, looks share runs). Every wrong
// verdict of a point needs a wrong verdict of one of its targets at one of
// its looks, and there are points x targets x looks of those, each wrong
// with probability at most bladDecyzji(): so every verdict, and the
// smallest meeting value made of them, are right together with
// probability at least `ufnosc`.
//
// The procedure neither runs nor reads anything: a runner asks each point
// how many runs it needs, makes them by run number and hands their values
// back in run order; rows read back from files, handed in the same order,
// give the same verdicts and counts.
class ProceduraCelow {
 public:
  // `cele` not empty, `punkty` at least 1, `ufnosc` in (0, 1).
  ProceduraCelow(std::vector<Cel> cele, std::size_t punkty,
                 Harmonogram harmonogram, double ufnosc);

  // The error allowed for each decision: (1 - ufnosc) / (points x targets
  // x looks).
  double bladDecyzji() const { return blad; }
  const std::vector<Cel>& cele() const { return celePunktu; }
  std::size_t liczbaPunktow() const { return punkty.size(); }

  // The runs point `punkt` must have before its next look; the runs it has
  // when it is done.
  std::size_t potrzebne(std::size_t punkt) const;
  bool gotowy(std::size_t punkt) const;
  // Whether every point is done.
  bool gotowa() const;

  // The next run of `punkt`: the value of each target's figure (its
  // zrodloCelu), in the order of the targets (NaN when the run has none). A row
  // for a point that is done is not taken: returns false.
  bool dodaj(std::size_t punkt, std::span<const double> wartosci);

  std::size_t przebiegi(std::size_t punkt) const;
  Werdykt werdykt(std::size_t punkt) const;
  std::vector<Werdykt> werdykty() const;
  const StanCelu& stan(std::size_t punkt, std::size_t cel) const;

 private:
  struct Suma {
    Akumulator akumulator{};
    std::size_t sukcesy = 0;
    StanCelu stan{};
  };
  struct Punkt {
    std::size_t przebiegi = 0;
    std::size_t spojrzenie = 0;  // the count of runs of the next look
    Werdykt werdykt = Werdykt::Nierozstrzygniety;
    std::vector<Suma> cele;
  };

  void spojrz(Punkt& p);
  Werdykt werdyktPunktu(const Punkt& p) const;

  std::vector<Cel> celePunktu;
  Harmonogram harmonogram;
  double blad;
  std::vector<Punkt> punkty;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_PROCEDURA_CELOW_H_
