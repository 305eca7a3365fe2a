#ifndef LOTNISKO_WSPOLNE_USTAWIENIA_USTAWIENIA_H_
#define LOTNISKO_WSPOLNE_USTAWIENIA_USTAWIENIA_H_

#include <lotnisko/parametry.h>

#include <span>
#include <string>
#include <string_view>

namespace lotnisko {

// One value of the airport's set-up that an experiment sets or sweeps. Its
// key is the CSV column and JSON key; the option is the key with '-' for
// '_'. Values travel as doubles that read as the user wrote them (8.4, not
// the float's 8.3999996). The English name ("runways" for "pasy") is a
// second option and file key, in any language; the column stays Polish.
struct Ustawienie {
  const char* klucz;
  const char* angielski;  // as klucz: '_' for the option's '-'
  const char* jednostka;  // as the CSV and JSON carry it
  const char* miano;      // the unit as people read it, through tr()
  const char* opis;       // English, through tr()
  bool calkowite;
  double (*odczytaj)(const Parametry& p);
  void (*ustaw)(Parametry& p, double x);
};

// The set-up values, in the order of the CSV columns.
std::span<const Ustawienie> ustawienia();

// The values a design may sweep: those of ustawienia() (the same entries,
// first) and the day's numbers (skala_przylotow), which a row of runs
// carries among the day's cells.
std::span<const Ustawienie> ustawieniaCzynnikow();

// The factor with this key or option name, or nullptr.
const Ustawienie* znajdzCzynnik(std::string_view nazwa);

// What a value of the day is, beside the numbers above: a clock time, a
// number that is no column of its own, one of named choices, a profile of rates
// by period, runways and gates closed for periods, or a file (the schedule).
enum class RodzajUstawienia { PORA, LICZBA, WYBOR, PROFIL, ZAMKNIECIA, PLIK };

// One value of the day's set-up. It travels as the text an option takes
// ("05:00", "1.2", "06:00=16,08:00=5"); a scenario file may also give a
// list as tables ([[przyloty]], [[zamkniecie]]). Its key is its option without
// the dashes; its English name ("start" for "poczatek") is another.
struct UstawienieDnia {
  const char* klucz;
  const char* angielski;
  const char* wzor;  // the option's value, for the help, through tr(): "HH:MM"
  const char* opis;  // English, through tr()
  RodzajUstawienia rodzaj;
  // Sets the value from its text; why not, or an empty text. Clock times
  // are read with the day's start that `p` has.
  std::string (*ustaw)(Parametry& p, std::string_view tekst);
  // The value as text that reads back to it; empty while it is the default.
  std::string (*tekst)(const Parametry& p);
};

// The day's values, the start of the day first: the others' clock times
// are read on it.
std::span<const UstawienieDnia> ustawieniaDnia();

// The day's value with this key, Polish or English, or nullptr.
const UstawienieDnia* znajdzUstawienieDnia(std::string_view klucz);

// The key of a day's value in the language in force ("poczatek", "start").
std::string kluczDnia(const UstawienieDnia& u);

// The take-offs of a day that its end alone ends.
inline constexpr int BEZ_LIMITU_STARTOW = 2'147'483'647;

// The value with this key or option name, Polish or English ("na_godzine",
// "na-godzine", "per-hour"), or nullptr.
const Ustawienie* znajdzUstawienie(std::string_view nazwa);

// The option names of every value in the language in force, for messages:
// "pasy, bramy, ..." or "runways, gates, ...".
std::string nazwyUstawien();

// The value's description and unit in the language in force: "number of
// runways", "runways".
const char* opisUstawienia(const Ustawienie& u);
const char* mianoUstawienia(const Ustawienie& u);

// "--na-godzine": the Polish name, which CLI11 knows the option by in any
// language (app.count).
std::string opcjaUstawienia(const Ustawienie& u);

// "--per-hour".
std::string opcjaAngielska(const Ustawienie& u);

// The option as the language in force names it, for messages and files.
std::string opcjaWJezyku(const Ustawienie& u);

// Both names for CLI11, the language's first: "--pasy,--runways".
std::string nazwyOpcjiUstawienia(const Ustawienie& u);

// Why x cannot be this value of a set-up (not whole, out of range), or an
// empty text when it can. The value is checked alone: whether it agrees
// with the others (the two ends of the fuel range) is for bladParametrow.
std::string bladUstawienia(const Ustawienie& u, double x);

// What a set-up that runs does not do as its values say, for a warning, or
// an empty text. The airport takes at most one arrival a minute and draws
// the next from the minute the last one came: above 60 an hour every
// minute has one, and the rate is 60 whatever was asked.
std::string ostrzezenieUstawien(const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_USTAWIENIA_USTAWIENIA_H_
