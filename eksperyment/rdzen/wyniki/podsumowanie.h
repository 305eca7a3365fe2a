#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_PODSUMOWANIE_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_PODSUMOWANIE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "miary/pokazane_miary.h"
#include "statystyka/histogram.h"
#include "statystyka/statystyka.h"
#include "wyniki/sekcje.h"

namespace lotnisko {

// The summary of one point: every figure over its runs, and how many runs
// stopped at the time limit before their take-offs.
struct PodsumowaniePunktu {
  std::size_t przebiegi = 0;
  std::size_t nieukonczone = 0;
  std::vector<Statystyka> miary;  // in the order of miary()
  // Against the point's baseline, per figure: the paired differences (run
  // n here minus run n of the baseline) and the relative change, their
  // mean over the baseline's mean of the same runs. Empty at a baseline and
  // without one.
  std::vector<Statystyka> roznice{};
  std::vector<double> zmiany{};
  // Whether the runs reached the precision asked for; none when the
  // number of runs was given.
  std::optional<bool> dokladny{};
  // The point the differences are against; none at a baseline and without.
  std::optional<std::size_t> odniesienie{};
  // The runs with at least one crash, and their share with its exact
  // interval (a figure of the summaries, not a column of the runs).
  std::size_t zKatastrofa = 0;
  Statystyka udzialZKatastrofa{};
  // The holding minutes of all runs over their arrivals, with the ratio's
  // interval; no spread, range or percentiles of its own.
  Statystyka czekanieNaPrzylot{};
  // The share of runs at or above each value asked for, in the order of
  // PokazaneMiary::progi, with its exact interval.
  std::vector<Statystyka> udzialy{};
  // With crashes in no run or in every run: the share's one-sided exact
  // bound (granicaStalegoUdzialu).
  double granicaStalegoUdzialu = 0.0;
};

// What a summary is asked for: the level of every interval, the levels of
// the percentiles, the baseline point, if any, the figure plotted (in the
// order of miary()), whether each bound is one-sided at the level, and the
// figures the table and the report show, and the threads that put the
// values of the percentiles in place.
struct UstawieniaPodsumowania {
  double ufnosc = 0.95;
  std::vector<double> kwantyle{};
  std::optional<std::size_t> bazowy{};
  std::size_t miara = 0;
  bool jednostronnie = false;
  PokazaneMiary pokazane{};
  unsigned watki = 1;
};

// What the table, the report and the plot show of an experiment.
struct Podsumowanie {
  double ufnosc = 0.95;            // the level of every interval
  std::vector<double> kwantyle{};  // the levels of the percentiles
  std::optional<std::size_t> bazowy{};
  std::size_t miara = 0;  // the --miara figure, in the order of miary()
  std::vector<PodsumowaniePunktu> punkty{};
  // The figure plotted, over the runs, when there is one point.
  std::vector<Koszyk> histogram{};
  // What the study hands the outputs, beside the points' summaries.
  Sekcje sekcje{};
  // Each bound one-sided at the level, instead of a two-sided interval.
  bool jednostronnie = false;
  PokazaneMiary pokazane{};  // the figures the table and the report show
  // The baselines as written, when each point has its own (bazowy none).
  std::string wzgledem{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_PODSUMOWANIE_H_
