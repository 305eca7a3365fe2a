// lotnisko: simulates the traffic of one airport, a minute a tick, until
// 100 aircraft have taken off, tracing every tick and reporting the run.
#include <lotnisko/lotnisko.h>
#include <lotnisko/przebieg.h>

#include <cerrno>
#include <cstring>
#include <iostream>

int main() {
  lotnisko::Parametry p;
  lotnisko::Lotnisko lotnisko(p, &std::cout);
  errno = 0;
  lotnisko::przeprowadzPrzebieg(lotnisko, p);
  if (std::cout.good()) return 0;
  // The run stopped at the first line that could not be written.
  std::cerr << "lotnisko: nie mozna pisac na standardowe wyjscie";
  if (errno != 0) std::cerr << ": " << std::strerror(errno);
  std::cerr << std::endl;
  return 1;
}
