// A libFuzzer target for the scenario reader: any text is a set-up or a
// refusal, never a crash, and a set-up that is taken is printed as a file
// that reads back to the same set-up. Built with -DLOTNISKO_FUZZ=ON by
// clang (see README); an escaped exception or a wrong read-back aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wspolne/bledy.h"
#include "wspolne/scenariusz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane,
                                      std::size_t rozmiar) {
  using namespace lotnisko;
  std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  Parametry p;
  try {
    czytajScenariusz(tekst, "s.toml", p);
  } catch (const BladWejscia&) {
    return 0;
  }
  if (!bladParametrow(p).empty()) return 0;
  Parametry z;
  czytajScenariusz(tekstScenariusza(p), "z.toml", z);
  if (!(z == p)) std::abort();
  return 0;
}
