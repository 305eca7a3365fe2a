// The day's flights and works as the runs live them: a schedule's flights
// come at their minutes with their fuel, their delays belong to the run
// number alone, and a closed gate is never given.
#include "swiat/rozklad_przylotow.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace lotnisko {

namespace {

using R = RodzajZdarzenia;

struct Dziennik : Obserwator {
  std::vector<Zdarzenie> zdarzenia;
  void zdarzenie(const Zdarzenie& z) override { zdarzenia.push_back(z); }
};

std::vector<Zdarzenie> zdarzeniaPrzebiegu(const Parametry& p,
                                          std::uint32_t numer) {
  Dziennik d;
  przebiegNumer(p, numer, nullptr, nullptr, &d);
  return d.zdarzenia;
}

std::vector<Zdarzenie> przyloty(const std::vector<Zdarzenie>& z) {
  std::vector<Zdarzenie> wynik;
  for (const Zdarzenie& e : z)
    if (e.rodzaj == R::PRZYLOT) wynik.push_back(e);
  return wynik;
}

Parametry dzienZRozkladem() {
  Parametry p;
  // Not in order, two flights in one minute, one with no fuel at all.
  p.rozklad = {{30, 50, "LO30"},
               {7, -1, "A"},
               {7, 0, "B"},
               {0, 90, "C"},
               {125, 14, "D"}};
  p.startowDoKonca = 1'000'000;
  p.koniecDnia = 400;
  return p;
}

}  // namespace

// Each flight's arrival is logged at its minute, in the order of time (a
// tie in the schedule's order), with the fuel it was given; the one given
// none has its fuel drawn.
TEST(RozkladTest, FlightsArriveAtTheirMinutesWithTheirFuel) {
  struct Oczekiwany {
    float czas;
    int lot;
    int paliwo;  // -1: drawn, in the set-up's range
  };
  const Oczekiwany OCZEKIWANE[] = {{0.0f, 3, 90},
                                   {7.0f, 1, -1},
                                   {7.0f, 2, 0},
                                   {30.0f, 0, 50},
                                   {125.0f, 4, 14}};
  const Parametry p = dzienZRozkladem();
  for (std::uint32_t numer : {1u, 77u, 4096u}) {
    std::vector<Zdarzenie> z = przyloty(zdarzeniaPrzebiegu(p, numer));
    ASSERT_EQ(z.size(), std::size(OCZEKIWANE)) << "przebieg " << numer;
    for (std::size_t i = 0; i < z.size(); ++i) {
      EXPECT_EQ(z[i].czas, OCZEKIWANE[i].czas) << i;
      EXPECT_EQ(z[i].lot, OCZEKIWANE[i].lot) << i;
      EXPECT_EQ(z[i].samolot, static_cast<int>(i) + 1) << i;
      if (OCZEKIWANE[i].paliwo >= 0)
        EXPECT_EQ(z[i].paliwo, OCZEKIWANE[i].paliwo) << i;
      else
        EXPECT_TRUE(z[i].paliwo >= p.paliwoOd && z[i].paliwo < p.paliwoDo);
    }
  }
}

// A flight's delayed time depends on the run number only, and it arrives
// in the first tick at or after it, whatever the airport: another one,
// busier, with works, has other ticks (fewer jumps of the clock) but meets
// the same times; another run number moves them.
TEST(RozkladTest, DelaysAreTheSameForARunNumberInEverySetUp) {
  Parametry a = dzienZRozkladem();
  a.opoznienieSrednia = 20.0;
  a.opoznienieOdchylenie = 15.0;
  Parametry b = a;
  b.liczbaPasow = 1;
  b.liczbaBram = 2;
  b.samolotowNaGodzine = 40.0f;
  b.zamkniecia = {{0, 200, 0, 1}};
  b.koniecDnia = 1000;
  auto opoznione = [](const Parametry& p, std::uint32_t numer) {
    RozkladPrzylotow r;
    r.zacznij(p, Crand::ziarnoZOdczytu(Crand::STRUMIEN_OPOZNIEN, numer));
    std::vector<float> czas(p.rozklad.size());
    while (r.nastepny() < std::numeric_limits<float>::infinity()) {
      float t = r.nastepny();
      czas[static_cast<std::size_t>(r.wez().lot)] = t;
    }
    return czas;
  };
  int innych = 0;
  for (std::uint32_t numer = 1; numer <= 20; ++numer) {
    std::vector<float> t = opoznione(a, numer);
    innych += t != opoznione(a, numer + 1000);
    EXPECT_EQ(t, opoznione(b, numer));
    for (const Parametry& p : {a, b}) {
      std::vector<Zdarzenie> z = przyloty(zdarzeniaPrzebiegu(p, numer));
      ASSERT_EQ(z.size(), t.size()) << "przebieg " << numer;
      for (const Zdarzenie& e : z) {
        float czas = t[static_cast<std::size_t>(e.lot)];
        EXPECT_TRUE(e.czas >= czas && e.czas < std::max(czas, 0.0f) + 1.0f)
            << "przebieg " << numer << ": lot " << e.lot << " o " << czas
            << " przylecial o " << e.czas;
      }
    }
  }
  EXPECT_GE(innych, 19);
}

// The gates in use never exceed those open, counted from the log: a gate
// is taken on reaching it and given back when the taxi starts. The works
// make aircraft wait on the stands, so the rule is put to the test.
TEST(RozkladTest, NoAircraftIsGivenAClosedGate) {
  Parametry p;
  p.samolotowNaGodzine = 20.0f;
  p.liczbaBram = 5;
  p.liczbaMiejsc = 8;
  p.zamkniecia = {{100, 300, 0, 3}, {200, 260, 1, 4}, {500, 520, 0, 9}};
  p.startowDoKonca = 1'000'000;
  p.koniecDnia = 700;
  auto otwarte = [&](float czas) {
    double t = czas;
    int zamkniete = 0;
    for (const Zamkniecie& z : p.zamkniecia)
      if (z.od <= t && t < z.koniec) zamkniete += z.bramy;
    return std::max(p.liczbaBram - zamkniete, 0);
  };
  int naPlacuWZamknieciu = 0;
  for (std::uint32_t numer = 1; numer <= 50; ++numer) {
    int zajete = 0;
    for (const Zdarzenie& z : zdarzeniaPrzebiegu(p, numer)) {
      if (z.rodzaj == R::KOLOWANIE) --zajete;
      if (z.rodzaj == R::PLAC && otwarte(z.czas) < p.liczbaBram)
        ++naPlacuWZamknieciu;
      if (z.rodzaj != R::BRAMA) continue;
      ++zajete;
      ASSERT_LE(zajete, otwarte(z.czas))
          << "przebieg " << numer << ", minuta " << z.czas;
    }
  }
  EXPECT_GT(naPlacuWZamknieciu, 50);
}

}  // namespace lotnisko
