#ifndef LOTNISKO_TESTS_EKSPERYMENT_POMIAR_BLEDU_H_
#define LOTNISKO_TESTS_EKSPERYMENT_POMIAR_BLEDU_H_

// What the error measurements by repetition share: their repetitions on
// threads, and a count of wrong answers with its exact upper bound.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "statystyka/clopper_pearson.h"

namespace lotnisko {

// zrob(i) for every i in [0, n), each once, on `watki` threads. Each
// repetition writes only its own slot, so the results do not depend on the
// threads.
template <class F>
void rownolegle(std::size_t n, F zrob, int watki = 6) {
  std::atomic<std::size_t> nastepny{0};
  std::vector<std::thread> w;
  for (int k = 0; k < watki; ++k)
    w.emplace_back([&] {
      for (std::size_t i = nastepny++; i < n; i = nastepny++) zrob(i);
    });
  for (std::thread& t : w) t.join();
}

// "3 of 200 (95% up to 0.038)": k wrong of n, with the one-sided bound.
inline std::string zPrzedzialem(std::size_t k, std::size_t n) {
  PrzedzialUdzialu p = przedzialUdzialu(k, n, 0.95);
  return std::to_string(k) + " of " + std::to_string(n) + " (95% up to " +
         std::to_string(p.gorna) + ")";
}

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_EKSPERYMENT_POMIAR_BLEDU_H_
