#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_H_

#include <optional>
#include <string>
#include <vector>

#include "przebiegi/oddane.h"
#include "wspolne/przerwanie.h"
#include "wspolne/zapis_pliku.h"
#include "wyniki/odbiorca.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"
#include "wyniki/zestawienie.h"

namespace lotnisko {

// Where the rows of an experiment come from: the runs being made, or the
// rows of CSV files. The program picks one at the start; the rest of the
// pipeline (summaries, then outputs) does not know which.
class Zrodlo {
 public:
  virtual ~Zrodlo() = default;

  // The experiment the rows belong to, known before any row.
  virtual const Wyniki& eksperyment() const = 0;

  // Hands every row to `odbiorca`, which adds it to `zestawienie`, in the
  // order of run numbers. Returns, for runs until a precision, whether each
  // point got there, and otherwise nothing. Throws Przerwanie once an
  // interrupt has come.
  virtual std::vector<bool> oddaj(const Zestawienie& zestawienie,
                                  const Odbiorca& odbiorca) = 0;

  // With targets, once every row is handed on: each point's verdict and
  // the answer; nothing without targets, or for a slice, whose verdicts
  // come when the slices are merged.
  virtual std::optional<WynikCelow> cele() const { return {}; }
  // With --najlepszy, the point chosen once every row is handed on; none
  // when not asked for, or when a slice's rows cannot choose alone.
  virtual std::optional<WynikNajlepszego> najlepszy() const { return {}; }

  // After an interrupt or a failure, with the --csv temporary file `csv`
  // (nullptr without --csv) and the run numbers handed on: what is left,
  // for the message after "przerwano; " or the failure's reason.
  virtual std::string poPrzerwaniu(ZapisPliku* /*csv*/,
                                   const Oddane& /*oddane*/) const {
    return Przerwanie{}.opis;
  }

  // Once every output is written.
  virtual void poZakonczeniu() const {}
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_H_
