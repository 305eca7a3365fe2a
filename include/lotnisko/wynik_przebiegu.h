#ifndef LOTNISKO_WYNIK_PRZEBIEGU_H_
#define LOTNISKO_WYNIK_PRZEBIEGU_H_

#include <array>
#include <cstdint>

namespace lotnisko {

// Why an aircraft crashed, read from its last minutes: the ticks in which
// it held with fuel at or below the urgent threshold. Over those ticks the
// airport counts the landing steps that found a runway free but every
// stand taken, the runways departures took and the runways other aircraft
// landed on (each of them had less fuel, or as little and came first).
enum class PrzyczynaKatastrofy {
  MIEJSCA,      // a runway came free, but every stand was taken
  STARTY,       // departures took a runway, at least as often as landings
  WYPRZEDZONY,  // aircraft with less fuel took more runways than departures
  PASY,         // no runway came free at all: rolls begun earlier held them
};
constexpr int LICZBA_PRZYCZYN = 4;

// "miejsca", "starty", "wyprzedzony", "pasy", as the files write it.
const char* nazwaPrzyczyny(PrzyczynaKatastrofy p);

// The counters of the end report, kept as a run goes by whichever engine
// runs it: the airport itself or the engine of quiet runs. Plain values.
struct LicznikiRaportu {
  int katastrofy = 0;
  // The least fuel a holding aircraft had left; it means something only
  // when ktosCzekal: a run in which nobody held keeps its starting mark.
  int minimalnePaliwo = 0;
  bool ktosCzekal = false;  // some aircraft held in the air for a minute
  int maksCzekania = 0;
  // Minutes of holding of every aircraft: it can pass an int long before
  // the time limit when aircraft with plenty of fuel queue for one runway.
  std::int64_t sumaCzekania = 0;
  int dodanoSamolotow = 0;  // arrivals so far; the last one's number
  int sumaWyladowanych = 0;
  int sumaStartow = 0;
  int sumaPilnych = 0;
  // Beside the report: minutes held by the aircraft that landed, counted
  // when they land; the longest holding of an aircraft that landed or
  // crashed; crashes by their reason, indexed by PrzyczynaKatastrofy.
  int sumaCzekaniaWyladowanych = 0;
  int maksCzekaniaWszystkich = 0;
  std::array<int, LICZBA_PRZYCZYN> katastrofyPrzez{};

  bool operator==(const LicznikiRaportu&) const = default;
};

// The figures of one whole run: the counters of the end report, and what
// only the run can see (the end clock, the most aircraft holding at once,
// the time averages of runways, gates and stands in use).
struct WynikPrzebiegu : LicznikiRaportu {
  // Reached its take-offs, or the end of its day, before the time limit.
  bool ukonczony = false;
  double sredniCzasOczekiwania = 0.0;
  int samolotowNaLiscie = 0;
  int zajetePasy = 0;
  int zajeteBramy = 0;
  int zajeteMiejsca = 0;
  float czasKonca = 0.0f;
  int maksOczekujacych = 0;
  double srednioZajetychPasow = 0.0;
  double srednioZajetychBram = 0.0;
  double srednioZajetychMiejsc = 0.0;

  // Every field, the counters included, so a new one cannot be forgotten.
  bool operator==(const WynikPrzebiegu&) const = default;
};

}  // namespace lotnisko

#endif  // LOTNISKO_WYNIK_PRZEBIEGU_H_
