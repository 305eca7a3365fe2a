#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_DO_CZYTANIA_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_DO_CZYTANIA_H_

#include <string>
#include <string_view>

namespace lotnisko {

// Numbers and texts as a page shows them to people. A person compares
// three significant digits at a glance; the JSON report keeps every digit.

// x with three significant digits, without an exponent from 0.001 up to a
// million: 3.14159 gives "3.14", 12345.6 gives "12346", 0.012345 gives
// "0.0123", 0 gives "0"; NaN gives "-".
std::string doCzytania(double x);

// `tekst` safe inside HTML text and attribute values.
std::string html(std::string_view tekst);

// A short word of a table or a page marked with the part of the program it
// belongs to, tr("study|runs"), so that the same English word elsewhere may
// have other Polish: the translation as it is, or the English without its
// mark.
std::string bezKontekstu(std::string_view przetlumaczony);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_DO_CZYTANIA_H_
