#include "postep_przebiegu.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// A short run says nothing: the line would only flash.
constexpr auto PIERWSZA_LINIA = std::chrono::seconds(1);
constexpr auto ODSTEP = std::chrono::milliseconds(250);

std::string czas(double sekund) {
  long s = std::lround(sekund);
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%ld:%02ld", s / 60, s % 60);
  return bufor;
}

}  // namespace

PostepPrzebiegu::PostepPrzebiegu(const Parametry& p, const StanPrzebiegu* s)
    : parametry(p), stan(s), start(std::chrono::steady_clock::now()) {
  if (isatty(STDERR_FILENO) == 1) watek = std::thread([this] { pokazuj(); });
}

PostepPrzebiegu::~PostepPrzebiegu() {
  if (!watek.joinable()) return;
  {
    std::lock_guard<std::mutex> z(zamek);
    skonczony = true;
  }
  koniec.notify_one();
  watek.join();
}

std::string PostepPrzebiegu::linia(double sekund, const Parametry& p,
                                   const StanPrzebiegu* s) {
  std::string tekst =
      wypelnij(tr("lotnisko: the run has taken {0}"), {czas(sekund)});
  if (s == nullptr) return tekst;
  char minuta[48], limit[48];
  std::snprintf(minuta, sizeof minuta, "%.0f",
                static_cast<double>(s->czas.load(std::memory_order_relaxed)));
  std::snprintf(limit, sizeof limit, "%.0f", p.limitCzasu);
  return tekst +
         wypelnij(tr(", minute {0} of {1}, take-offs {2} of {3}"),
                  {minuta, limit,
                   std::to_string(s->startow.load(std::memory_order_relaxed)),
                   std::to_string(p.startowDoKonca)});
}

void PostepPrzebiegu::pokazuj() {
  std::unique_lock<std::mutex> z(zamek);
  auto nastepna = start + PIERWSZA_LINIA;
  while (!koniec.wait_until(z, nastepna, [this] { return skonczony; })) {
    std::chrono::duration<double> sekund =
        std::chrono::steady_clock::now() - start;
    wypisz(linia(sekund.count(), parametry, stan));
    nastepna += ODSTEP;
  }
  if (dlugosc > 0) wypisz("");
}

// In place: back to the start of the line, the new text, blanks over what
// is left of the old one, and back again.
void PostepPrzebiegu::wypisz(const std::string& tekst) {
  std::string wiersz = "\r" + tekst;
  if (tekst.size() < dlugosc) {
    wiersz.append(dlugosc - tekst.size(), ' ');
    wiersz += "\r" + tekst;
  }
  dlugosc = tekst.size();
  // A terminal that takes no more is no reason to stop the run.
  if (write(STDERR_FILENO, wiersz.data(), wiersz.size()) < 0) return;
}

}  // namespace lotnisko
