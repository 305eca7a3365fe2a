#ifndef LOTNISKO_EKSPERYMENT_MIARY_MIARY_H_
#define LOTNISKO_EKSPERYMENT_MIARY_MIARY_H_

#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "wspolne/slownik.h"

namespace lotnisko {

// The values a figure of a run can take. A merged file holds only what a
// run can give, so a figure out of its domain is a forged or broken file.
enum class Dziedzina {
  Flaga,     // 0 or 1
  Liczba,    // a whole number from 0 that fits an int (a count, minutes)
  Suma,      // a whole number from 0 that a double holds exactly (a sum)
  Nieujemna  // a finite number from 0 (a time, an average)
};

// One figure of a run's result: its key (CSV column, JSON key, the value of
// --miara), its unit, the words for tables and axis titles (unit and words
// from the glossary, as its definition), how to read it
// from the result, its domain, the set-up value that bounds it from above
// (runways in use are at most the runways), if any, and, for a figure some
// runs do not have, why they do not. A run without the figure gives NaN
// (an empty CSV cell) and is left out of that figure's summaries. The
// unit, words and definition are Polish, as the JSON report writes them in
// every locale; `angielski` holds the same in English, and what people read
// comes through opisMiary().
struct Miara {
  const char* klucz;
  const char* jednostka;
  const char* opis;
  double (*wartosc)(const WynikPrzebiegu& w);
  Dziedzina dziedzina;
  const char* zasob = nullptr;
  const char* brak = nullptr;  // English, read through tr()
  const char* definicja = "";
  OpisHasla angielski = {"", "", ""};
};

// The unit, words and definition of m in the language in force, for what
// people read (tables, axes, pages); never for a file format.
OpisHasla opisMiary(const Miara& m);

// Every figure of a run, in the order of the CSV columns. A field added to
// WynikPrzebiegu needs one line in this table and nowhere else.
std::span<const Miara> miary();

// The figure with this key, or nullptr.
const Miara* znajdzMiare(std::string_view klucz);

// Where in the table the figure "the run finished" is: 1 or 0.
std::size_t indeksUkonczenia();

// Why x cannot be figure m of a run of the set-up p, or an empty text when
// it can.
std::string bladMiary(const Miara& m, double x, const Parametry& p);

// The keys of every figure, for messages: "a, b, c".
std::string kluczeMiar();

// Writes the figures of one run into its row, in the order of miary().
void zapiszWiersz(const WynikPrzebiegu& wynik, std::span<double> wiersz);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_MIARY_H_
