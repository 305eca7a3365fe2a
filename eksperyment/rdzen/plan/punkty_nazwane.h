#ifndef LOTNISKO_EKSPERYMENT_PLAN_PUNKTY_NAZWANE_H_
#define LOTNISKO_EKSPERYMENT_PLAN_PUNKTY_NAZWANE_H_

#include <lotnisko/parametry.h>

#include <string>
#include <vector>

#include "wspolne/ustawienia/scenariusz.h"

namespace lotnisko {

// A design a planner names: "dzis", "trzeci-pas", ... each its own set-up
// over the experiment's base. The points own their set-ups; `skad` says
// where each was written ("a.toml:1"), for messages.
struct PunktNazwany {
  std::string nazwa;
  Parametry ustawienia;
  std::string skad;
  LinieKluczy klucze;  // the keys the point sets, with their lines
};

// One point per scenario file (--scenariusze), read over `baza`: named by
// its key `nazwa = "..."`, or else by the file's name without the folder
// and the extension. Throws BladWejscia "PLIK:LINIA: reason" as the
// scenario's reader does, and for a bad name.
std::vector<PunktNazwany> czytajScenariusze(
    const std::vector<std::string>& pliki, const Parametry& baza);

// The points of one file of [[punkt]] tables (--punkty), each with its
// `nazwa` and the keys of a scenario, read over `baza`. Throws BladWejscia
// "PLIK:LINIA: reason": a table without a name, another table, keys
// outside a table, a file without points.
std::vector<PunktNazwany> czytajPunkty(const std::string& plik,
                                       const Parametry& baza);

// Why `nazwa` cannot name a point (it goes into CSV cells, --wzgledem and
// file names), or an empty text when it can.
std::string bladNazwyPunktu(const std::string& nazwa);

// Two points with one name, or with one set-up, would be one design twice:
// throws BladWejscia "SKAD: reason" naming both.
void sprawdzNazwane(const std::vector<PunktNazwany>& punkty);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLAN_PUNKTY_NAZWANE_H_
