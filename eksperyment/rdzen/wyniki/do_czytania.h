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

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_DO_CZYTANIA_H_
