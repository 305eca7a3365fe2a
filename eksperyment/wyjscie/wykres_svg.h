#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRES_SVG_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRES_SVG_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "statystyka/histogram.h"

namespace lotnisko {

// Charts drawn as inline SVG for the experiment's page, with no program
// outside: lines of means with their bands over one axis, the legend beside
// the plot so that it never covers a line, colours and then dashes so that
// more than eight lines stay apart, and a log scale when the means span
// decades. Each series is one <g class="seria">. Plain values in, text out.

// One line: a mean per x (NaN: none there) and its band, if any.
struct SeriaSvg {
  std::string nazwa;
  std::vector<double> srednie;
  std::vector<double> dolne{};  // empty: no band
  std::vector<double> gorne{};
};

// A horizontal line across the plot, named in the legend (a target).
struct ProgSvg {
  std::string nazwa;
  double y = 0.0;
};

// One point circled and named in the legend (the chosen best).
struct ZnacznikSvg {
  std::size_t seria = 0;
  std::size_t x = 0;
  std::string nazwa;
};

struct WykresSvg {
  std::string tytul;
  std::string opisX;  // the axis titles, with their units
  std::string opisY;
  std::vector<double> x;  // in any order: lines join them left to right
  std::vector<SeriaSvg> serie;
  bool odZera = false;  // a count: a linear axis starts at 0
  bool zero = false;    // y = 0 marked (differences)
  std::vector<ProgSvg> progi{};
  std::optional<ZnacznikSvg> znacznik{};
};

// Whether the y axis is logarithmic: the positive means span more than two
// decades. Means at or below 0 then sit on the axis's floor.
bool skalaLogarytmiczna(const WykresSvg& wykres);

std::string wykresSvg(const WykresSvg& wykres);

// The bars of a histogram of one figure over the runs, counts from 0.
std::string histogramSvg(const std::string& tytul, const std::string& opisX,
                         const std::vector<Koszyk>& koszyki);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRES_SVG_H_
