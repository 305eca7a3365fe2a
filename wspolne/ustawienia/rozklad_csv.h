#ifndef LOTNISKO_WSPOLNE_USTAWIENIA_ROZKLAD_CSV_H_
#define LOTNISKO_WSPOLNE_USTAWIENIA_ROZKLAD_CSV_H_

#include <lotnisko/parametry.h>

#include <string>
#include <string_view>
#include <vector>

namespace lotnisko {

// A flight schedule in CSV: a header naming its columns, then a row per
// flight. `czas` (required) is a clock time "HH:MM" read on the day's start
// or whole minutes from minute 0; `paliwo` whole minutes of fuel on arrival
// (an empty cell: drawn); `lot` the flight's name. Cells are plain: no
// quotes, no commas inside. Rows may come in any order; blank lines are
// skipped; a CRLF file and a UTF-8 mark at the start are read as well.

// Reads the schedule `tekst` of the file `nazwa` into `loty`, sorted by
// time (ties in the file's order). Why not, as "NAZWA:LINIA:KOLUMNA:
// reason" (the column of the cell's first character, from 1), or an empty
// text; `loty` is then left as it was.
std::string czytajRozklad(std::string_view tekst, const std::string& nazwa,
                          int poczatekDnia, std::vector<Lot>& loty);

// The digest of a schedule's bytes: 16 hex digits.
std::string skrotRozkladu(std::string_view tresc);

// The same from a regular file of at most 64 megabytes, into the schedule
// of `p`: its flights, the file as an absolute path and its digest. With
// `skrot` not empty, the file must still have that digest.
std::string czytajPlikRozkladu(const std::string& sciezka,
                               const std::string& skrot, Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_USTAWIENIA_ROZKLAD_CSV_H_
