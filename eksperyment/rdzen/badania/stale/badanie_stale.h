#ifndef LOTNISKO_EKSPERYMENT_BADANIA_STALE_BADANIE_STALE_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_STALE_BADANIE_STALE_H_

#include <vector>

#include "badania/badanie.h"

namespace lotnisko {

// The plain experiment: every run of the plan, as many at each point,
// summarised; also a slice of an adaptive study, whose merge decides.
class BadanieStale : public Badanie {
 public:
  std::vector<bool> przeprowadz(const Warsztat& warsztat) override;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_STALE_BADANIE_STALE_H_
