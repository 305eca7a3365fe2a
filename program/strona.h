#ifndef LOTNISKO_PROGRAM_STRONA_H_
#define LOTNISKO_PROGRAM_STRONA_H_

#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/przebieg.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "historia.h"

namespace lotnisko {

// What the page says about the run besides its aircraft.
struct OpisPrzebiegu {
  Parametry parametry;
  std::optional<std::uint32_t> numer;  // none: seeded from the clock
  WynikPrzebiegu wynik;
  PoGodzinach godziny{};  // no periods: the page shows none
};

// The set-up has a day: a start, a horizon, demand by period or closures.
// Its page reads the clock from the day's start, and shows it by hour.
bool maDzien(const Parametry& p);

// The most aircraft rows a page draws; later arrivals are only counted. A
// page this full weighs a few megabytes and still opens in a second or two.
constexpr std::size_t NAJWIECEJ_WIERSZY = 10000;

// One self-contained HTML page (no network, no other files): the set-up and
// the report, a timeline with a row per aircraft coloured by stage, crashes
// and urgent landings marked, and under it, on the same minute axis, how
// many aircraft hold and how many runways, gates and stands are in use.
// A day's page reads its axis in clock time from the day's start and ends
// with the run's figures by hour.
// Hovering a row names the aircraft and its times. A stretch narrower than
// a pixel is not drawn, and the counts keep the highest value of each
// pixel column, so the page grows with the aircraft, not with the minutes.
std::string strona(const OpisPrzebiegu& opis,
                   std::span<const HistoriaSamolotu> samoloty);

}  // namespace lotnisko

#endif  // LOTNISKO_PROGRAM_STRONA_H_
