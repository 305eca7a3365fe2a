#ifndef LOTNISKO_PROGRAM_HISTORIA_H_
#define LOTNISKO_PROGRAM_HISTORIA_H_

#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lotnisko {

// Where an aircraft is between two of its events, as a timeline shows it.
enum class Etap {
  OCZEKIWANIE,    // holding in the air
  LADOWANIE,      // landing roll, on its runway
  PO_LADOWANIU,   // off the runway, waiting for a gate or a stand
  PLAC,           // on a parking stand
  BRAMA,          // at a gate, in service or ready to leave
  KOLOWANIE,      // taxiing to the runway
  PRZED_STARTEM,  // waiting for a free runway
  START,          // take-off roll, on its runway
  WYSTARTOWAL,    // gone
  KATASTROFA,     // crashed
};
constexpr int LICZBA_ETAPOW = 10;

// "oczekiwanie", "plac", ... as the files write it.
const char* nazwaEtapu(Etap e);

// One stretch of time an aircraft spent in one stage: [od, do).
struct Odcinek {
  Etap etap;
  float od;
  float koniec;
};

// One aircraft's visit, read from the event log of its run. Times are the
// run's clock in minutes; a missing time is a step it never reached.
struct HistoriaSamolotu {
  int numer = 0;
  std::string lot;  // its flight's name in the schedule, if any
  float przylot = 0.0f;
  int paliwo = 0;  // on arrival
  std::optional<float> ladowanie;
  bool pilne = false;
  int pas = 0;  // the runway it landed on
  int minutOczekiwania = 0;
  int minutNaPlacu = 0;
  std::optional<float> bramaOd;
  std::optional<float> bramaDo;
  std::optional<float> start;
  std::optional<float> wystartowal;
  std::optional<float> katastrofa;
  PrzyczynaKatastrofy przyczyna{};  // of a crash
  Etap koniec = Etap::OCZEKIWANIE;  // where it was when the run ended
  std::vector<Odcinek> odcinki;     // in order, ending at the run's end
};

// Every aircraft that arrived, in the order of arrival. `czasKonca` is the
// clock when the run ended; `rozklad`, the run's schedule, names the flights.
std::vector<HistoriaSamolotu> historie(std::span<const Zdarzenie> zdarzenia,
                                       float czasKonca,
                                       std::span<const Lot> rozklad = {});

}  // namespace lotnisko

#endif  // LOTNISKO_PROGRAM_HISTORIA_H_
