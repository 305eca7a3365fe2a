#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_CELE_PUNKTOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_CELE_PUNKTOW_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/cele/harmonogram.h"
#include "badania/cele/procedura_celow.h"
#include "badania/cele/wynik_celow.h"
#include "plan/plan_czynnikowy.h"
#include "wyniki/odbiorca.h"

namespace lotnisko {

// The targets of an experiment as its rows come: each row of a point still
// undecided goes to the procedure, and only such rows go on, so rows read
// back from files in run order give the summaries, verdicts and run counts
// of the runs made in batches. Owns the procedure.
class CelePunktow {
 public:
  // `cele` not empty, every one naming a figure of miary().
  CelePunktow(std::vector<Cel> cele, std::size_t punkty,
              Harmonogram harmonogram, double ufnosc);

  const ProceduraCelow& procedura() const { return decyzje; }

  // Feeds every row to the procedure and hands to `dalej` those it took;
  // valid while this object lives, where it is.
  Odbiorca przepusc(Odbiorca dalej);

  // Every point's verdict and the answer over the design `plan`.
  WynikCelow wynik(const PlanCzynnikowy& plan) const;

 private:
  bool wez(std::size_t punkt, std::span<const double> wiersz);

  ProceduraCelow decyzje;
  std::vector<std::size_t> indeksy;  // each target's figure in miary()
  // What one run number's rows leave for `dalej`, kept between run numbers
  // so that a long experiment does not make them anew for each.
  std::vector<std::size_t> wziete;
  std::vector<double> ich, wartosciCelow;
  std::vector<std::string_view> ichCsv;
};

// Every point's verdict from the procedure `p` and the answer over the
// design `plan`.
WynikCelow wynikCelow(const ProceduraCelow& p, const PlanCzynnikowy& plan);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_CELE_PUNKTOW_H_
