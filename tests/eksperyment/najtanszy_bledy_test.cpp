// The cheapest design meeting the targets, its error measured by
// repetition: each repetition has run numbers of its own (bases 100,000
// apart, each point at most 100,000 runs), and the true values come from
// long runs of the built program from base 500000000, apart from them:
//   lotnisko-eksperyment -n 200000 -b 500000000 --pasy 3
//     --przeglad bramy=4,6 --przeglad miejsca=2,5 (and --pasy 2 --bramy 8)
//     --miara sredni_czas_oczekiwania,katastrofy
// At 8.4 arrivals an hour they gave (runways/gates/stands, cost at
// 80*pasy+12*bramy+2*miejsca: sredni_czas_oczekiwania, min; katastrofy a
// run):
//   2/8/5 (266): 20.449; 4.760       3/4/2 (292): 8.215; 0.4672
//   3/4/5 (298):  4.023; 0.1353      3/6/2 (316): 2.967; 0.01439
//   3/6/5 (322):  2.741; 0.01536
// (standard errors below 0.019 min and 0.003 a run, 2/8/5 crashes 0.01).
// More stands keep the gates turning and the holding short; too few gates
// keep aircraft in the air until fuel runs out.
#include <gtest/gtest.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/cele/harmonogram.h"
#include "badania/cele/najtanszy.h"
#include "badania/cele/procedura_celow.h"
#include "miary/miary.h"
#include "plan/koszt.h"
#include "pomiar_bledu.h"
#include "statystyka/clopper_pearson.h"

// These measure error rates over hundreds of thousands of runs; the
// sanitizer build, ten times slower, checks the same code in the shorter
// tests.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_POD_SANITYZEREM() \
  GTEST_SKIP() << "hundreds of thousands of runs; measured in Release"
#else
#define SKIP_POD_SANITYZEREM() static_cast<void>(0)
#endif

namespace lotnisko {

namespace {

// Four threads: the machine is shared with the other measurements.
constexpr int WATKI = 4;

constexpr double UFNOSC = 0.95;
constexpr std::size_t POWTORZEN = 200;
constexpr std::uint32_t ODSTEP_BAZ = 100'000;

struct Uklad {
  int pasy, bramy, miejsca;
};

Parametry lotnisko(const Uklad& u) {
  Parametry p;
  p.liczbaPasow = u.pasy;
  p.liczbaBram = u.bramy;
  p.liczbaMiejsc = u.miejsca;
  return p;
}

std::size_t indeks(std::string_view klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

struct Projekt {
  std::vector<Uklad> uklady;
  Cel cel;
  std::size_t najtanszy;  // the cheapest layout meeting the target
};

struct Odpowiedz {
  WyborNajtanszego wybor;
  std::size_t przebiegi = 0;
};

// One repetition: the targets' procedure fed run by run from `baza`, as the
// tool does, first batch 100, at most 100,000 runs a point, then the
// cheapest layout among those decided to meet the target.
Odpowiedz wybierz(const Projekt& projekt, std::uint32_t baza) {
  const Koszt koszt = czytajKoszt("80*pasy + 12*bramy + 2*miejsca");
  const std::size_t k = indeks(zrodloCelu(projekt.cel));
  ProceduraCelow p({projekt.cel}, projekt.uklady.size(),
                   Harmonogram{100, 100'000}, UFNOSC);
  std::vector<double> wiersz(miary().size()), koszty;
  Odpowiedz o;
  for (int partia = 0; partia < 64 && !p.gotowa(); ++partia)
    for (std::size_t i = 0; i < projekt.uklady.size(); ++i)
      for (std::size_t n = p.przebiegi(i); n < p.potrzebne(i);
           ++n, ++o.przebiegi) {
        auto numer = static_cast<std::uint32_t>(baza + n);
        zapiszWiersz(przebiegNumer(lotnisko(projekt.uklady[i]), numer), wiersz);
        p.dodaj(i, std::span<const double>(&wiersz[k], 1));
      }
  for (const Uklad& u : projekt.uklady) koszty.push_back(koszt(lotnisko(u)));
  o.wybor = wybierzNajtanszy(koszty, p.werdykty());
  return o;
}

// Over 200 disjoint bases: an answer given (no cheaper layout undecided)
// that is not the cheapest layout meeting the target, whether a layout that
// fails it or a dearer one or none, may be at most 1 - UFNOSC. Undecided
// answers are counted apart: they claim nothing, but a procedure that
// leaves most undecided answers nothing.
void zmierz(const Projekt& projekt, std::uint32_t od) {
  std::vector<Odpowiedz> o(POWTORZEN);
  rownolegle(
      o.size(),
      [&](std::size_t i) {
        o[i] =
            wybierz(projekt, static_cast<std::uint32_t>(od + i * ODSTEP_BAZ));
      },
      WATKI);
  std::size_t zle = 0, bez = 0, przebiegi = 0;
  for (const Odpowiedz& x : o) {
    bool dana = x.wybor.nierozstrzygniete.empty();
    zle += dana && x.wybor.wybrany != projekt.najtanszy ? 1u : 0u;
    bez += dana ? 0u : 1u;
    przebiegi += x.przebiegi;
  }
  std::cout << "wrong " << zPrzedzialem(zle, o.size()) << ", undecided " << bez
            << ", runs " << przebiegi << " (" << przebiegi / o.size()
            << " an answer)\n";
  EXPECT_LE(static_cast<double>(zle) / static_cast<double>(o.size()),
            1.0 - UFNOSC);
  EXPECT_LE(przedzialUdzialu(zle, o.size(), 0.95).dolna, 1.0 - UFNOSC);
  EXPECT_LE(bez, o.size() / 10);
}

// Holding as the target: 3/4/5 is cheaper than 3/6/2 but holds aircraft
// 4.02 min, just above sredni_czas_oczekiwania<3.6, and 3/6/2 (2.97) is the
// cheapest that meets it; 3/6/5 meets it too, at a higher cost, and is
// listed first, as a planner lists the layout on the table.
TEST(NajtanszyBledyTest, HoldingTargetJustFailedByACheaperLayout) {
  SKIP_POD_SANITYZEREM();
  zmierz({{{3, 6, 5}, {2, 8, 5}, {3, 6, 2}, {3, 4, 5}},
          Cel{"sredni_czas_oczekiwania", Warunek::Mniejsze, 3.6},
          2},
         800'000'000);
}

// A target on a rare, zero-inflated count: 3/6/2 crashes 0.0144 a run, a
// crash in about 1.2% of its runs, too few in its first 100 for Hall's
// bound, and meets katastrofy<0.07; the cheaper 3/4/5 (0.135) just fails
// it and 3/4/2 (0.467) plainly. Every point is decided, so a dearer one
// would only add runs of its own rare crashes.
TEST(NajtanszyBledyTest, RareCrashTargetJustFailedByACheaperLayout) {
  SKIP_POD_SANITYZEREM();
  zmierz({{{3, 4, 2}, {3, 4, 5}, {3, 6, 2}},
          Cel{"katastrofy", Warunek::Mniejsze, 0.07},
          2},
         900'000'000);
}

}  // namespace

}  // namespace lotnisko
