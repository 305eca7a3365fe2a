// lotnisko-eksperyment: runs the airport simulation many times, over a
// sweep of one set-up value if asked, and summarises the runs.
#include <iostream>

#include "cli/program.h"
#include "wspolne/jezyk.h"

int main(int argc, char** argv) {
  lotnisko::ustawJezyk();
  return lotnisko::uruchomProgram(argc, argv, std::cout, std::cerr);
}
