#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_POSTEP_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_POSTEP_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "wspolne/jezyk.h"

namespace lotnisko {

// Where runs until a precision are: each point still running has made
// `przebiegi` runs of the `partia` its batch goes up to (never beyond
// `maks`), `gotowe` of the `punkty` points are precise enough, and
// `wykonane` runs were made in all.
struct StanDokladnosci {
  std::size_t przebiegi = 0;
  std::size_t partia = 0;
  std::size_t maks = 0;
  std::size_t gotowe = 0;
  std::size_t punkty = 0;
  std::size_t wykonane = 0;
  // What the points counted in `gotowe` have reached, read through tr().
  const char* gotoweJak = N_("with the precision");
};

// Where choosing the best is: the points in play have made `przebiegi`
// runs of at most `maks`, `wGrze` of the `punkty` points are still in
// play, and `wykonane` runs were made in all.
struct StanWyboru {
  std::size_t przebiegi = 0;
  std::size_t maks = 0;
  std::size_t wGrze = 0;
  std::size_t punkty = 0;
  std::size_t wykonane = 0;
};

// Hear, while runs are made, where they are, or where the choice is.
using PostepDokladnosci = std::function<void(const StanDokladnosci&)>;
using PostepWyboru = std::function<void(const StanWyboru&)>;

// The progress line of a long experiment: runs done of all, the rate and
// the time left, rewritten in place on a terminal. Runs until a precision
// have no known end: their line says how far each point is instead.
class Postep {
 public:
  using Zegar = std::chrono::steady_clock;

  Postep(std::size_t razem, std::ostream& wyjscie);

  void pokaz(std::size_t wykonane);
  void pokaz(const StanDokladnosci& stan);
  void pokaz(const StanWyboru& stan);
  // Clears the line, leaving the terminal as it was.
  void zakoncz();

  // The line for `wykonane` runs after `sekund` seconds.
  static std::string linia(std::size_t wykonane, std::size_t razem,
                           double sekund);
  static std::string linia(const StanDokladnosci& stan, double sekund);
  static std::string linia(const StanWyboru& stan, double sekund);

 private:
  double sekundy() const;
  void wypisz(std::string tekst);

  std::size_t razem;
  std::ostream& wyjscie;
  Zegar::time_point start = Zegar::now();
  std::size_t dlugosc = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_POSTEP_H_
