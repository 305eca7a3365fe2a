// Run 500 of the default airport, driven through the library, checked
// figure by figure against the saved whole output of that run, whose
// path is the only argument. Exits 1 at the first figure that differs.
// The same run is driven again through the airport itself, as a program
// that drives the ticks does, and must give the same figures.
#include <lotnisko/lotnisko.h>
#include <lotnisko/przebieg.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

int obciecie();

namespace {

std::set<std::string> linie(const char* sciezka) {
  std::ifstream plik(sciezka);
  std::set<std::string> wynik;
  for (std::string linia; std::getline(plik, linia);) wynik.insert(linia);
  return wynik;
}

lotnisko::WynikPrzebiegu przebiegLotniskiem(std::uint32_t numer) {
  const lotnisko::Parametry parametry;
  lotnisko::SiewPrzebiegu siew(numer);
  lotnisko::Lotnisko lotnisko(parametry);
  return lotnisko::przeprowadzPrzebieg(lotnisko, parametry);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uzycie: konsument PRZEBIEG-500.TXT\n";
    return 2;
  }
  const lotnisko::WynikPrzebiegu w =
      lotnisko::przebiegNumer(lotnisko::Parametry{}, 500);
  const std::set<std::string> zapisane = linie(argv[1]);
  const std::string figury[] = {
      "L: katastrof " + std::to_string(w.katastrofy),
      "L: dodano samolotow " + std::to_string(w.dodanoSamolotow),
      "L: suma wyladowanych " + std::to_string(w.sumaWyladowanych),
      "L: suma startow " + std::to_string(w.sumaStartow),
      "L: suma oczekujacych minut " + std::to_string(w.sumaCzekania)};
  for (const std::string& figura : figury) {
    if (zapisane.count(figura) == 0) {
      std::cerr << "konsument: brak w zapisanym przebiegu: " << figura << "\n";
      return 1;
    }
  }
  if (!(przebiegLotniskiem(500) == w)) {
    std::cerr << "konsument: lotnisko dalo inny przebieg 500\n";
    return 1;
  }
  std::cout << "konsument: przebieg 500 zgodny, katastrof " << w.katastrofy
            << ", startow " << w.sumaStartow << "\n";
  return w.ukonczony && obciecie() == 3 ? 0 : 1;
}
