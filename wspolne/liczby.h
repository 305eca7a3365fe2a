#ifndef LOTNISKO_WSPOLNE_LICZBY_H_
#define LOTNISKO_WSPOLNE_LICZBY_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lotnisko {

// Numbers as the program reads and writes them. A text is a number only as
// a whole ("12x" is not 12), and a number is written as the shortest text
// that reads back to the same value, so files do not depend on anything but
// the values; a whole number below 2^63 in digits alone, never as 1e+06.
std::optional<long long> czytajCalkowita(std::string_view tekst);
// Finite values only: infinity and NaN are no set-up and no figure.
std::optional<double> czytajRzeczywista(std::string_view tekst);

std::string tekstLiczby(double x);
std::string tekstLiczby(float x);
// tekstLiczby(x) added to the end of `tekst`, with no string of its own in
// between: rows of figures are made this way by the thousand.
void dopiszLiczbe(std::string& tekst, double x);
void dopiszLiczbe(std::string& tekst, float x);

// A share as a percent, in digits alone and exactly: the shortest text of
// `udzial` with its point moved two places, so 0.9999999999999999 gives
// "99.99999999999999" (never "100") and 0.07 gives "7". How many places it
// has after the point: miejscPoKropce("0.125") is 3.
std::string tekstProcentu(double udzial);
std::size_t miejscPoKropce(std::string_view tekst);

// The value a float shows in text, as a double: 8.4f gives 8.4, not
// 8.3999996185302734. It always turns back into the same float and never
// exceeds the largest float, so a value written as this double reads back:
// where the float's text would not (the largest float, and a few that the
// double rounds to a neighbour), the float's own value instead.
double dziesietnie(float x);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_LICZBY_H_
