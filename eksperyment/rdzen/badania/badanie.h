#ifndef LOTNISKO_EKSPERYMENT_BADANIA_BADANIE_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_BADANIE_H_

#include <ostream>
#include <vector>

#include "plan/plan.h"
#include "przebiegi/przeprowadzenie.h"
#include "wyniki/odbiorca.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"
#include "wyniki/zestawienie.h"

namespace lotnisko {

// What a study's runs are made with: the runs it may make, the summaries
// the rows go to, the executor and the receiver of rows, and the progress
// line on `bledy` (shown only when `postep`).
struct Warsztat {
  const Plan& plan;
  const Zestawienie& zestawienie;
  const Wykonanie& wykonanie;
  std::ostream& bledy;
  bool postep = false;
};

// A kind of study: fixed runs, runs until a precision, targets, the best
// point, ... One object answers one experiment's question, in three steps:
// the runs it asks for (or the rows from files it takes), what it makes
// of them, and what it hands each output through Sekcje. The pipeline
// drives it and knows no study by name; the table of studies (cli/badania)
// makes the one the options ask for.
class Badanie {
 public:
  virtual ~Badanie() = default;

  // Makes the runs the study asks for, batch after batch, until it has its
  // answer. Every row goes to `warsztat.wykonanie.odbiorca` (or through
  // the study first). Returns for each point whether it reached the
  // precision asked for; empty when the study asks for none.
  virtual std::vector<bool> przeprowadz(const Warsztat& warsztat) = 0;

  // Rows read back from files, in run order: what reaches `dalej`, the
  // rows the study counts. Valid while this object lives, where it is.
  virtual Odbiorca przez(Odbiorca dalej) { return dalej; }

  // Once every row is in: its answer from the rows it saw.
  virtual void podsumuj(const Wyniki& /*eksperyment*/) {}

  // Its parts of the table, the report, the page and the charts.
  virtual void oddaj(const Wyniki& /*eksperyment*/,
                     const Podsumowanie& /*podsumowanie*/,
                     Sekcje& /*sekcje*/) const {}
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_BADANIE_H_
