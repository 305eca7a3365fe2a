#ifndef LOTNISKO_WSPOLNE_USTAWIENIA_SCENARIUSZ_H_
#define LOTNISKO_WSPOLNE_USTAWIENIA_SCENARIUSZ_H_

#include <lotnisko/parametry.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace lotnisko {

// A scenario file: the airport's set-up in TOML, one key per value of
// ustawienia(), named as its option without the dashes:
//
//   pasy = 3
//   na-godzine = 12.0
//   kolowanie = 8
//
// A whole value takes an integer, any other a number. Keys left out keep
// the value they had.

// Where each key of a scenario stands: its line, from 1.
using LinieKluczy = std::map<std::string, int, std::less<>>;

// Reads the scenario `tekst` over `p`. Throws BladWejscia "NAZWA:LINIA:
// reason" at the first unknown key, wrong type or value the set-up cannot
// take alone, or at a TOML syntax error; `p` is then left as it was.
// `linie`, if given, gets the line of each key read ("pasy" -> 3), for
// messages about values that do not agree with others.
void czytajScenariusz(std::string_view tekst, const std::string& nazwa,
                      Parametry& p, LinieKluczy* linie = nullptr);

// The same from a regular file of at most a megabyte; a file that cannot be
// read is refused with the reason.
void czytajPlikScenariusza(const std::string& sciezka, Parametry& p,
                           LinieKluczy* linie = nullptr);

// The whole set-up as a scenario: every value, each number written so that
// it reads back to the same value (8.4, not 8.3999996). Read back, it gives
// the same set-up and so the same runs.
std::string tekstScenariusza(const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_USTAWIENIA_SCENARIUSZ_H_
