#ifndef LOTNISKO_ODMOWA_H_
#define LOTNISKO_ODMOWA_H_

#include <array>
#include <string>

namespace lotnisko {

// Which value of a set-up cannot be simulated, and why: the core names the
// refusal and gives its numbers, and whoever shows it to people words it
// in their language. Each reason is one whole sentence with up to two
// values in it ({0}, {1}); the order here is the order of every table of
// their texts.
enum class PowodOdmowy {
  BRAK,  // nothing refused
  LICZBA_PASOW,
  LICZBA_BRAM,
  LICZBA_MIEJSC,
  LICZBA_STARTOW,
  NA_GODZINE,
  LIMIT_CZASU,
  SKALA_PRZYLOTOW,
  POCZATEK_DNIA,
  KONIEC_DNIA,
  OKRES_MINUTA,
  OKRES_KOLEJNOSC,
  OKRES_NA_GODZINE,
  ZAMKNIECIE_CZAS,
  ZAMKNIECIE_ZAKRES,
  ZAMKNIECIE_PUSTE,
  OPOZNIENIE_SREDNIA,
  OPOZNIENIE_ODCHYLENIE,
  LOT_CZAS,
  LOT_PALIWO,
  PALIWO_OD,
  PALIWO_DO,
  PROG_PILNY,
  ROZBIEG_SREDNIA,
  ROZBIEG_ODCHYLENIE,
  ROZBIEG_MIN,
  OBSLUGA_SREDNIA,
  OBSLUGA_ODCHYLENIE,
  OBSLUGA_MIN,
  OBSLUGA_STALA,
  KOLOWANIE,
  ZAKRES_PALIWA,
};

inline constexpr std::size_t POWODOW_ODMOWY =
    static_cast<std::size_t>(PowodOdmowy::ZAKRES_PALIWA) + 1;

// A refusal: its reason and the values the sentence shows, as text.
struct Odmowa {
  PowodOdmowy powod = PowodOdmowy::BRAK;
  std::array<std::string, 2> wartosci;

  explicit operator bool() const { return powod != PowodOdmowy::BRAK; }
};

// The refusal in the core's own words (Polish without diacritics), with
// its values in place; an empty text for no refusal.
std::string tekstOdmowy(const Odmowa& o);

}  // namespace lotnisko

#endif  // LOTNISKO_ODMOWA_H_
