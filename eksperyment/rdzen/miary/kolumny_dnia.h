#ifndef LOTNISKO_EKSPERYMENT_MIARY_KOLUMNY_DNIA_H_
#define LOTNISKO_EKSPERYMENT_MIARY_KOLUMNY_DNIA_H_

#include <lotnisko/parametry.h>

#include <string>
#include <string_view>
#include <vector>

namespace lotnisko {

// The day's values in a CSV file of runs: a column each (poczatek, koniec,
// skala_przylotow, ...), after the set-up's columns, only in a file whose
// design sets some of them, so that a file of a design without a day keeps
// its columns. A cell holds the value's text, ';' for the ',' of a list
// ("06:00=16;08:00=5"), and is empty while the value is the default.

// Whether any point sets a value of the day.
bool zDniem(const std::vector<Parametry>& punkty);

// "poczatek,koniec,...," : the day's column names, each with its ','.
std::string naglowekDnia();

// The day's cells of a set-up, each with its ','.
std::string komorkiDnia(const Parametry& p);

// The texts of the day's values of a set-up, in the order of ustawieniaDnia()
// (empty for a default): two set-ups with the same texts have the same day.
std::vector<std::string> tekstyDnia(const Parametry& p);

// Sets the value i of ustawieniaDnia() from its cell; why not, or an empty
// text. An empty cell leaves the default.
std::string ustawKomorkeDnia(std::size_t i, std::string_view komorka,
                             Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_KOLUMNY_DNIA_H_
