#ifndef LOTNISKO_PARAMETRY_H_
#define LOTNISKO_PARAMETRY_H_

#include <lotnisko/odmowa.h>

#include <string>
#include <vector>

namespace lotnisko {

// From minute `od` of the run (0: its start) until the next period,
// `naGodzine` arrivals an hour; 0 closes the sky.
struct OkresPrzylotow {
  int od = 0;
  double naGodzine = 0.0;

  bool operator==(const OkresPrzylotow&) const = default;
};

// Runways and gates closed for works from minute `od` until minute `koniec`
// (not included): that many fewer can be given; a runway already taken is
// left to end its roll, an aircraft at a gate to end its service.
struct Zamkniecie {
  int od = 0;
  int koniec = 0;
  int pasy = 0;
  int bramy = 0;

  bool operator==(const Zamkniecie&) const = default;
};

// One flight of a schedule: due at minute `czas` of the run, with `paliwo`
// minutes of fuel on arrival (-1: drawn as for any aircraft), named `nazwa`
// in the outputs (the runs never read it).
struct Lot {
  int czas = 0;
  int paliwo = -1;
  std::string nazwa;

  bool operator==(const Lot&) const = default;
};

// The airport's set-up, the rules of its traffic and the rule that ends a
// run. The defaults are the airport the program simulates: 2 runways, 25
// gates, 5 parking stands, 8.4 arrivals an hour, a run of 100 take-offs.
// The rules only shape what each draw becomes: every value takes the same
// draws in the same order, so runs with one number share their randomness
// across set-ups.
struct Parametry {
  int liczbaPasow = 2;
  int liczbaBram = 25;
  int liczbaMiejsc = 5;
  float samolotowNaGodzine = 8.4f;
  // The day's demand: the rate of each period, in the order of their
  // minutes; before the first one, samolotowNaGodzine. Every rate is
  // multiplied by skalaPrzylotow, so one day can be swept busier.
  std::vector<OkresPrzylotow> przyloty;
  double skalaPrzylotow = 1.0;
  // false: at most one arrival a tick, the next drawn from the minute the
  // last one came, as the airport always did. true: every arrival due by
  // the tick comes in it, the next drawn from the time of the one before,
  // so the stream has the rate it is given, above 60 an hour too.
  bool wszystkiePrzyloty = false;
  // The clock time of minute 0, in minutes after midnight; it names the
  // hours of the day and moves nothing.
  int poczatekDnia = 0;
  // A day of this many minutes: the run ends with the tick that reaches it,
  // complete whatever its take-offs. 0: no such day.
  int koniecDnia = 0;
  std::vector<Zamkniecie> zamkniecia;  // may overlap: they add up
  int startowDoKonca = 100;
  // A set-up that can never reach its take-offs stops here, unfinished.
  double limitCzasu = 1'000'000.0;

  // Fuel on arrival: whole minutes, uniform on [paliwoOd, paliwoDo).
  int paliwoOd = 15;
  int paliwoDo = 120;
  // Holding aircraft with this much fuel or less land ahead of departures.
  int progPilny = 14;
  // A landing or take-off roll: normal, truncated to whole minutes, never
  // shorter than its minimum.
  double rozbiegSrednia = 7.0;
  double rozbiegOdchylenie = 1.0;
  int rozbiegMin = 4;
  // Each of the two drawn portions of a gate service, likewise, and the
  // minutes every service adds to them.
  double obslugaSrednia = 10.0;
  double obslugaOdchylenie = 2.0;
  int obslugaMin = 5;
  double obslugaStala = 5.0;
  // The countdown of the taxi from the gate to the runway.
  int kolowanie = 5;
  // A schedule, by time, in place of the random arrivals: each flight comes
  // in the first tick at or after its time plus a normal delay drawn from a
  // stream of the run number alone, so a run's delays are the same in every
  // set-up. `plikRozkladu` and `skrotRozkladu` (the file and a digest of its
  // bytes) name it in files of runs; the runs read only the flights.
  std::vector<Lot> rozklad;
  std::string plikRozkladu;
  std::string skrotRozkladu;
  double opoznienieSrednia = 0.0;
  double opoznienieOdchylenie = 0.0;

  bool operator==(const Parametry&) const = default;
};

// Why one of the values, taken alone, cannot be simulated, or no refusal
// when each of them can.
Odmowa odmowaWartosci(const Parametry& p);

// Why the set-up cannot be simulated: a refusal of odmowaWartosci, or
// values that do not agree (an empty fuel range); no refusal when it can.
Odmowa odmowaParametrow(const Parametry& p);

// The refusals above in the core's own words (tekstOdmowy), an empty text
// for none. The message names the value.
std::string bladWartosci(const Parametry& p);
std::string bladParametrow(const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_PARAMETRY_H_
