// lotnisko_tylko_zapis: writes the lines of a saved run to standard output
// the way the program does, each flushed on its own, and simulates nothing.
// Timing it beside the program shows what the simulation adds to the output.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool wczytaj(const char* plik, std::vector<std::string>& linie) {
  std::ifstream we(plik);
  if (!we) return false;
  for (std::string linia; std::getline(we, linia);) linie.push_back(linia);
  return !we.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uzycie: lotnisko_tylko_zapis PLIK\n";
    return 2;
  }
  std::vector<std::string> linie;
  if (!wczytaj(argv[1], linie)) {
    std::cerr << "lotnisko_tylko_zapis: nie mozna odczytac " << argv[1] << "\n";
    return 1;
  }
  for (const auto& linia : linie) std::cout << linia << std::endl;
  if (!std::cout.good()) {
    std::cerr << "lotnisko_tylko_zapis: nie mozna zapisac na standardowe "
                 "wyjscie\n";
    return 1;
  }
  return 0;
}
