#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_SREDNIE_OKRESOW_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_SREDNIE_OKRESOW_H_

#include <cstddef>
#include <span>
#include <vector>

#include "statystyka/akumulator.h"

namespace lotnisko {

// The mean of each of a few figures in each period of a day, over runs,
// with the half-width of its confidence interval. A run adds the periods
// it reached; a period counts only the runs that reached it. Owns its
// running sums, one Akumulator a figure and period.
class SrednieOkresow {
 public:
  explicit SrednieOkresow(std::size_t ile) : figur(ile) {}

  // The figures of one run in period `okres`, one value for each figure.
  void dodaj(std::size_t okres, std::span<const double> wartosci);

  std::size_t okresow() const { return komorki.size() / figur; }
  // Runs that reached period `okres`.
  std::size_t n(std::size_t okres) const;
  double srednia(std::size_t okres, std::size_t figura) const;
  // NaN below two runs.
  double polowaPrzedzialu(std::size_t okres, std::size_t figura,
                          double poziom) const;

 private:
  const Akumulator& komorka(std::size_t okres, std::size_t figura) const;

  std::size_t figur;
  std::vector<Akumulator> komorki;  // period by period, figure by figure
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_SREDNIE_OKRESOW_H_
