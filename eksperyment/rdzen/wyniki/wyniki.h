#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_WYNIKI_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_WYNIKI_H_

#include <lotnisko/parametry.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "miary/miary.h"
#include "plan/plan_czynnikowy.h"
#include "wyniki/odbiorca.h"

namespace lotnisko {

// An experiment: its design, the set-up of each point, its base and number
// of runs, and the figures of the runs read back from files: for each
// point, for each run number, every figure in the order of miary(). Runs
// being made leave `numery` and `dane` empty; their rows go to the
// summaries as they end, and only the description is kept.
struct Wyniki {
  PlanCzynnikowy plan;
  std::vector<Parametry> punkty;  // the set-up of each point of the plan
  // What each point costs by --koszt (empty when no cost was asked for),
  // and the sum as written.
  std::vector<double> koszty;
  std::string koszt;
  // The experiment has runs baza .. baza + wszystkie - 1; a slice of it
  // holds only some of them.
  std::uint32_t baza = 0;
  std::uint32_t wszystkie = 0;
  std::vector<std::uint32_t> numery;  // ascending, the same for every point
  std::vector<double> dane;

  std::size_t indeks(std::size_t punkt, std::size_t przebieg) const {
    return (punkt * numery.size() + przebieg) * miary().size();
  }
  std::span<const double> wiersz(std::size_t punkt,
                                 std::size_t przebieg) const {
    return {dane.data() + indeks(punkt, przebieg), miary().size()};
  }
};

// Hands every run to `odbiorca` as the runs of an experiment come: by run
// number, each with the rows of all points.
void przejdz(const Wyniki& wyniki, const Odbiorca& odbiorca);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_WYNIKI_H_
