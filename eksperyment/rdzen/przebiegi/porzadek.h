#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_PORZADEK_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_PORZADEK_H_

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "przebiegi/blok_wierszy.h"

namespace lotnisko {

// Puts blocks of rows that end on many threads in any order back in the
// order of their indices: each is handed on as soon as every one before it
// has been, by one thread at a time, while the others go on with their
// runs. A block cut short ends what is handed on: the blocks after it wait
// for runs that will not be. A block reaching more than `okno` past the
// first run not handed on waits before it starts, so at most that many
// runs wait in memory however slow one is. Owns the blocks' buffers, which
// go back to be used again once handed on.
class Porzadek {
 public:
  using Oddaj = std::function<void(const BlokWierszy&)>;

  Porzadek(std::size_t ileNaprzod, Oddaj dalej, const std::atomic<bool>* stopZ)
      : okno(ileNaprzod), oddaj(std::move(dalej)), stop(stopZ) {}

  // Waits until a block whose last run index is `ostatni` may start. False
  // when it must not: *stop is set or handing on failed or ended.
  bool czekaj(std::size_t ostatni);

  // A buffer for a block, the caller's until it goes to przyjmij().
  BlokWierszy& wez();

  // The block, closed. Hands on what is now in order; an exception from
  // oddaj comes out here, and every waiting block gives up.
  void przyjmij(BlokWierszy& blok);

 private:
  bool zatrzymany() const;
  BlokWierszy* nastepnyWKolejce();
  void oddajKolejne(std::unique_lock<std::mutex>& blokada);
  void oddajJeden(std::unique_lock<std::mutex>& blokada, BlokWierszy& blok);

  std::size_t okno;
  Oddaj oddaj;
  const std::atomic<bool>* stop;
  std::mutex zamek;
  std::condition_variable postep;
  std::vector<std::unique_ptr<BlokWierszy>> bloki;
  std::vector<BlokWierszy*> wolne, czekajace;
  std::size_t nastepny = 0;
  bool oddaje = false;   // a thread is handing blocks on
  bool urwany = false;   // a block was cut short: nothing after it goes
  bool zepsuty = false;  // handing on failed
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_PORZADEK_H_
