#ifndef LOTNISKO_EKSPERYMENT_CLI_BADANIA_H_
#define LOTNISKO_EKSPERYMENT_CLI_BADANIA_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "badania/badanie.h"
#include "cli/opcje.h"
#include "statystyka/dokladnosc.h"

namespace lotnisko {

// One kind of study, a row of the table of studies: its name, whether the
// options ask for it (for runs made here, or with `zPlikow` for rows
// merged from files), whether its runs go on until it is answered (the
// rows then say 0 runs), its words in the line that opens the runs, and
// how it is made for `punkty` points and at most `maks` runs a point.
// utworz() throws BladWejscia for a question the design cannot answer.
struct RodzajBadania {
  const char* nazwa;
  bool (*zamowione)(const Opcje& o, bool zPlikow);
  bool (*adaptacyjne)(const Opcje& o);
  std::string (*opis)(const Opcje& o);
  std::unique_ptr<Badanie> (*utworz)(const Opcje& o, std::size_t punkty,
                                     std::uint32_t maks);
};

// Every kind of study, in the order they are tried: the first the options
// ask for is the experiment's; the last, fixed runs, is always asked for.
// Adding a study is its room under rdzen/badania/ and one row here.
std::span<const RodzajBadania> rodzajeBadan();

// The study the options ask for.
const RodzajBadania& wybraneBadanie(const Opcje& o, bool zPlikow);

// The precision --dokladnosc asks for, none without it.
std::optional<Dokladnosc> dokladnoscOpcji(const Opcje& o);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_BADANIA_H_
