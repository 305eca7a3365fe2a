#ifndef LOTNISKO_PROGRAM_ZDARZENIA_CSV_H_
#define LOTNISKO_PROGRAM_ZDARZENIA_CSV_H_

#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>

#include <span>
#include <string>

namespace lotnisko {

// The event log as CSV: a header, then a row per event in the order they
// happened: the clock, the aircraft, the event, the runway, the fuel left.
// The clock's jump has no aircraft, runway or fuel; an event that concerns
// no runway leaves it empty. A run of a schedule (`rozklad` not empty) has
// one more column, the aircraft's flight.
std::string zdarzeniaCsv(std::span<const Zdarzenie> zdarzenia,
                         std::span<const Lot> rozklad = {});

}  // namespace lotnisko

#endif  // LOTNISKO_PROGRAM_ZDARZENIA_CSV_H_
