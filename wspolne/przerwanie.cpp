#include "wspolne/przerwanie.h"

#include <signal.h>

namespace lotnisko {

namespace {

std::atomic<bool> flaga{false};

void naPrzerwanie(int) { flaga.store(true); }

}  // namespace

void lapPrzerwania() {
  struct sigaction a {};
  a.sa_handler = naPrzerwanie;
  a.sa_flags = static_cast<int>(SA_RESETHAND);
  sigaction(SIGINT, &a, nullptr);
  sigaction(SIGTERM, &a, nullptr);
  // A reader that goes away (`| head`) must not kill the program before it
  // has written its files: the write fails instead, and is reported.
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignoruj, nullptr);
}

const std::atomic<bool>& przerwano() { return flaga; }

}  // namespace lotnisko
