#ifndef LOTNISKO_STAN_LOTNISKA_H_
#define LOTNISKO_STAN_LOTNISKA_H_

namespace lotnisko {

// What the airport holds at the end of a tick, as an engine reports it to
// the run loop.
struct StanLotniska {
  int zajetePasy = 0;
  int zajeteBramy = 0;
  int zajeteMiejsca = 0;
  int maksOczekujacych = 0;  // the most holding in the air at once so far
  int naLiscie = 0;  // every aircraft not yet departed, crashed included
  float czas = 0.0f;
};

}  // namespace lotnisko

#endif  // LOTNISKO_STAN_LOTNISKA_H_
