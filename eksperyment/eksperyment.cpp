#include "eksperyment.h"

#include <lotnisko/przebieg.h>

namespace lotnisko {

namespace {

Wyniki pusteWyniki(const Plan& plan) {
  Wyniki w;
  w.plan = plan.plan;
  w.punkty = plan.punkty;
  w.baza = plan.baza;
  w.wszystkie = plan.wszystkie;
  w.numery.resize(plan.przebiegi);
  for (std::size_t i = 0; i < plan.przebiegi; ++i)
    w.numery[i] = plan.pierwszy + static_cast<std::uint32_t>(i);
  w.dane.resize(plan.punkty.size() * plan.przebiegi * miary().size());
  return w;
}

}  // namespace

Wyniki przeprowadz(const Plan& plan, Wykonawca& wykonawca,
                   const Wykonawca::Postep& postep,
                   const std::atomic<bool>* stop) {
  Wyniki w = pusteWyniki(plan);
  std::size_t n = plan.przebiegi;
  auto zadanie = [&](std::size_t i) {
    std::size_t punkt = i / n, przebieg = i % n;
    WynikPrzebiegu wynik =
        przebiegNumer(plan.punkty[punkt], w.numery[przebieg], nullptr, stop);
    std::span<double> wiersz(w.dane.data() + w.indeks(punkt, przebieg),
                             miary().size());
    zapiszWiersz(wynik, wiersz);
  };
  wykonawca.wykonaj(plan.punkty.size() * n, zadanie, postep, stop);
  return w;
}

}  // namespace lotnisko
