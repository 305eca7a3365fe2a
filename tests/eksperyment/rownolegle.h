#ifndef LOTNISKO_TESTS_EKSPERYMENT_ROWNOLEGLE_H_
#define LOTNISKO_TESTS_EKSPERYMENT_ROWNOLEGLE_H_

// The repetitions of the error measurements, on threads: zrob(i) for every
// i in [0, n), each once, on `watki` threads. Each repetition writes only
// its own slot, so the results do not depend on the threads.
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace lotnisko {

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

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_EKSPERYMENT_ROWNOLEGLE_H_
