#ifndef LOTNISKO_EKSPERYMENT_POLACZENIE_H_
#define LOTNISKO_EKSPERYMENT_POLACZENIE_H_

#include "wyniki.h"
#include "wyniki_csv.h"

namespace lotnisko {

// Puts together the rows of the CSV files of one experiment, made by the
// slices of its runs on several machines, into the results one whole run
// would have given: points in the order of the design, runs in order of
// their numbers, the swept value found as the one set-up value that differs
// between points. Throws BladWejscia naming the files when the rows are not
// one experiment: none at all, rows of experiments with another base,
// number of runs or design, a point missing (a file cut short), two set-up
// values varying, a run given twice, or a run of the experiment missing at
// some point (a slice left out, the first or the last too).
Wyniki polaczWiersze(const WczytaneCsv& wczytane);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_POLACZENIE_H_
