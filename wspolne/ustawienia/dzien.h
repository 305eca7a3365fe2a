#ifndef LOTNISKO_WSPOLNE_USTAWIENIA_DZIEN_H_
#define LOTNISKO_WSPOLNE_USTAWIENIA_DZIEN_H_

#include <lotnisko/parametry.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lotnisko {

// The day's values as the user writes them: clock times and the demand of
// the day's periods. Minute 0 of a run is the clock time poczatekDnia.

// A clock reading "HH:MM" of one day (00:00 .. 23:59), in minutes after
// midnight.
std::optional<int> czytajZegar(std::string_view tekst);

// "HH:MM" of minutes after midnight; past midnight the hours go on (25:30).
std::string tekstZegara(int minuta);

// Minutes of the run: a clock time "HH:MM", which before the start of the
// day is on the next day, or a whole number of minutes from minute 0.
std::optional<int> czytajPore(std::string_view tekst, int poczatekDnia);

// One period "PORA=NA_GODZINE" ("06:00=16"), or why it is none.
std::string czytajOkres(std::string_view tekst, int poczatekDnia,
                        OkresPrzylotow& okres);

// Periods separated by commas ("06:00=16,08:00=5"), in place of `okresy`;
// why not, naming the period, or an empty text.
std::string czytajProfil(std::string_view tekst, int poczatekDnia,
                         std::vector<OkresPrzylotow>& okresy);

// The same text, which reads back to the same periods.
std::string tekstProfilu(const std::vector<OkresPrzylotow>& okresy,
                         int poczatekDnia);

// Runways closed "OD-DO=PASY" ("14:00-15:30=1"; DO not included), and gates
// "OD-DO=PASY/BRAMY" ("14:00-15:30=0/5"), or why not; in a list, separated
// by commas, in place of `zamkniecia`.
std::string czytajZamkniecie(std::string_view tekst, int poczatekDnia,
                             Zamkniecie& z);
std::string czytajZamkniecia(std::string_view tekst, int poczatekDnia,
                             std::vector<Zamkniecie>& zamkniecia);
std::string tekstZamkniec(const std::vector<Zamkniecie>& zamkniecia,
                          int poczatekDnia);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_USTAWIENIA_DZIEN_H_
