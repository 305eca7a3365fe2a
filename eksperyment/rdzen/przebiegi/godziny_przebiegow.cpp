/*
 * Fills a table of figures by period, one entry for each point and run number, by making the runs
 * on one or more threads that draw table indices from a shared atomic counter.
 */
#include "przebiegi/godziny_przebiegow.h"

#include <lotnisko/przebieg.h>

#include <algorithm>
#include <cassert>
#include <numeric>
#include <thread>

namespace lotnisko {

namespace {

std::vector<std::uint32_t> numeryPrzebiegow(const Wyniki& w) {
  if (!w.numery.empty()) return w.numery;
  std::vector<std::uint32_t> n(w.wszystkie);
  std::iota(n.begin(), n.end(), w.baza);
  return n;
}

// Takes the next run from `nastepny` until none is left or `stop` is set.
void licz(const Wyniki& w, GodzinyPrzebiegow& g,
          std::atomic<std::size_t>& nastepny, const std::atomic<bool>* stop) {
  std::size_t n = g.numery.size();
  for (std::size_t k = nastepny++; k < g.godziny.size(); k = nastepny++) {
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
    // Entries go point by point: with n = 3, k = 4 is the second point's second run. An empty
    // `numery` leaves no entries, so n is never 0 here.
    przebiegNumer(w.punkty[k / n], g.numery[k % n], nullptr, stop, nullptr,
                  &g.godziny[k]);
  }
}

}  // namespace

GodzinyPrzebiegow policzGodziny(const Wyniki& wyniki, int okres, unsigned watki,
                                const std::atomic<bool>* stop) {
  assert(okres > 0);
  GodzinyPrzebiegow g;
  g.okres = okres;
  g.numery = numeryPrzebiegow(wyniki);
  g.godziny.assign(wyniki.punkty.size() * g.numery.size(), PoGodzinach(okres));
  std::atomic<std::size_t> nastepny{0};
  std::vector<std::jthread> watkiLiczace;
  // The calling thread works too: `watki` 4 starts three more, 0 or 1 none.
  for (unsigned i = 1; i < std::max(watki, 1u); ++i)
    watkiLiczace.emplace_back([&] { licz(wyniki, g, nastepny, stop); });
  licz(wyniki, g, nastepny, stop);
  return g;
}

}  // namespace lotnisko
