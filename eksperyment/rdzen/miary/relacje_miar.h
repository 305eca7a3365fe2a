#ifndef LOTNISKO_EKSPERYMENT_MIARY_RELACJE_MIAR_H_
#define LOTNISKO_EKSPERYMENT_MIARY_RELACJE_MIAR_H_

#include <lotnisko/parametry.h>

#include <span>
#include <string>

namespace lotnisko {

// What every run of the airport gives together, beyond each figure's own
// domain: an aircraft lands or crashes once, takes off only after landing,
// leaves the list when it takes off; a run ends unfinished only at its time
// limit; the mean wait is the sum over the arrivals. A row that breaks one
// of these was edited or forged.

// The relation the figures of one run (in the order of miary(), NaN where
// the run lacks the figure) break for the set-up p, with the figures it
// involves, or an empty text when they hold together.
std::string bladRelacji(std::span<const double> miary, const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_RELACJE_MIAR_H_
