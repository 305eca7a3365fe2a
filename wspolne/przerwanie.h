#ifndef LOTNISKO_WSPOLNE_PRZERWANIE_H_
#define LOTNISKO_WSPOLNE_PRZERWANIE_H_

#include <atomic>

namespace lotnisko {

// Ctrl-C (or SIGTERM) during an experiment: the runs not yet started are
// skipped and the program ends without leaving half-written files. A second
// Ctrl-C ends it at once. A closed standard output (SIGPIPE) is not fatal.
void lapPrzerwania();

// Set once an interrupt has come; the runner checks it between runs.
const std::atomic<bool>& przerwano();

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PRZERWANIE_H_
