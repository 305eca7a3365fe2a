#ifndef LOTNISKO_PROGRAM_SAMOLOTY_CSV_H_
#define LOTNISKO_PROGRAM_SAMOLOTY_CSV_H_

#include <span>
#include <string>

#include "historia.h"

namespace lotnisko {

// A row per aircraft that arrived, in the order of arrival: its number,
// arrival time and fuel, when its landing roll started and whether it was
// urgent, its runway, minutes holding and on a stand, its time at a gate,
// when its take-off roll started and when it left, whether it crashed, and
// where it was when the run ended. A step never reached is left empty. A
// run of a schedule has one more column, the flight's name.
std::string samolotyCsv(std::span<const HistoriaSamolotu> samoloty,
                        bool zLotami = false);

}  // namespace lotnisko

#endif  // LOTNISKO_PROGRAM_SAMOLOTY_CSV_H_
