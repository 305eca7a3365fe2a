// lotnisko: simulates the traffic of one airport, a minute a tick, until
// 100 aircraft have taken off, tracing every tick and reporting the run.
#include <cstdio>
#include <iostream>

#include "lotnisko.h"
#include "przebieg.h"

int main() {
  Parametry p;
  Lotnisko lotnisko(p, &std::cout);
  przeprowadzPrzebieg(lotnisko, p);
  if (!std::cout.good()) {
    std::cerr << "lotnisko: nie mozna zapisac na standardowe wyjscie\n";
    return 1;
  }
  return 0;
}
