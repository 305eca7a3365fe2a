#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_RAPORT_JSON_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_RAPORT_JSON_H_

#include <lotnisko/parametry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/czesc.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// What is needed to repeat an experiment. Only the program's build (its
// version, commit and build type), its command line and its thread count
// may differ between two reports of the same experiment; nothing here
// depends on time.
struct Manifest {
  std::string wersja;
  std::string commit;      // empty when built outside git
  std::string kompilacja;  // the build type: Release, Debug, ...
  std::vector<std::string> polecenie;
  Parametry parametry;  // the set-up; the factors are listed apart
  std::uint32_t baza = 0;
  std::size_t przebiegi = 0;
  std::optional<unsigned> watki;  // none when merged from files
  Czesc czesc;
  double ufnosc = 0.95;
  std::vector<double> kwantyle;
  std::string wzgledem;  // the baseline, as written
};

// Whether the points took runs of their own (to a verdict, a choice, a
// precision), not the runs of -n that every point of a whole run takes:
// then the manifest gives each point's and names the most as the most.
bool przebiegiWlasne(const Manifest& m, const Podsumowanie& p);

// The report: the manifest (with the factors of the design and their values),
// the figures with their units, and the summary of every point in the
// design's order, each with its factors' values and its whole set-up.
std::string raportJson(const Manifest& manifest, const Wyniki& wyniki,
                       const Podsumowanie& podsumowanie);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_RAPORT_JSON_H_
