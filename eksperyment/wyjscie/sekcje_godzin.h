#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_SEKCJE_GODZIN_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_SEKCJE_GODZIN_H_

#include <vector>

#include "statystyka/srednie_okresow.h"
#include "wyniki/godziny_wynikow.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The parts of the outputs that show the day by period (--godziny), added
// to `sekcje` after the study's own: a compact table of each point's hourly
// means after the points' tables, "po_godzinach" in the report (each
// point's periods, each figure's mean with its interval at `poziom`), and
// a section of the page with a chart a figure by time of day, a line and
// its band a point, the demand profile beside the arrivals.
void dodajSekcjeGodzin(Sekcje& sekcje, const Wyniki& wyniki,
                       const GodzinyPrzebiegow& godziny,
                       const std::vector<SrednieOkresow>& srednie,
                       double poziom);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_SEKCJE_GODZIN_H_
