#ifndef LOTNISKO_PARAMETRY_H_
#define LOTNISKO_PARAMETRY_H_

#include <string>

namespace lotnisko {

// The airport's set-up and the rule that ends a run. The defaults are the
// airport the program simulates: 2 runways, 25 gates, 5 parking stands,
// 8.4 arrivals an hour, a run of 100 take-offs.
struct Parametry {
  int liczbaPasow = 2;
  int liczbaBram = 25;
  int liczbaMiejsc = 5;
  float samolotowNaGodzine = 8.4f;
  int startowDoKonca = 100;
  // A set-up that can never reach its take-offs stops here, unfinished.
  double limitCzasu = 1'000'000.0;

  bool operator==(const Parametry&) const = default;
};

// Why the set-up cannot be simulated, or an empty text when it can.
std::string bladParametrow(const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_PARAMETRY_H_
