// The stated confidences measured by repetition on rare crashes, the
// figures airport safety is about: each repetition has runs of its own
// (disjoint run numbers), and the true values come from long runs of the
// built program from base 500000000, apart from every repetition's runs:
//   lotnisko-eksperyment -n 2000000 -b 500000000 --pasy 3 --bramy 8
//     --na-godzine R --miara katastrofy,udzial_z_katastrofa
// At 3 runways and 8 gates they gave, in crashes a run (standard deviation;
// share of runs with a crash):
//   R = 4: 0.0000225 (0.0047; 0.0000225)   R = 6: 0.0011425 (0.0367; 0.00105)
//   R = 7: 0.0057285 (0.0861; 0.00499)     R = 8: 0.022299 (0.179; 0.0182)
//   R = 10: 0.210788 (0.659; 0.1328)
// and R = 12 about 1.20 (20,000 runs from base 1, enough for its order).
#include <gtest/gtest.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/najlepszy/wybor_najlepszego.h"
#include "pomiar_bledu.h"
#include "statystyka/akumulator.h"
#include "statystyka/clopper_pearson.h"
#include "statystyka/statystyka.h"
#include "test_w_katalogu.h"
#include "wspolne/proces.h"

// These tests measure error rates over millions of runs; the sanitizer
// build, ten times slower, checks the same code in the shorter tests.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_POD_SANITYZEREM() \
  GTEST_SKIP() << "millions of runs; measured in the Release build"
#else
#define SKIP_POD_SANITYZEREM() static_cast<void>(0)
#endif

