// The best point among those meeting the targets, its error measured by
// repetition: each repetition has run numbers of its own (bases 100,000
// apart, each point at most 100,000 runs), and the true values come from
// long runs of the built program from base 500000000, apart from them:
//   lotnisko-eksperyment -n 200000 -b 500000000 --pasy 3 --bramy 8
//     --przeglad na-godzine=6,8,9,10,12 (and 8.5,9.5)
// At 3 runways and 8 gates they gave (crashes a run; czas_konca, min;
// sredni_czas_oczekiwania, min):
//   R = 8:   0.02199; 856.1; 2.574     R = 8.5: 0.04136; 813.4; 2.995
//   R = 9:   0.07401; 776.0; 3.537     R = 9.5: 0.12632; 743.2; 4.231
//   R = 10:  0.20917; 714.7; 5.117     R = 12:  1.20141; 640.1; 11.118
// (standard errors below 0.0015, 0.25 and 0.012). A busier airport ends
// its 100 departures sooner and crashes more: the fastest safe one is the
// question.
#include <gtest/gtest.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "badania/spelniajacy/najlepszy_spelniajacy.h"
#include "miary/miary.h"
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

Parametry lotnisko(float naGodzine) {
  Parametry p;
  p.liczbaPasow = 3;
  p.liczbaBram = 8;
  p.samolotowNaGodzine = naGodzine;
  return p;
}

std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

struct Projekt {
  std::vector<float> naGodzine;
  Cel cel;
  double strefa;
  std::size_t najlepszy;  // the best point meeting the target
};

struct Wybor {
  std::optional<std::size_t> wybrany;
  bool gwarancja = false;
  std::size_t przebiegi = 0;
};

// One repetition: the procedure fed run by run from `baza`, as the tool
// does, min:czas_konca, first batch 100, at most 100,000 runs a point.
Wybor wybierz(const Projekt& projekt, std::uint32_t baza) {
  UstawieniaWyboru u;
  u.kierunek = Kierunek::Min;
  u.strefa = projekt.strefa;
  u.maksPrzebiegow = 100'000;
  std::vector<Parametry> punkty;
  for (float r : projekt.naGodzine) punkty.push_back(lotnisko(r));
  NajlepszySpelniajacy n({projekt.cel}, punkty.size(),
                         Harmonogram{100, 100'000}, indeks("czas_konca"), u);
  std::vector<double> wiersz(miary().size());
  Wybor w;
  while (!n.zakonczony())
    for (std::size_t p : n.czekaja()) {
      auto numer = static_cast<std::uint32_t>(baza + n.przebiegi(p));
      zapiszWiersz(przebiegNumer(punkty[p], numer), wiersz);
      n.dodaj(p, wiersz);
      ++w.przebiegi;
    }
  WynikSpelniajacego wynik = n.wynik();
  w.wybrany = wynik.najlepszy.wybor.wybrany;
  w.gwarancja = wynik.gwarancja;
  return w;
}

// Over 200 disjoint bases: a wrong choice made with a guarantee (another
// point, or none) may be at most 5%.
void zmierz(const Projekt& projekt, std::uint32_t od) {
  std::vector<Wybor> w(200);
  rownolegle(w.size(), [&](std::size_t i) {
    w[i] = wybierz(projekt, static_cast<std::uint32_t>(od + i * 100'000));
  });
  std::size_t zle = 0, bez = 0, przebiegi = 0;
  for (const Wybor& x : w) {
    zle += x.gwarancja && x.wybrany != projekt.najlepszy ? 1u : 0u;
    bez += x.gwarancja ? 0u : 1u;
    przebiegi += x.przebiegi;
  }
  std::cout << "wrong with a guarantee " << zPrzedzialem(zle, w.size())
            << ", no guarantee " << bez << ", runs " << przebiegi << " ("
            << przebiegi / w.size() << " a choice)\n";
  EXPECT_LE(static_cast<double>(zle) / static_cast<double>(w.size()), 0.05);
  EXPECT_LE(przedzialUdzialu(zle, w.size(), 0.95).dolna, 0.05);
  EXPECT_LE(bez, w.size() / 10);
}

// A target on a rare, zero-inflated count: 12/h ends soonest but crashes
// 1.20 a run; 10/h (0.209) meets katastrofy<0.3 and leads 9/h by 61 min,
// more than the zone of 50. 8/h sees a crash in about 2% of its runs, too
// few in its first 100 for Hall's bound.
TEST(NajlepszySpelniajacyBledyTest, RareCountTargetWhenTheBestLeadsByTheZone) {
  SKIP_POD_SANITYZEREM();
  zmierz({{8.0f, 9.0f, 10.0f, 12.0f},
          Cel{"katastrofy", Warunek::Mniejsze, 0.3},
          50.0,
          2},
         600'000'000);
}

// A well-behaved figure as the target: 9.5/h (4.231) meets
// sredni_czas_oczekiwania<4.5, 10/h (5.117) does not, and 9.5/h leads
// 9/h by 32.8 min against a zone of 30.
TEST(NajlepszySpelniajacyBledyTest, HoldingTargetWhenTheBestLeadsByTheZone) {
  SKIP_POD_SANITYZEREM();
  zmierz({{8.5f, 9.0f, 9.5f, 10.0f},
          Cel{"sredni_czas_oczekiwania", Warunek::Mniejsze, 4.5},
          30.0,
          2},
         700'000'000);
}

}  // namespace

}  // namespace lotnisko
