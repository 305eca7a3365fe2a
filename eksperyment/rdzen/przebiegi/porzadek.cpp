#include "przebiegi/porzadek.h"

#include <chrono>

namespace lotnisko {

namespace {

// An interrupt sets *stop from a signal handler, which cannot wake a
// waiting thread: waiters look at it this often.
constexpr std::chrono::milliseconds SPRAWDZANIE(50);

}  // namespace

bool Porzadek::zatrzymany() const {
  return zepsuty || urwany || (stop != nullptr && stop->load());
}

bool Porzadek::czekaj(std::size_t ostatni) {
  std::unique_lock blokada(zamek);
  while (ostatni >= nastepny + okno && !zatrzymany())
    postep.wait_for(blokada, SPRAWDZANIE);
  return !zatrzymany();
}

BlokWierszy& Porzadek::wez() {
  std::lock_guard blokada(zamek);
  if (wolne.empty())
    return *bloki.emplace_back(std::make_unique<BlokWierszy>());
  BlokWierszy* blok = wolne.back();
  wolne.pop_back();
  return *blok;
}

void Porzadek::przyjmij(BlokWierszy& blok) {
  std::unique_lock blokada(zamek);
  czekajace.push_back(&blok);
  // The thread handing on now takes this block too when its turn comes.
  if (oddaje) return;
  oddaje = true;
  try {
    oddajKolejne(blokada);
  } catch (...) {
    zepsuty = true;
    oddaje = false;
    postep.notify_all();
    throw;
  }
  oddaje = false;
}

BlokWierszy* Porzadek::nastepnyWKolejce() {
  if (zepsuty || urwany) return nullptr;
  for (auto it = czekajace.begin(); it != czekajace.end(); ++it) {
    if ((*it)->od() != nastepny) continue;
    BlokWierszy* blok = *it;
    czekajace.erase(it);
    return blok;
  }
  return nullptr;
}

void Porzadek::oddajKolejne(std::unique_lock<std::mutex>& blokada) {
  while (BlokWierszy* blok = nastepnyWKolejce()) oddajJeden(blokada, *blok);
}

// The rows go on with the lock let go, so that the threads that end their
// blocks meanwhile leave them and go back to their runs.
void Porzadek::oddajJeden(std::unique_lock<std::mutex>& blokada,
                          BlokWierszy& blok) {
  blokada.unlock();
  try {
    oddaj(blok);
  } catch (...) {
    blokada.lock();
    throw;
  }
  blokada.lock();
  nastepny += blok.ile();
  urwany = !blok.pelny();
  wolne.push_back(&blok);
  postep.notify_all();
}

}  // namespace lotnisko
