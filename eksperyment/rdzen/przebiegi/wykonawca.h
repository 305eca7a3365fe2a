#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_WYKONAWCA_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_WYKONAWCA_H_

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>

namespace lotnisko {

// Runs zadanie(0) .. zadanie(n - 1) on `watki` threads. The threads take
// small blocks of consecutive indices from one shared counter, so a slow
// point of a sweep does not leave a thread idle, and nothing else is shared
// between runs: each task writes only its own slot of a vector sized
// beforehand. No block starts once *stop is set. An exception from a task
// stops the rest and comes out of wykonaj(), as does a thread that cannot
// start.
//
// The runs keep the processors busy: more threads than they can run at
// once only take turns, and a thread put aside in the middle of a block
// holds back the rows of every block after it. So at most `naRaz` threads
// (the processors this process may use, unless told) work at once, each to
// the end of the work; the others wait for a place and end with the work.
class Wykonawca {
 public:
  using Zadanie = std::function<void(std::size_t indeks)>;
  // The tasks of indices [od, po), on one thread, in their order.
  using ZadanieBloku = std::function<void(std::size_t od, std::size_t po)>;
  using Postep = std::function<void(std::size_t wykonane)>;

  explicit Wykonawca(
      unsigned ileWatkow,
      std::chrono::milliseconds coIle = std::chrono::milliseconds(250),
      unsigned ileNaRaz = 0);

  unsigned ileWatkow() const { return watki; }
  // The threads that work at once.
  unsigned ileNaRaz() const { return std::min(watki, naRaz); }

  // While the threads work, the calling thread reports the count of tasks
  // done to `postep` (if given) about every `odstep`. Returns that count.
  std::size_t wykonaj(std::size_t n, const Zadanie& zadanie,
                      const Postep& postep = {},
                      const std::atomic<bool>* stop = nullptr);

  // The same with blocks of consecutive indices given whole to one call,
  // for tasks that share work within a block: a thread's blocks grow from
  // one index to `blok` while they are quick.
  std::size_t wykonajBloki(std::size_t n, std::size_t blok,
                           const ZadanieBloku& zadanie,
                           const Postep& postep = {},
                           const std::atomic<bool>* stop = nullptr);

 private:
  unsigned watki;
  unsigned naRaz;
  std::chrono::milliseconds odstep;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_WYKONAWCA_H_
