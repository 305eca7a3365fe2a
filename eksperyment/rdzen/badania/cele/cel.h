#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_CEL_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_CEL_H_

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "statystyka/granica_skosna.h"

namespace lotnisko {

// What a person asks of a figure: "katastrofy<0.1" holds when the expected
// value of katastrofy over the runs of a point is below 0.1. A point is
// judged by the one-sided confidence bound of that expectation, never by
// its sample mean alone. "udzial(katastrofy>=10)<0.01" asks the same of
// the share of runs with at least 10 crashes, and "udzial_z_katastrofa"
// is the share of runs with at least one.
enum class Warunek { Mniejsze, NieWieksze, Wieksze, NieMniejsze };

struct Cel {
  std::string miara;  // as the target names it, in tables and JSON
  Warunek warunek = Warunek::Mniejsze;
  double prog = 0.0;
  // A share of runs (every value 0 or 1), bounded exactly by the binomial
  // distribution; the mean of any other figure by Hall's skewness-
  // corrected bound, which needs NAJMNIEJ_DO_GRANICY_SKOSNEJ runs.
  bool udzial = false;
  // The figure read from each run, when not `miara`; for a share of runs
  // with that figure at or above `od` (above, when `powyzej`).
  std::string zrodlo{};
  double od = std::numeric_limits<double>::quiet_NaN();
  bool powyzej = false;
};

// The figure of a run a target reads.
std::string_view zrodloCelu(const Cel& cel);

// What one run gives the target from its figure x: x itself, or for a
// share of runs at or above a value 1 or 0 (NaN stays NaN).
double wartoscCelu(const Cel& cel, double x);

// Whether the target bounds a mean by Hall's bound, which needs a first
// batch of NAJMNIEJ_DO_GRANICY_SKOSNEJ runs.
bool naSrednia(const Cel& cel);

// A figure a target may name, and whether it is a share of runs.
struct MiaraCelu {
  std::string_view klucz;
  bool udzial = false;
};

// Reads "MIARA<PROG" (or <=, >, >=; spaces around the parts allowed) with
// MIARA one of `miary`, "udzial_z_katastrofa<PROG" or
// "udzial(MIARA>=K)<PROG" (or MIARA>K). Throws BladWejscia with the reason
// when the text is malformed or names no known figure.
Cel czytajCel(std::string_view tekst, std::span<const MiaraCelu> miary);

// The condition as written in a target: "<", "<=", ">", ">=".
std::string_view tekstWarunku(Warunek w);

enum class Werdykt { Spelnia, NieSpelnia, Nierozstrzygniety };

// What the runs of a point tell of one figure: the runs with a value and
// their moments, and for a share the runs with value 1.
struct Proba {
  MomentyProbki momenty{};
  std::size_t sukcesy = 0;
};

// The verdict on one target at one point and the one-sided bound it rests
// on: the bound that clears the threshold when decided, else the bound on
// the side the target asks for (the upper one for < and <=). NaN when the
// sample defines no bound: a share of no runs; the mean of any other
// figure below NAJMNIEJ_DO_GRANICY_SKOSNEJ runs, with fewer than
// NAJMNIEJ_NIEZEROWYCH runs not 0 or with every value equal (1000 runs
// without a crash do not tell how rare, or how large, crashes are).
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
