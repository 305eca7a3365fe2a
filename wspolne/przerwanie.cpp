#include "wspolne/przerwanie.h"

#include <limits.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace lotnisko {

namespace {

std::atomic<bool> flaga{false};

// The temporary files a second interrupt removes. Plain memory and atomics
// only: the handler may use nothing else.
constexpr int MIEJSC = 16;
enum Stan { WOLNE, PISANE, ZAJETE };
struct Miejsce {
  std::atomic<int> stan{WOLNE};
  char sciezka[PATH_MAX] = {};
};
Miejsce tymczasowe[MIEJSC];
std::atomic<int> tworzone{0};
std::atomic<bool> chronione{false};
std::atomic<bool> sygnalyGospodarza{false};

// The line of a second interrupt, in two buffers: the program fills the one
// the handler does not read, then switches.
constexpr std::size_t DLUGOSC_OPISU = 512;
struct Opis {
  char tekst[DLUGOSC_OPISU] = {};
  std::size_t dlugosc = 0;
};
Opis opisy[2];
std::atomic<int> biezacyOpis{0};

void napiszOpis() {
  const Opis& o = opisy[biezacyOpis.load()];
  std::size_t zapisane = 0;
  for (int proby = 0; zapisane < o.dlugosc && proby < 8; ++proby) {
    ssize_t n = write(STDERR_FILENO, o.tekst + zapisane, o.dlugosc - zapisane);
    if (n > 0) zapisane += static_cast<std::size_t>(n);
  }
}

// A file being made in another thread is registered within microseconds;
// waiting longer than this would break "at once".
void poczekajNaTworzone() {
  struct timespec chwila {
    0, 1'000'000
  };
  for (int i = 0; i < 100 && tworzone.load() > 0; ++i)
    nanosleep(&chwila, nullptr);
}

void usunTymczasowe() {
  poczekajNaTworzone();
  for (Miejsce& m : tymczasowe)
    if (m.stan.load() == ZAJETE) unlink(m.sciezka);
}

void naPrzerwanie(int sygnal) {
  if (!flaga.exchange(true) || chronione.load()) return;
  usunTymczasowe();
  napiszOpis();
  signal(sygnal, SIG_DFL);
  raise(sygnal);
}

sigset_t sygnalyPrzerwania() {
  sigset_t zbior;
  sigemptyset(&zbior);
  sigaddset(&zbior, SIGINT);
  sigaddset(&zbior, SIGTERM);
  sigaddset(&zbior, SIGHUP);
  return zbior;
}

}  // namespace

void lapPrzerwania() {
  if (sygnalyGospodarza.load()) return;
  struct sigaction a {};
  a.sa_handler = naPrzerwanie;
  // Every one of them waits while the handler runs, so one handler sees
  // another as the second. A closed terminal or a dropped ssh session
  // (SIGHUP) must not cost the finished runs either.
  a.sa_mask = sygnalyPrzerwania();
  sigaction(SIGINT, &a, nullptr);
  sigaction(SIGTERM, &a, nullptr);
  sigaction(SIGHUP, &a, nullptr);
  // A reader that goes away (`| head`) must not kill the program before it
  // has written its files: the write fails instead, and is reported.
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignoruj, nullptr);
}

void opiszDrugiePrzerwanie(std::string_view wiersz) {
  int wolny = 1 - biezacyOpis.load();
  Opis& o = opisy[wolny];
  o.dlugosc = std::min(wiersz.size(), DLUGOSC_OPISU - 1);
  std::memcpy(o.tekst, wiersz.data(), o.dlugosc);
  o.tekst[o.dlugosc++] = '\n';
  biezacyOpis.store(wolny);
}

void chronZachowanie() { chronione.store(true); }

void ignorujLimitRozmiaru() {
  struct sigaction ignoruj {};
  ignoruj.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignoruj, nullptr);
}

const std::atomic<bool>& przerwano() { return flaga; }

void zostawSygnalyGospodarzowi() { sygnalyGospodarza.store(true); }

void przerwij() { flaga.store(true); }

void wyczyscPrzerwanie() {
  flaga.store(false);
  chronione.store(false);
}

void sprawdzPrzerwanie() {
  if (flaga.load() && !chronione.load()) throw Przerwanie{};
}

TworzenieTymczasowego::TworzenieTymczasowego() {
  sigset_t zbior = sygnalyPrzerwania();
  pthread_sigmask(SIG_BLOCK, &zbior, &poprzednie);
  tworzone.fetch_add(1);
}

TworzenieTymczasowego::~TworzenieTymczasowego() {
  tworzone.fetch_sub(1);
  pthread_sigmask(SIG_SETMASK, &poprzednie, nullptr);
}

bool TworzenieTymczasowego::zapamietaj(const char* sciezka) {
  if (std::strlen(sciezka) >= PATH_MAX) return false;
  for (Miejsce& m : tymczasowe) {
    int wolne = WOLNE;
    if (!m.stan.compare_exchange_strong(wolne, PISANE)) continue;
    std::strcpy(m.sciezka, sciezka);
    m.stan.store(ZAJETE);
    return true;
  }
  return false;
}

void zapomnijTymczasowy(const char* sciezka) {
  for (Miejsce& m : tymczasowe)
    if (m.stan.load() == ZAJETE && std::strcmp(m.sciezka, sciezka) == 0)
      m.stan.store(WOLNE);
}

}  // namespace lotnisko
