#ifndef LOTNISKO_TESTS_ZEGAR_WATKU_H_
#define LOTNISKO_TESTS_ZEGAR_WATKU_H_

#include <lotnisko/crand.h>

#include <cstdint>

namespace lotnisko {

// Whether the thread's generators seed from the clock again, with the count
// of seedings restarted: the first draw of a new clock generator is that of
// a seeding at count 0 in some millisecond.
inline bool watekNaZegarze() {
  Crand zegarowy(Crand::ZIARNO_ZEGAROWE);
  int pierwsza = zegarowy.rnd_int();
  bool zZegara = false;
  for (std::uint32_t m = 0; m < 1000 && !zZegara; ++m)
    zZegara = Crand(Crand::ziarnoZOdczytu(0, m)).rnd_int() == pierwsza;
  return zZegara;
}

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_ZEGAR_WATKU_H_
