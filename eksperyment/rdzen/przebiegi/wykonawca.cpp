#include "przebiegi/wykonawca.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "wspolne/procesory.h"

namespace lotnisko {

namespace {

// Big enough to keep the shared counter cold, small enough that the last
// blocks of a run end together.
constexpr std::size_t BLOK = 4;

// A thread's blocks start at one task and double while they take less than
// this, up to the size asked for: quick tasks go in whole blocks, while a
// block of slow ones (an overloaded airport runs for seconds) neither
// leaves a thread alone at the end nor holds the progress back.
constexpr std::chrono::milliseconds KROTKI_BLOK(2);

std::size_t nastepnyRozmiar(std::size_t ile, std::size_t najwiecej,
                            std::chrono::steady_clock::duration trwal) {
  if (trwal < KROTKI_BLOK) return std::min(najwiecej, 2 * ile);
  return std::max<std::size_t>(1, ile / 2);
}

// The threads that may work at once; the others wait here, each woken
// alone and in turn when one of those leaves, or all at once when the
// gate closes.
class Brama {
 public:
  explicit Brama(unsigned miejsca) : wolne(miejsca) {}

  // False when the gate closed before a place was free.
  bool wejdz() {
    std::unique_lock blokada(zamek);
    if (zamknieta) return false;
    if (wolne > 0 && kolejka.empty()) {
      --wolne;
      return true;
    }
    Czekajacy ja;
    kolejka.push_back(&ja);
    ja.budzik.wait(blokada, [&] { return ja.wpuszczony || zamknieta; });
    return ja.wpuszczony;
  }

  // Once a thread finds no more work, nobody waiting will.
  void zamknij() {
    std::lock_guard blokada(zamek);
    zamknieta = true;
    for (Czekajacy* c : kolejka) c->budzik.notify_one();
    kolejka.clear();
  }

  // The place goes straight to the first waiter, who is woken under the
  // lock: once it sees it is let in, it may leave, and its waker with it.
  void wyjdz() {
    std::lock_guard blokada(zamek);
    if (kolejka.empty()) {
      ++wolne;
      return;
    }
    Czekajacy* pierwszy = kolejka.front();
    kolejka.pop_front();
    pierwszy->wpuszczony = true;
    pierwszy->budzik.notify_one();
  }

 private:
  struct Czekajacy {
    std::condition_variable budzik;
    bool wpuszczony = false;
  };
  std::mutex zamek;
  std::deque<Czekajacy*> kolejka;
  unsigned wolne;
  bool zamknieta = false;
};

// A thread's place behind the gate, if there is one, while it works.
class Kolej {
 public:
  explicit Kolej(Brama* b) : brama(b) {
    if (brama != nullptr && !brama->wejdz()) brama = nullptr, zamknieta = true;
  }
  ~Kolej() {
    if (brama != nullptr) brama->wyjdz();
  }
  Kolej(const Kolej&) = delete;
  Kolej& operator=(const Kolej&) = delete;
  bool wpuszczony() const { return !zamknieta; }

 private:
  Brama* brama;
  bool zamknieta = false;
};

class Praca {
 public:
  Praca(std::size_t ile, std::size_t wBloku,
        const Wykonawca::ZadanieBloku& praca, const std::atomic<bool>* stopZ,
        Brama* b)
      : n(ile),
        blok(wBloku < 1 ? 1 : wBloku),
        zadanie(praca),
        stop(stopZ),
        brama(b) {}

  void watek() {
    try {
      pracuj();
    } catch (...) {
      zapamietajBlad();
    }
    if (brama != nullptr) brama->zamknij();
    zakonczWatek();
  }

  // Stops every thread after the tasks they are on.
  void zatrzymaj() {
    koniecPracy.store(true);
    if (brama != nullptr) brama->zamknij();
  }

  // A task's exception, passed on to the caller once the threads have ended.
  void zglosBlad() const {
    if (blad) std::rethrow_exception(blad);
  }

