#ifndef LOTNISKO_WSPOLNE_PROCES_H_
#define LOTNISKO_WSPOLNE_PROCES_H_

#include <atomic>
#include <string>
#include <vector>

namespace lotnisko {

// What a program run through pipes gave back.
struct WynikProcesu {
  bool uruchomiony = false;  // false: not found or not executable
  int blad = 0;            // why it was not run (errno): ENOENT when not found
  bool przerwany = false;  // killed because *stop was set
  int status = -1;         // exit status, or -1 when killed by a signal
  std::string wyjscie;
  std::string bledy;
};

// Runs program `argumenty[0]`, looked up in PATH, with no shell between:
// its arguments reach it as they are. Feeds `wejscie` to its standard input
// and collects its standard output and error, all at once, so that neither
// side waits for the other with a full pipe. Once *stop is set (checked
// every 100 ms) the program is killed and waited for.
WynikProcesu uruchomProces(const std::vector<std::string>& argumenty,
                           const std::string& wejscie,
                           const std::atomic<bool>* stop = nullptr);

// Whether `program` is an executable file in some directory of PATH.
bool jestWPath(const std::string& program);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PROCES_H_
