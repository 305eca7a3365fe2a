#ifndef LOTNISKO_EKSPERYMENT_MIARY_H_
#define LOTNISKO_EKSPERYMENT_MIARY_H_

#include <lotnisko/przebieg.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lotnisko {

// One figure of a run's result: its key (CSV column, JSON key, the value of
// --miara), its unit, the words for tables and axis titles, and how to read
// it from the result.
struct Miara {
  const char* klucz;
  const char* jednostka;
  const char* opis;
  double (*wartosc)(const WynikPrzebiegu& w);
};

// Every figure of a run, in the order of the CSV columns. A field added to
// WynikPrzebiegu needs one line in this table and nowhere else.
std::span<const Miara> miary();

// The figure with this key, or nullptr.
const Miara* znajdzMiare(std::string_view klucz);

// Where in the table the figure "the run finished" is: 1 or 0.
std::size_t indeksUkonczenia();

// The keys of every figure, for messages: "a, b, c".
std::string kluczeMiar();

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_H_
