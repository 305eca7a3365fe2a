#ifndef LOTNISKO_WSPOLNE_POWLOKA_H_
#define LOTNISKO_WSPOLNE_POWLOKA_H_

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace lotnisko {

// The exit statuses of both programs.
inline constexpr int STATUS_BLEDU = 1;         // something failed on the way
inline constexpr int STATUS_WEJSCIA = 2;       // bad input
inline constexpr int STATUS_PRZERWANIA = 130;  // an interrupt, as the shell's

// The edge of a program: runs `dzialaj` and returns its status. What it
// throws becomes one line on `bledy`, after `przedrostek` ("lotnisko: "),
// and the status it means: BladWejscia 2, Przerwanie 130 ("przerwano;
// ..."), BladWykonania, a lack of memory, a thread the system would not
// start or anything else 1.
int uruchomPowloke(std::string_view przedrostek, std::ostream& bledy,
                   const std::function<int()>& dzialaj);

// `tekst` as one word of a POSIX shell: in single quotes, each ' written
// '\''; a word of plain characters only is left as it is.
std::string slowoPowloki(std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_POWLOKA_H_
