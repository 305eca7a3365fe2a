/*
 * Words the core's refusals of a set-up for people. The core gives a reason and up to two values;
 * opisOdmowy uses the reason as an index into the table of sentences, translates the sentence and
 * fills in the values. The two functions on Parametry differ only in the core check they run
 * first, and OpcjeUstawien::sprawdz compares their results to tell a bad value from values that
 * disagree.
 */
#include "wspolne/ustawienia/opis_odmowy.h"

#include <cassert>
#include <iterator>

#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// In the order of PowodOdmowy.
constexpr const char* OPISY[] = {
    "",
    N_("the number of runways must be at least 1, is {0}"),
    N_("the number of gates must be at least 1, is {0}"),
    N_("the number of stands must be at least 1, is {0}"),
    N_("the number of take-offs must be at least 1, is {0}"),
    N_("the number of aircraft an hour must be positive and finite, is {0}"),
    N_("the time limit must be in (0, 16000000] minutes, is {0}"),
    N_("the arrival scale must be in (0, 1000000], is {0}"),
    N_("the start of the day must be in [00:00, 23:59], is minute {0}"),
    N_("the end of the day must be in [0, 16000000] minutes, is {0}"),
    N_("the arrival period from minute {0}: the minute must be at least 0"),
    N_("the arrival period from minute {0}: the periods must come in order, "
       "each after the one before"),
    N_("the arrival period from minute {0}: the arrivals an hour must be in "
       "[0, 1000000], are {1}"),
    N_("the closure from minute {0}: it must end after it starts, within [0, "
       "16000000] minutes"),
    N_("the closure from minute {0}: it closes from 0 to 1000000 runways and "
       "gates"),
    N_("the closure from minute {0}: it closes at least one runway or gate"),
    N_("the mean delay must be in [-1000000, 1000000] minutes, is {0}"),
    N_("the standard deviation of the delay must be in [0, 1000000] minutes, "
       "is {0}"),
    N_("the flight at minute {0}: its time must be in [0, 16000000] minutes"),
    N_("the flight at minute {0}: its fuel must be in [0, 1000000] minutes"),
    N_("the lower end of the fuel on arrival must be in [0, 1000000] minutes, "
       "is {0}"),
    N_("the upper end of the fuel on arrival must be in [0, 1000000] minutes, "
       "is {0}"),
    N_("the urgent landing threshold must be in [0, 1000000] minutes, is {0}"),
    N_("the mean roll must be in [0, 1000000] minutes, is {0}"),
    N_("the standard deviation of the roll must be in [0, 1000000] minutes, "
       "is {0}"),
    N_("the shortest roll must be in [1, 1000000] minutes, is {0}"),
    N_("the mean portion of a service must be in [0, 1000000] minutes, is "
       "{0}"),
    N_("the standard deviation of a portion of a service must be in [0, "
       "1000000] minutes, is {0}"),
    N_("the shortest portion of a service must be in [1, 1000000] minutes, is "
       "{0}"),
    N_("the fixed part of a service must be in [0, 1000000] minutes, is {0}"),
    N_("the taxi time must be in [1, 1000000] minutes, is {0}"),
    N_("the fuel range is empty: its lower end ({0}) must be below its upper "
       "end ({1})"),
};
// A reason added to the core without a sentence here stops the build. Only the number is compared:
// two sentences in the wrong order would still compile and describe the wrong fault.
static_assert(std::size(OPISY) == POWODOW_ODMOWY);

}  // namespace

std::string opisOdmowy(const Odmowa& o) {
  auto i = static_cast<std::size_t>(o.powod);
  // Guards the index into OPISY in builds that keep asserts; with NDEBUG it is gone.
  assert(i < POWODOW_ODMOWY);
  if (!o) return {};
  // The table holds untranslated texts, and tr runs at each call, so the language in force at that
  // moment decides. Both values are passed whatever the sentence uses: the arrivals an hour take
  // the minute as {0} and the rate as {1}, while the number of runways needs only {0}.
  return wypelnij(tr(OPISY[i]), {o.wartosci[0], o.wartosci[1]});
}

std::string opisOdmowyWartosci(const Parametry& p) {
  return opisOdmowy(odmowaWartosci(p));
}

std::string opisOdmowyParametrow(const Parametry& p) {
  return opisOdmowy(odmowaParametrow(p));
}

}  // namespace lotnisko
