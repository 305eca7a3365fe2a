#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_H_

#include <string>
#include <vector>

#include "badania/badanie.h"
#include "przebiegi/oddane.h"
#include "wspolne/pliki/zapis_pliku.h"
#include "wspolne/przerwanie.h"
#include "wyniki/godziny_numeru.h"
#include "wyniki/odbiorca.h"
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

  // The runs made from now on count by period too, and put each run
  // number's figures in `godziny` before its rows go on. Rows read back
  // from files come without them.
  virtual void liczGodziny(GodzinyNumeru* /*godziny*/) {}

  // Hands every row to `odbiorca`, which adds it to `zestawienie`, in the
  // order of run numbers: the runs `badanie` asks for, or the rows of files
  // through it. Returns what badanie.przeprowadz() does (empty for files).
  // Throws Przerwanie once an interrupt has come.
  virtual std::vector<bool> oddaj(Badanie& badanie,
                                  const Zestawienie& zestawienie,
                                  const Odbiorca& odbiorca) = 0;

  // After an interrupt or a failure, with the --csv temporary file `csv`
  // (nullptr without --csv) and the run numbers handed on: what is left,
  // for the message after "przerwano; " or the failure's reason.
  virtual std::string poPrzerwaniu(ZapisPliku* /*csv*/,
                                   const Oddane& /*oddane*/) const {
    return Przerwanie{}.opis;
  }

  // After each run number handed on, with the --csv temporary file and the
  // run numbers so far: a source of runs keeps them now and then.
  virtual void poNumerze(ZapisPliku* /*csv*/, const Oddane& /*oddane*/) {}

  // Once every output is written.
  virtual void poZakonczeniu() const {}
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_ZRODLO_H_
