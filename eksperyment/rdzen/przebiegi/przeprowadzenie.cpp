#include "przebiegi/przeprowadzenie.h"

#include <lotnisko/przebieg.h>

#include <algorithm>

#include "miary/miary.h"
#include "przebiegi/blok_wierszy.h"
#include "przebiegi/porzadek.h"

namespace lotnisko {

namespace {

// Run numbers a thread may get ahead of the first one not yet handed on.
constexpr std::size_t OKNO = 4096;

// Runs in one block at most: the rows go on once a block, and its buffers
// stay small.
constexpr std::size_t NAJWIEKSZY_BLOK = 32;

// Blocks small enough that the threads end together (each thread has at
// least 16 of them) and, with many points a run number, few run numbers
// each.
std::size_t rozmiarBloku(const Plan& plan, unsigned watki) {
  std::size_t punkty = std::max<std::size_t>(1, plan.aktywne.size());
  std::size_t blok = plan.przebiegi / (std::size_t{watki} * 16);
  return std::clamp<std::size_t>(
      blok, 1, std::max<std::size_t>(1, NAJWIEKSZY_BLOK / punkty));
}

// Run `numer` at every point still in play, its rows to the block; false
// when the run was cut, and so is not in it.
bool wykonajNumer(const Plan& plan, std::uint32_t numer, BlokWierszy& blok,
                  const std::atomic<bool>* utnij) {
  std::size_t m = miary().size();
  std::span<double> wiersze = blok.nastepny();
  std::span<PoGodzinach> godziny = blok.godzinyNastepnego();
  for (std::size_t j = 0; j < plan.aktywne.size(); ++j) {
    WynikPrzebiegu wynik =
        przebiegNumer(plan.punkty[plan.aktywne[j]], numer, nullptr, utnij,
                      nullptr, godziny.empty() ? nullptr : &godziny[j]);
    zapiszWiersz(wynik, wiersze.subspan(j * m, m));
  }
  if (utnij->load()) return false;
  blok.zakoncz(numer);
  return true;
}

bool przerwane(const std::atomic<bool>* stop) {
  return stop != nullptr && stop->load(std::memory_order_relaxed);
}

// The runs of `plan` after the first `gotowe`, which were kept.
Plan bezGotowych(const Plan& plan, std::size_t gotowe) {
  Plan reszta = plan;
  reszta.pierwszy += static_cast<std::uint32_t>(gotowe);
  reszta.przebiegi -= gotowe;
  return reszta;
}

// The executor calls this every quarter of a second: the first call that
// finds the interrupt lets the program say it finishes the runs going, the
// second cuts them.
void pilnujPrzerwania(const Wykonanie& wykonanie, bool& widziany,
                      const std::atomic<unsigned>& wToku,
                      std::atomic<bool>& utnij) {
  if (!przerwane(wykonanie.stop)) return;
  if (widziany)
    utnij.store(true);
  else if (wToku.load() > 0 && wykonanie.przyDokanczaniu)
    wykonanie.przyDokanczaniu();
  widziany = true;
}

// Hands a block's runs on in their order, each run's figures by hour set
// beside it for the receiver to take.
void oddajBlok(const Wykonanie& wykonanie, const Plan& reszta,
               const BlokWierszy& blok) {
  GodzinyNumeru* godziny = wykonanie.godziny;
  for (std::size_t k = 0; k < blok.ile(); ++k) {
    auto numer = reszta.pierwszy + static_cast<std::uint32_t>(blok.od() + k);
    if (godziny != nullptr)
      *godziny = GodzinyNumeru{godziny->okres, true, numer, reszta.aktywne,
                               blok.godziny(k)};
    wykonanie.odbiorca(numer, reszta.aktywne, blok.wiersze(k), blok.csv(k));
  }
  if (godziny != nullptr) godziny->sa = false;
}

}  // namespace

void przeprowadz(const Plan& plan, const Wykonanie& wykonanie,
                 const Wykonawca::Postep& postep) {
  const std::atomic<bool>* stop = wykonanie.stop;
  std::size_t gotowe =
      wykonanie.zachowane ? wykonanie.zachowane(plan, wykonanie.odbiorca) : 0;
  Plan reszta = bezGotowych(plan, gotowe);
  auto numer = [&](std::size_t i) {
    return reszta.pierwszy + static_cast<std::uint32_t>(i);
  };
  std::atomic<std::size_t> oddane{0};
  GodzinyNumeru* godziny = wykonanie.godziny;
  auto oddaj = [&](const BlokWierszy& blok) {
    oddajBlok(wykonanie, reszta, blok);
    oddane.fetch_add(blok.ile(), std::memory_order_relaxed);
  };
  Porzadek porzadek(OKNO, oddaj, stop);
  std::atomic<bool> utnij{false};
  std::atomic<unsigned> wToku{0};
  auto zadanie = [&](std::size_t od, std::size_t po) {
    if (!porzadek.czekaj(po - 1)) return;
    BlokWierszy& blok = porzadek.wez();
    blok.zacznij(od, po, reszta.aktywne.size(), wykonanie.csv,
                 godziny != nullptr ? godziny->okres : 0);
    wToku.fetch_add(1);
    for (std::size_t i = od; i < po && !przerwane(stop); ++i)
      if (!wykonajNumer(reszta, numer(i), blok, &utnij)) break;
    wToku.fetch_sub(1);
    blok.zamknij();
    porzadek.przyjmij(blok);
  };
  bool widziany = false;
  auto pilnuj = [&](std::size_t) {
    pilnujPrzerwania(wykonanie, widziany, wToku, utnij);
    // After an interrupt the progress stands still where it stopped.
    if (postep && !przerwane(stop))
      postep(gotowe + oddane.load(std::memory_order_relaxed));
  };
  Wykonawca& w = wykonanie.wykonawca;
  w.wykonajBloki(reszta.przebiegi, rozmiarBloku(reszta, w.ileNaRaz()), zadanie,
                 pilnuj, stop);
}

bool przerwane(const Wykonanie& w) {
  return w.stop != nullptr && w.stop->load();
}

Wykonawca::Postep postepPartii(const PostepDokladnosci& postep,
                               const StanDokladnosci& przed,
                               std::size_t aktywne) {
  if (!postep) return {};
  return [&postep, przed, aktywne](std::size_t n) {
    StanDokladnosci stan = przed;
    stan.przebiegi += n;
    stan.wykonane += n * aktywne;
    postep(stan);
  };
}

}  // namespace lotnisko
