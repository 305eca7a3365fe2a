#ifndef LOTNISKO_OBSERWATOR_H_
#define LOTNISKO_OBSERWATOR_H_

#include <lotnisko/wynik_przebiegu.h>

namespace lotnisko {

// What can happen to an aircraft, or to the clock, in one run. Each event
// marks the start of a phase, so a list of them tells where every aircraft
// was in every minute.
enum class RodzajZdarzenia {
  PRZYLOT,          // arrives and starts holding
  LADOWANIE,        // an ordinary landing roll starts on a runway
  LADOWANIE_PILNE,  // a landing roll of an aircraft short of fuel starts
  ZJAZD_Z_PASA,     // leaves its runway after the roll
  BRAMA,            // reaches a gate (from the runway or a stand)
  PLAC,             // waits on a parking stand for a gate
  OBSLUGA_KONIEC,   // its gate service is over
  KOLOWANIE,        // leaves the gate and taxis
  PRZED_STARTEM,    // at the runway, waiting for a free one
  START,            // a take-off roll starts on a runway
  WYSTARTOWAL,      // gone: leaves its runway and the airport
  KATASTROFA,       // ran out of fuel while holding
  SKOK_CZASU,       // the clock jumps over minutes when nothing can happen
};

// The name of an event in the event log: "przylot", "ladowanie_pilne".
const char* nazwaZdarzenia(RodzajZdarzenia r);

// One event: the clock when it happened (for a jump, the clock after it),
// the aircraft's number and fuel left (0 and -1 for the clock), and the
// runway it concerns, numbered from 1 (0 when none), and its flight of the
// schedule, if any. An aircraft takes the
// lowest runway number free at that moment. A crash also says why.
struct Zdarzenie {
  RodzajZdarzenia rodzaj = RodzajZdarzenia::PRZYLOT;
  float czas = 0.0f;
  int samolot = 0;
  int pas = 0;
  int paliwo = -1;
  // The aircraft's flight, its place in the set-up's schedule; -1: none.
  int lot = -1;
  // For a crash, why it happened.
  PrzyczynaKatastrofy przyczyna = PrzyczynaKatastrofy::PASY;

  bool operator==(const Zdarzenie&) const = default;
};

// Told by the airport about every event, in the order they happen. The
// airport only refers to its observer; whoever gave it keeps it alive for
// the run.
class Obserwator {
 public:
  virtual ~Obserwator() = default;
  virtual void zdarzenie(const Zdarzenie& z) = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_OBSERWATOR_H_
