#ifndef LOTNISKO_PROGRAM_OPCJE_H_
#define LOTNISKO_PROGRAM_OPCJE_H_

#include <lotnisko/parametry.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace lotnisko {

// What the command line of `lotnisko` asks for, checked. With no
// arguments: the default airport, seeded from the clock, fully traced.
struct OpcjeProgramu {
  Parametry parametry;
  std::optional<std::uint32_t> przebieg;  // none: seeded from the clock
  bool bezSladu = false;
  std::string zdarzenia;  // files to write; empty: none
  std::string samoloty;
  std::string strona;
};

// Reads the command line. Prints the help, the version or the scenario to
// `wyjscie` and returns nothing when asked for them. Throws BladWejscia
// with one line that names the option and the value at the first bad one.
std::optional<OpcjeProgramu> czytajOpcjeProgramu(int argc,
                                                 const char* const* argv,
                                                 std::ostream& wyjscie);

}  // namespace lotnisko

#endif  // LOTNISKO_PROGRAM_OPCJE_H_
