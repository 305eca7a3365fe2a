#ifndef LOTNISKO_EKSPERYMENT_POSTEP_H_
#define LOTNISKO_EKSPERYMENT_POSTEP_H_

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace lotnisko {

// The progress line of a long experiment: runs done of all, the rate and
// the time left, rewritten in place on a terminal.
class Postep {
 public:
  using Zegar = std::chrono::steady_clock;

  Postep(std::size_t razem, std::ostream& wyjscie);

  void pokaz(std::size_t wykonane);
  // Clears the line, leaving the terminal as it was.
  void zakoncz();

  // The line for `wykonane` runs after `sekund` seconds.
  static std::string linia(std::size_t wykonane, std::size_t razem,
                           double sekund);

 private:
  std::size_t razem;
  std::ostream& wyjscie;
  Zegar::time_point start = Zegar::now();
  std::size_t dlugosc = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_POSTEP_H_
