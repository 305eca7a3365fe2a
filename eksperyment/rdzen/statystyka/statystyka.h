#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_STATYSTYKA_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_STATYSTYKA_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lotnisko {

// The summary of one figure over the runs of one point. What a sample
// cannot tell is NaN: the spread and the interval of one run, everything
// of none.
struct Statystyka {
  std::size_t n = 0;
  double srednia = 0.0;
  double odchylenie = 0.0;  // sample standard deviation (n - 1)
  double dolna = 0.0;       // confidence interval of the mean
  double gorna = 0.0;
  double min = 0.0;
  double max = 0.0;
  std::vector<double> kwantyle{};  // at the levels the report asks for
  // The interval of each percentile, from the ranks of the runs; a side is
  // NaN where the runs cannot bound it, both where the figure has none.
  std::vector<std::array<double, 2>> kwantylePrzedzialy{};
  // The first runs, by number, with the lowest and the highest value, so
  // that a person can replay them; none when the runs' numbers are unknown.
  std::optional<std::uint32_t> przebiegMin{};
  std::optional<std::uint32_t> przebiegMax{};
};

// The two-sided quantile of Student's t with `stopnie` degrees of freedom
// at level `poziom`: the t with P(|T| <= t) = poziom.
double kwantylT(double stopnie, double poziom);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_STATYSTYKA_H_