  // Waits until every thread has ended or `odstep` has passed.
  bool czekaj(unsigned watki, std::chrono::milliseconds odstep) {
    std::unique_lock blokada(zamek);
    return koniec.wait_for(blokada, odstep,
                           [&] { return zakonczone == watki; });
  }

  std::size_t wykonane() const {
    return wykonaneZadania.load(std::memory_order_relaxed);
  }

 private:
  // A thread let in works to the end: handing places on costs a wake-up
  // each, late on a busy machine.
  void pracuj() {
    Kolej kolej(brama);
    if (!kolej.wpuszczony()) return;
    for (std::size_t ile = 1; jedenBlok(ile);) {
    }
  }

  // The next block, `ile` tasks at most; false when none is left or the
  // work stops.
  bool jedenBlok(std::size_t& ile) {
    if (zatrzymana()) return false;
    std::size_t od = nastepny.fetch_add(ile, std::memory_order_relaxed);
    if (od >= n) return false;
    std::size_t po = std::min(n, od + ile);
    auto start = std::chrono::steady_clock::now();
    zadanie(od, po);
    wykonaneZadania.fetch_add(po - od, std::memory_order_relaxed);
    ile = nastepnyRozmiar(ile, blok, std::chrono::steady_clock::now() - start);
    return true;
  }

  bool zatrzymana() const {
    return koniecPracy.load(std::memory_order_relaxed) ||
           (stop != nullptr && stop->load(std::memory_order_relaxed));
  }

  void zapamietajBlad() {
    std::lock_guard blokada(zamek);
    if (!blad) blad = std::current_exception();
    zatrzymaj();
  }

  void zakonczWatek() {
    std::lock_guard blokada(zamek);
    ++zakonczone;
    koniec.notify_all();
  }

  std::size_t n;
  std::size_t blok;
  const Wykonawca::ZadanieBloku& zadanie;
  const std::atomic<bool>* stop;
  Brama* brama;  // none when every thread may work at once
  std::atomic<std::size_t> nastepny{0};
  std::atomic<std::size_t> wykonaneZadania{0};
  std::atomic<bool> koniecPracy{false};
  std::mutex zamek;
  std::condition_variable koniec;
  unsigned zakonczone = 0;
  std::exception_ptr blad;
};

}  // namespace

Wykonawca::Wykonawca(unsigned ileWatkow, std::chrono::milliseconds coIle,
                     unsigned ileNaRaz)
    : watki(ileWatkow < 1 ? 1 : ileWatkow),
      naRaz(ileNaRaz > 0 ? ileNaRaz : procesoryProcesu()),
      odstep(coIle) {}

std::size_t Wykonawca::wykonaj(std::size_t n, const Zadanie& zadanie,
                               const Postep& postep,
                               const std::atomic<bool>* stop) {
  auto poKolei = [&zadanie](std::size_t od, std::size_t po) {
    for (std::size_t i = od; i < po; ++i) zadanie(i);
  };
  return wykonajBloki(n, BLOK, poKolei, postep, stop);
}

std::size_t Wykonawca::wykonajBloki(std::size_t n, std::size_t blok,
                                    const ZadanieBloku& zadanie,
                                    const Postep& postep,
                                    const std::atomic<bool>* stop) {
  std::optional<Brama> brama;
  if (watki > naRaz) brama.emplace(naRaz);
  Praca praca(n, blok, zadanie, stop, brama ? &*brama : nullptr);
  std::vector<std::jthread> watkiPracy;
  try {
    for (unsigned i = 0; i < watki; ++i)
      watkiPracy.emplace_back([&praca] { praca.watek(); });
  } catch (...) {
    // The threads already started end at once; leaving joins them.
    praca.zatrzymaj();
    throw;
  }
  while (!praca.czekaj(watki, odstep))
    if (postep) postep(praca.wykonane());
  if (postep) postep(praca.wykonane());
  praca.zglosBlad();
  return praca.wykonane();
}

}  // namespace lotnisko
