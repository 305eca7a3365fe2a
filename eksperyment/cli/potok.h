#ifndef LOTNISKO_EKSPERYMENT_CLI_POTOK_H_
#define LOTNISKO_EKSPERYMENT_CLI_POTOK_H_

#include <ostream>
#include <string>
#include <vector>

#include "wspolne/pliki/pliki_wyjscia.h"
#include "wyjscie/raport_json.h"
#include "wyjscie/wykres.h"
#include "wyniki/podsumowanie.h"
#include "zrodla/zrodlo.h"

namespace lotnisko {

// The output files of an experiment, each checked before any run; a file
// not asked for is an empty handle.
struct PlikiEksperymentu {
  PlikiWyjscia wszystkie;
  PlikiWyjscia::Plik csv, json, wykres, strona, godziny;
};

// What the pipeline is asked for beside the rows: the summaries (their
// baseline as written, "NAZWA=WARTOSC,...", found once the design is
// known), what the report says to repeat the experiment, and the plot.
struct Zamowienie {
  UstawieniaPodsumowania podsumowanie;
  std::string wzgledem;
  Manifest manifest;
  UstawieniaWykresu wykres;
  // --godziny: the periods' minutes, and the threads that make the runs
  // of rows that come without them.
  int okres = 60;
  unsigned watki = 1;
  // --polacz-godziny: the slices' files, joined instead of made again.
  std::vector<std::string> polaczGodziny{};
  bool bezSumyKontrolnej = false;  // they may lack a digest
};

// The experiment's one flow: every row of `zrodlo` (the runs `badanie`
// asks for) to the summaries (and the --csv file), then what the study
// makes of them, the table on `wyjscie` and the files asked for,
// all put in place at the end or none. With --godziny, `bledy` hears how
// many runs were made again for rows that came without their figures by
// hour (read back from files). An interrupt is thrown on as
// Przerwanie saying what the source left; a failure (BladWykonania) too,
// its reason followed by what the source left.
void przeprowadzPotok(Zrodlo& zrodlo, Badanie& badanie,
                      const Zamowienie& zamowienie, PlikiEksperymentu& pliki,
                      std::ostream& wyjscie, std::ostream& bledy);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_POTOK_H_
