#ifndef LOTNISKO_EKSPERYMENT_CLI_PROGRAM_H_
#define LOTNISKO_EKSPERYMENT_CLI_PROGRAM_H_

#include <ostream>

namespace lotnisko {

// The whole program: reads the command line, makes the runs or merges the
// files, prints the summary table to `wyjscie` and writes the files asked
// for; progress and errors go to `bledy`. Returns the exit status: 0, 1 when
// something failed on the way, 2 for bad input, 130 when interrupted.
int uruchomProgram(int argc, const char* const* argv, std::ostream& wyjscie,
                   std::ostream& bledy);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_PROGRAM_H_
