/*
 * Worker threads take file numbers in increasing order and read each file through the callback
 * into that file's own deque, while the consumer draws batches with nastepna. One mutex guards the
 * deques, the next file number and the stop flag. One condition variable announces new batches,
 * freed room, file ends and stopping.
 */
#include "pliki/kolejka_plikow.h"

#include <cassert>
#include <utility>

namespace lotnisko {

namespace {

// Batches waiting in a file: enough to keep the reader busy.
constexpr std::size_t NAJWIECEJ_PACZEK = 4;

}  // namespace

KolejkaPlikow::KolejkaPlikow(std::size_t n, std::size_t w, Czytaj c)
    : czytaj(std::move(c)), pliki(n) {
  assert(w >= 1);
  for (std::size_t i = 0; i < w && i < n; ++i)
    watki.emplace_back([this] { pracuj(); });
}

KolejkaPlikow::~KolejkaPlikow() {
  {
    std::lock_guard<std::mutex> l(m);
    stop = true;
  }
  zmiana.notify_all();
  // Joins the threads; the flag must be set and announced first, or a worker waiting in wstaw on a
  // full deque would never wake.
  watki.clear();
}

void KolejkaPlikow::pracuj() {
  for (;;) {
    std::size_t i;
    {
      std::lock_guard<std::mutex> l(m);
      if (stop || nastepnyPlik == pliki.size()) return;
      i = nastepnyPlik++;
    }
    try {
      czytaj(i, [&](Paczka&& p) { return wstaw(i, std::move(p)); });
      zakoncz(i, nullptr);
    } catch (...) {
      zakoncz(i, std::current_exception());
    }
  }
}

bool KolejkaPlikow::wstaw(std::size_t i, Paczka&& p) {
  std::unique_lock<std::mutex> l(m);
  zmiana.wait(
      l, [&] { return stop || pliki[i].paczki.size() < NAJWIECEJ_PACZEK; });
  if (stop) return false;
  pliki[i].paczki.push_back(std::move(p));
  zmiana.notify_all();
  return true;
}

void KolejkaPlikow::zakoncz(std::size_t i, std::exception_ptr blad) {
  {
    std::lock_guard<std::mutex> l(m);
    pliki[i].koniec = true;
    pliki[i].blad = std::move(blad);
  }
  zmiana.notify_all();
}

std::optional<Paczka> KolejkaPlikow::nastepna(std::size_t i) {
  std::unique_lock<std::mutex> l(m);
  Plik& p = pliki[i];
  zmiana.wait(l, [&] { return !p.paczki.empty() || p.koniec; });
  // Batches queued before a failure still go out; the stored exception is rethrown only once the
  // deque is empty.
  if (!p.paczki.empty()) {
    Paczka wynik = std::move(p.paczki.front());
    p.paczki.pop_front();
    zmiana.notify_all();
    return wynik;
  }
  if (p.blad) std::rethrow_exception(p.blad);
  return {};
}

}  // namespace lotnisko