namespace lotnisko {

namespace {

using Json = nlohmann::json;

Parametry lotnisko(int pasy, int bramy, float naGodzine) {
  Parametry p;
  p.liczbaPasow = pasy;
  p.liczbaBram = bramy;
  p.samolotowNaGodzine = naGodzine;
  return p;
}

double katastrofy(const Parametry& p, std::uint32_t numer) {
  return static_cast<double>(przebiegNumer(p, numer).katastrofy);
}

// A measured error rate with its exact 95% interval, for the note.
std::string zUdzialem(std::size_t k, std::size_t n) {
  PrzedzialUdzialu p = przedzialUdzialu(k, n, 0.95);
  return std::to_string(k) + " of " + std::to_string(n) + " (" +
         std::to_string(static_cast<double>(k) / static_cast<double>(n)) +
         ", 95% " + std::to_string(p.dolna) + ".." + std::to_string(p.gorna) +
         ")";
}

// The moments of 1000 disjoint batches of 1000 runs of one set-up, batch
// b from run baza + 1000 b, and of the 10 batches of 100 runs in each.
struct Partie {
  std::vector<MomentyProbki> po100, po1000;
};

Partie partie(const Parametry& p, std::uint32_t baza) {
  Partie m{std::vector<MomentyProbki>(10'000),
           std::vector<MomentyProbki>(1000)};
  rownolegle(1000, [&](std::size_t b) {
    Akumulator a, sto;
    for (std::size_t r = 0; r < 1000; ++r) {
      double x = katastrofy(p, static_cast<std::uint32_t>(baza + b * 1000 + r));
      a.dodaj(x);
      sto.dodaj(x);
      if (r % 100 < 99) continue;
      m.po100[b * 10 + r / 100] = sto.momenty();
      sto = Akumulator{};
    }
    m.po1000[b] = a.momenty();
  });
  return m;
}

// Student's t bound, what targets used before, for the note.
double gornaT(const MomentyProbki& m, double poziom) {
  double n = static_cast<double>(m.n);
  if (!(m.odchylenie > 0.0)) return std::nan("");
  double s = m.odchylenie * std::sqrt(n / (n - 1.0));
  return m.srednia + kwantylT(n - 1.0, 2.0 * poziom - 1.0) * s / std::sqrt(n);
}

struct Bledy {
  std::size_t gorna = 0, dolna = 0, bezGranicy = 0, t = 0;
};

// How often the bounds at `poziom` leave the true mean on the wrong side:
// each such bound could decide a target at the true mean wrongly.
Bledy policz(const std::vector<MomentyProbki>& m, double prawda,
             double poziom) {
  Bledy b;
  for (const MomentyProbki& x : m) {
    double g = gornaGranicaSkosna(x, poziom);
    b.bezGranicy += std::isnan(g) ? 1u : 0u;
    b.gorna += g < prawda ? 1u : 0u;
    b.dolna += dolnaGranicaSkosna(x, poziom) > prawda ? 1u : 0u;
    b.t += gornaT(x, poziom) < prawda ? 1u : 0u;
  }
  return b;
}

// The error a target's decision is allowed by the tool's defaults: one
// point, one target, --ufnosc 0.95, looks from the first batch doubling
// to 1000000 (11 looks from 1000, 15 from 100), and a loose level the
// repetitions can tell.
struct Zestaw {
  const char* nazwa;
  float naGodzine;
  double prawda;
  std::uint32_t baza;
};

// Per decision: one-sided Hall bounds at first batches of 100 and 1000
// runs miss the true crash mean at most as often as allowed. 1,000,000
// runs a set-up (10,000 batches of 100, 1,000 of 1000).
TEST(RzadkieZdarzeniaTest, TargetBoundsOnCrashesErrAtMostAsAllowed) {
  SKIP_POD_SANITYZEREM();
  for (Zestaw z :
       {Zestaw{"3 pasy, 8 bram, 10/h", 10.0f, 0.210788, 100'000'000},
        Zestaw{"3 pasy, 8 bram, 8/h", 8.0f, 0.022299, 110'000'000}}) {
    Partie wszystkie = partie(lotnisko(3, 8, z.naGodzine), z.baza);
    for (auto [n, spojrzenia] :
         {std::pair<std::size_t, double>{100, 15}, {1000, 11}}) {
      const std::vector<MomentyProbki>& m =
          n == 100 ? wszystkie.po100 : wszystkie.po1000;
      for (double dozwolony : {0.05 / spojrzenia, 0.05}) {
        Bledy b = policz(m, z.prawda, 1.0 - dozwolony);
        std::cout << z.nazwa << ", n " << n << ", allowed " << dozwolony
                  << ": upper below truth " << zUdzialem(b.gorna, m.size())
                  << ", lower above " << zUdzialem(b.dolna, m.size())
                  << ", no bound " << b.bezGranicy << "; t upper below "
                  << zUdzialem(b.t, m.size()) << "\n";
        for (std::size_t k : {b.gorna, b.dolna})
          EXPECT_LE(przedzialUdzialu(k, m.size(), 0.95).dolna, dozwolony)
              << z.nazwa << " n " << n;
      }
    }
  }
}

struct Wybor {
  std::size_t wybrany = 0;
  bool gwarancja = false;
  std::size_t przebiegi = 0;
};

// Kim and Nelson's procedure fed run by run, run numbers from `baza`.
Wybor wybierz(const std::vector<Parametry>& punkty, const UstawieniaWyboru& u,
              std::uint32_t baza) {
  WyborNajlepszego w(punkty.size(), u);
  std::vector<double> x(punkty.size(), 0.0);
  Wybor wynik;
  while (!w.zakonczony()) {
    auto numer = static_cast<std::uint32_t>(baza + w.runda());
    for (std::size_t p : w.wGrze()) x[p] = katastrofy(punkty[p], numer);
    wynik.przebiegi += w.wGrze().size();
    w.dodaj(x);
  }
  WynikWyboru r = w.wynik();
  wynik.wybrany = r.wybrany.value_or(punkty.size());
  wynik.gwarancja = zGwarancja(r.koniec);
  return wynik;
}

// Whether every point's first `n` runs from `baza` are without a crash.
bool bezKatastrof(const std::vector<Parametry>& punkty, std::uint32_t baza,
                  std::uint32_t n) {
  for (const Parametry& p : punkty)
    for (std::uint32_t r = 0; r < n; ++r)
      if (katastrofy(p, baza + r) != 0.0) return false;
  return true;
}

struct Projekt {
  std::vector<float> naGodzine;  // the best (fewest crashes) first
  double strefa;
};

// Over `powtorzen` bases 1,000,000 apart: wrong choices made with a
// guarantee may be at most 5%.
void zmierzWybor(const Projekt& projekt, int powtorzen) {
  std::vector<Parametry> punkty;
  for (float r : projekt.naGodzine) punkty.push_back(lotnisko(3, 8, r));
  UstawieniaWyboru u;
  u.kierunek = Kierunek::Min;
  u.strefa = projekt.strefa;
  u.maksPrzebiegow = 900'000;
  std::vector<Wybor> w(static_cast<std::size_t>(powtorzen));
  std::vector<char> pusty(w.size());
  rownolegle(w.size(), [&](std::size_t i) {
    auto baza = static_cast<std::uint32_t>(200'000'000 + i * 1'000'000);
    w[i] = wybierz(punkty, u, baza);
    pusty[i] = bezKatastrof(punkty, baza, 20);
  });
  std::size_t zle = 0, bez = 0, przebiegi = 0;
  for (const Wybor& x : w) {
    zle += x.gwarancja && x.wybrany != 0 ? 1u : 0u;
    bez += x.gwarancja ? 0 : 1;
    przebiegi += x.przebiegi;
  }
  std::size_t puste =
      static_cast<std::size_t>(std::count(pusty.begin(), pusty.end(), char{1}));
  std::cout << "wrong with a guarantee " << zUdzialem(zle, w.size())
            << ", no guarantee " << bez << ", first 20 runs without a crash "
            << puste << ", runs " << przebiegi << " (" << przebiegi / w.size()
            << " a choice)\n";
  EXPECT_LE(przedzialUdzialu(zle, w.size(), 0.95).dolna, 0.05);
  EXPECT_LE(static_cast<double>(zle) / static_cast<double>(w.size()), 0.05);
}

// Crashes seen in most first stages: the best, 6/h, leads 8/h by 0.0199.
TEST(RzadkieZdarzeniaTest, BestPointOnCrashesWhenTheBestLeadsByTheZone) {
  SKIP_POD_SANITYZEREM();
  zmierzWybor({{6.0f, 8.0f, 10.0f, 12.0f}, 0.01}, 200);
}

// Most first stages of 20 runs see no crash at all: 4/h leads 6/h by
// 0.00112 and the zone is 0.001. Long (tens of millions of runs): run by
// hand with --gtest_also_run_disabled_tests.
TEST(RzadkieZdarzeniaTest, DISABLED_BestPointWhenMostFirstStagesSeeNoCrash) {
  zmierzWybor({{4.0f, 6.0f, 7.0f, 8.0f}, 0.001}, 200);
}

class DokladnoscRzadkichTest : public TestWKatalogu {
 protected:
  DokladnoscRzadkichTest() : TestWKatalogu("rzadkie_zdarzenia_test") {}

  // The precision run from base `baza`: its JSON report.
  Json uruchom(std::vector<std::string> a, long long baza) {
    std::string json = sciezka("d.json");
    a.insert(a.begin(), PROGRAM_EKSPERYMENT);
    a.insert(a.end(), {"-b", std::to_string(baza), "-j", "2", "--bez-postepu",
                       "--json", json});
    WynikProcesu w = uruchomProces(a, "");
    EXPECT_EQ(w.status, 0) << w.bledy;
    return Json::parse(czytaj("d.json"));
  }
};

// 100 runs at 4 runways, 8 gates and 12 an hour mostly have no crash (1e6
// runs from base 500000000: 0.0031 crashes a run, sd 0.066, 0.0026 of runs
// with one): a precision of 5% is never declared from them, and within
// 2000 runs not at all. 200 bases, 400,000 runs.
TEST_F(DokladnoscRzadkichTest, RareCountNeverStopsAtTheFirstRuns) {
  SKIP_POD_SANITYZEREM();
  int przed = 0, osiagniete = 0;
  for (int i = 0; i < 200; ++i) {
    Json r = uruchom({"--pasy", "4", "--bramy", "8", "--na-godzine", "12",
                      "--dokladnosc", "0.05", "--maks-przebiegow", "2000"},
                     300'000'000LL + i * 10'000);
    const Json& d = r["manifest"]["dokladnosc"]["punkty"][0];
    przed += d["przebiegi"].get<int>() < 2000 ? 1 : 0;
    osiagniete += d["osiagnieta"].get<bool>() ? 1 : 0;
  }
  EXPECT_EQ(przed, 0);
  EXPECT_EQ(osiagniete, 0);
}

// Where a rare count does reach 10%, its 95% interval covers the true
// mean 0.210788 about as often as stated: a sequential stop may cost a
// little. 200 bases, about 3,900 runs each.
TEST_F(DokladnoscRzadkichTest, RareCountCoveredWhereItStops) {
  SKIP_POD_SANITYZEREM();
  constexpr double PRAWDA = 0.210788;
  std::size_t pokryte = 0, osiagniete = 0;
  long long przebiegi = 0;
  const std::size_t powtorzen = 200;
  for (std::size_t i = 0; i < powtorzen; ++i) {
    Json r = uruchom({"--pasy", "3", "--bramy", "8", "--na-godzine", "10",
                      "--dokladnosc", "0.1", "--miara", "katastrofy"},
                     320'000'000LL + static_cast<long long>(i) * 100'000);
    const Json& d = r["manifest"]["dokladnosc"]["punkty"][0];
    osiagniete += d["osiagnieta"].get<bool>() ? 1u : 0u;
    przebiegi += d["przebiegi"].get<long long>();
    const Json& p = r["punkty"][0]["miary"]["katastrofy"]["przedzial"];
    pokryte +=
        p[0].get<double>() <= PRAWDA && PRAWDA <= p[1].get<double>() ? 1u : 0u;
  }
  std::cout << "covered " << zUdzialem(pokryte, powtorzen) << ", reached "
            << osiagniete << ", runs "
            << przebiegi / static_cast<long long>(powtorzen)
            << " a repetition\n";
  EXPECT_EQ(osiagniete, powtorzen);
  EXPECT_GE(przedzialUdzialu(pokryte, powtorzen, 0.95).gorna, 0.95);
}

}  // namespace

}  // namespace lotnisko
