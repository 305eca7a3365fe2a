#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_CEL_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_CEL_H_

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace lotnisko {

// What a person asks of a figure: "katastrofy<0.1" holds when the expected
// value of katastrofy over the runs of a point is below 0.1. A point is
// judged by the one-sided confidence bound of that expectation, never by
// its sample mean alone.
enum class Warunek { Mniejsze, NieWieksze, Wieksze, NieMniejsze };

struct Cel {
  std::string miara;
  Warunek warunek = Warunek::Mniejsze;
  double prog = 0.0;
  // A share of runs (every value 0 or 1), bounded exactly by the binomial
  // distribution; any other figure by Student's t.
  bool udzial = false;
};

// A figure a target may name, and whether it is a share of runs.
struct MiaraCelu {
  std::string_view klucz;
  bool udzial = false;
};

// Reads "MIARA<PROG" (or <=, >, >=; spaces around the parts allowed) with
// MIARA one of `miary`. Throws BladWejscia with the reason when the text
// is malformed or names no known figure.
Cel czytajCel(std::string_view tekst, std::span<const MiaraCelu> miary);

// The condition as written in a target: "<", "<=", ">", ">=".
std::string_view tekstWarunku(Warunek w);

enum class Werdykt { Spelnia, NieSpelnia, Nierozstrzygniety };

// What the runs of a point tell of one figure: the runs with a value, the
// mean and the sample standard deviation (n - 1), and for a share the
// runs with value 1.
struct Proba {
  std::size_t n = 0;
  double srednia = std::numeric_limits<double>::quiet_NaN();
  double odchylenie = std::numeric_limits<double>::quiet_NaN();
  std::size_t sukcesy = 0;
};

// The verdict on one target at one point and the one-sided bound it rests
// on: the bound that clears the threshold when decided, else the bound on
// the side the target asks for (the upper one for < and <=). NaN when the
// sample defines no bound: a share of no runs; any other figure with
// fewer than two values or with every value equal, since t cannot bound
// the mean of a sample with no spread.
struct Decyzja {
  Werdykt werdykt = Werdykt::Nierozstrzygniety;
  double granica = std::numeric_limits<double>::quiet_NaN();
};

// Decides `cel` from `proba` with one-sided bounds at level 1 - `blad`
// (`blad` in (0, 0.5)). Whatever the true value, only one of the two wrong
// verdicts is possible, so the verdict is wrong with probability at most
// `blad`.
Decyzja zdecyduj(const Cel& cel, const Proba& proba, double blad);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_CEL_H_
