#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_ODPOWIEDZ_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_ODPOWIEDZ_H_

#include <optional>
#include <span>
#include <vector>

#include "badania/cele/cel.h"

namespace lotnisko {

// The answer for one combination of the values of every factor but the
// first: the smallest value of the first factor whose point meets every
// target, if any, and the values below it (every value when none meets)
// whose points stayed undecided, smallest first: while there are such,
// a smaller value might still meet.
struct Odpowiedz {
  std::vector<double> czynniki;
  std::optional<double> najmniejsza;
  std::vector<double> nierozstrzygniete;
};

// The answers from the verdicts of the points, `punkty` giving each
// point's factor values, the first factor first. Every point is read on
// its own: meeting at one value says nothing of a larger one, since more
// gates can bring more crashes. Combinations come in the order they first
// appear among the points; none without factors.
std::vector<Odpowiedz> odpowiedz(std::span<const std::vector<double>> punkty,
                                 std::span<const Werdykt> werdykty);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_ODPOWIEDZ_H_
