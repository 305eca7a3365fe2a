/*
 * Makes the plan's runs on the executor's threads and hands their figures on in run-number order.
 * A task takes one run number, simulates it at the active points into one block of rows, and gives
 * the block to Porzadek, whose callback turns the index back into a run number for the consumer.
 */
#include "eksperyment.h"

#include <lotnisko/przebieg.h>

#include "miary.h"
#include "porzadek.h"
#include "wyniki.h"

namespace lotnisko {

namespace {

// Run numbers a thread may get ahead of the first one not yet handed on.
constexpr std::size_t OKNO = 4096;

std::vector<double> wykonajNumer(const Plan& plan, std::uint32_t numer,
                                 const std::atomic<bool>* stop) {
  std::size_t m = miary().size();
  // One block holds a row of m figures per active point: with 19 figures, the second active point
  // starts at 19.
  std::vector<double> wiersze(plan.aktywne.size() * m);
  for (std::size_t j = 0; j < plan.aktywne.size(); ++j) {
    WynikPrzebiegu wynik =
        przebiegNumer(plan.punkty[plan.aktywne[j]], numer, nullptr, stop);
    zapiszWiersz(wynik, std::span(wiersze).subspan(j * m, m));
  }
  return wiersze;
}

}  // namespace

void przeprowadz(const Plan& plan, Wykonawca& wykonawca,
                 const Odbiorca& odbiorca, const Wykonawca::Postep& postep,
                 const std::atomic<bool>* stop) {
  auto oddaj = [&](std::size_t i, std::vector<double>& wiersze) {
    odbiorca(plan.pierwszy + static_cast<std::uint32_t>(i), plan.aktywne,
             wiersze);
  };
  Porzadek porzadek(OKNO, oddaj, stop);
  auto zadanie = [&](std::size_t i) {
    // Waiting before the simulation, not after it, bounds the finished blocks held in memory.
    if (!porzadek.czekaj(i)) return;
    auto numer = plan.pierwszy + static_cast<std::uint32_t>(i);
    porzadek.przyjmij(i, wykonajNumer(plan, numer, stop));
  };
  wykonawca.wykonaj(plan.przebiegi, zadanie, postep, stop);
}

}  // namespace lotnisko
