#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_ZESTAWIENIE_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_ZESTAWIENIE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "statystyka/akumulator.h"
#include "statystyka/iloraz.h"
#include "statystyka/rozklad.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The summaries of an experiment, built as its runs come, in the order of
// their numbers: running sums for each point and figure, the values kept
// for percentiles, the runs with at least one crash, and the paired
// differences against each point's baseline, which need no run kept since
// run n of every point comes at once. The same runs in the same order give
// the same bits, whatever the threads.
class Zestawienie {
 public:
  // One baseline for every point, or none.
  Zestawienie(std::size_t punkty, std::optional<std::size_t> bazowy);
  // The baseline of each point (odniesienia[i] == i: point i is one); empty
  // without baselines.
  Zestawienie(std::size_t punkty, std::vector<std::size_t> odniesienia);

  // The figures of one run number at the points `punkty` (ascending), one
  // row of miary().size() for each, in `wiersze`.
  void dodaj(std::uint32_t numer, std::span<const std::size_t> punkty,
             std::span<const double> wiersze);

  std::size_t punkty() const { return wszystkie.size(); }
  // The one baseline of every point, if there is one.
  std::optional<std::size_t> bazowy() const;
  const std::vector<std::size_t>& odniesienia() const { return partnerzy; }
  std::size_t przebiegi(std::size_t punkt) const {
    return wszystkie[punkt].przebiegi;
  }
  const Akumulator& akumulator(std::size_t punkt, std::size_t miara) const {
    return wszystkie[punkt].miary[miara];
  }
  Rozklad& rozklad(std::size_t punkt, std::size_t miara) {
    return wszystkie[punkt].rozklady[miara];
  }

  // The summary of one point; `jednostronnie`: each bound of an interval
  // one-sided at `ufnosc`.
  PodsumowaniePunktu podsumowanie(std::size_t punkt, double ufnosc,
                                  std::span<const double> kwantyle,
                                  bool jednostronnie = false);

  // The share of the runs of one point with figure `miara` at or above
  // `prog`, as a 0/1 figure with its exact interval.
  Statystyka udzial(std::size_t punkt, std::size_t miara, double prog,
                    double ufnosc, std::span<const double> kwantyle,
                    bool jednostronnie = false);

  // An upper bound on the memory of the summaries of `punkty` points of
  // `przebiegi` runs each.
  static std::uint64_t najwiecejBajtow(std::uint64_t punkty,
                                       std::uint64_t przebiegi);

 private:
  // The runs with the lowest and the highest value of one figure so far.
  struct Skrajne {
    double min = 0.0, max = 0.0;
    std::optional<std::uint32_t> numerMin, numerMax;
    void dodaj(std::uint32_t numer, double x);
  };

  struct Punkt {
    std::size_t przebiegi = 0;
    std::size_t nieukonczone = 0;
    std::size_t zKatastrofa = 0;
    Iloraz czekanie;  // holding minutes over arrivals
    std::vector<Akumulator> miary, roznice, bazowe;
    std::vector<Rozklad> rozklady;
    std::vector<Skrajne> skrajne;
  };

  static Statystyka statystykaMiary(Punkt& p, std::size_t k, double ufnosc,
                                    std::span<const double> kwantyle,
                                    bool jednostronnie);
  void dodajRoznice(Punkt& p, std::span<const double> wiersz,
                    std::span<const double> bazowy);

  std::vector<Punkt> wszystkie;
  std::vector<std::size_t> partnerzy;
};

// The summary stage of an experiment, once every row is in `z`: every
// point summarised as `u` asks, with whether it got to the precision asked
// for (`dokladne`, empty when the number of runs was given), and with one
// point the histogram of the figure plotted. Throws Przerwanie once an
// interrupt has come.
Podsumowanie podsumuj(Zestawienie& z, const UstawieniaPodsumowania& u,
                      const std::vector<bool>& dokladne);

// The summaries of runs read back from files (or made in a test).
Podsumowanie podsumuj(const Wyniki& wyniki, double ufnosc = 0.95,
                      const std::vector<double>& kwantyle = {},
                      std::optional<std::size_t> bazowy = {});

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_ZESTAWIENIE_H_
