#ifndef LOTNISKO_WSPOLNE_WIERSZ_POLECEN_H_
#define LOTNISKO_WSPOLNE_WIERSZ_POLECEN_H_

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <string_view>

namespace lotnisko {

// The command line as both programs read it with CLI11: every value is
// taken as text and checked by the program, so that each refusal is one
// line in the language in force that names the option and the value. Use:
//
//   CLI::App app("opis", "nazwa");
//   std::string plik;
//   dodajOpcje(app, "--csv", plik, "PLIK", "zapisz wiersze", "Wyniki");
//   if (!czytajWiersz(app, argc, argv, std::cout)) return 0;  // --help
//
// Every function here throws BladWejscia for bad input.

// The names of one option for CLI11, Polish and English, the language's
// first, which the help then shows first: nazwyOpcji("--pasy", "--runways")
// is "--pasy,--runways" in Polish and "--runways,--pasy" in English. Either
// is accepted in any language; both in one command are refused.
std::string nazwyOpcji(std::string_view polska, std::string_view angielska);

// An option with one value, kept as written; given twice, it is refused.
CLI::Option* dodajOpcje(CLI::App& app, const std::string& nazwy,
                        std::string& cel, const std::string& tekstWartosci,
                        const std::string& opis, const std::string& grupa);

// Parses the command line: the help's labels in the language in force, flags
// given a value ("--bez-postepu=nie") refused, nothing left over, an option
// given twice or under both its names refused. Prints the help to
// `wyjscie` and returns false when asked for it (then the program ends with
// status 0); true when the options were read.
bool czytajWiersz(CLI::App& app, int argc, const char* const* argv,
                  std::ostream& wyjscie);

// "option --runways: bad value 'x': reason".
[[noreturn]] void zlaWartosc(const std::string& opcja,
                             const std::string& wartosc,
                             const std::string& powod);

// Why `tekst` is no number: "not a number", with a hint for a decimal
// comma ("8,4": write 8.4), which a program reads as a list elsewhere.
std::string nieLiczba(const std::string& tekst);

// A whole number in [od, po]; `co` names it in the refusal, in English
// marked N_() and read through tr() ("number of runs must be in [1, 10]").
long long liczbaOd(const std::string& opcja, const std::string& tekst,
                   long long od, long long po, const char* co);

// "--csv --bez-postepu" is a forgotten file name, not a file named so;
// "--csv ''" names no file at all.
void sprawdzNazwe(const std::string& opcja, const std::string& sciezka);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_WIERSZ_POLECEN_H_
