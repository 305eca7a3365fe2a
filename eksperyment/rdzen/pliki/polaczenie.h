#ifndef LOTNISKO_EKSPERYMENT_PLIKI_POLACZENIE_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_POLACZENIE_H_

#include "pliki/czytnik_csv.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// Puts together the rows of the CSV files of one experiment, made by the
// slices of its runs on several machines, into the results one whole run
// would have given: points in the order of their numbers, runs in order of
// their numbers. The design is found from the points: its factors are the
// set-up values that differ between them, ordered by how fast they change
// from point to point (the last fastest), each factor's values in the order
// they first appear. Throws BladWejscia naming the files when the rows are
// not one experiment: none at all, rows of an experiment run until a
// precision (their number of runs is 0), rows of experiments with another base,
// number of runs or number of points, a point missing (a file cut short),
// one point with two set-ups (slices of two designs), points that are not
// every combination of the factors' values in the design's order, a run
// given twice, or a run of the experiment missing at some point (a slice
// left out, the first or the last too).
Wyniki polaczWiersze(const WczytaneCsv& wczytane);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_POLACZENIE_H_
