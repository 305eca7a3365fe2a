#include "badania/najlepszy/wybor_najlepszego.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "statystyka/probka.h"

namespace lotnisko {

namespace {

using Przebiegi = std::vector<std::vector<double>>;

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

UstawieniaWyboru ustawienia(Kierunek kierunek, double strefa) {
  UstawieniaWyboru u;
  u.kierunek = kierunek;
  u.strefa = strefa;
  return u;
}

// Runs of points with the given means: each point's own normal noise plus
// one draw per run shared by every point, as common random numbers make it.
Przebiegi losuj(const std::vector<double>& srednie, double wspolne,
                std::size_t przebiegi, std::mt19937_64& gen) {
  std::normal_distribution<double> szum(0.0, 1.0);
  Przebiegi x(srednie.size());
  for (std::size_t j = 0; j < przebiegi; ++j) {
    double w = wspolne * szum(gen);
    for (std::size_t p = 0; p < srednie.size(); ++p)
      x[p].push_back(srednie[p] + w + szum(gen));
  }
  return x;
}

// As a runner that makes runs ahead: every point's value of every run,
// also of points already out.
WynikWyboru poJednym(const UstawieniaWyboru& u, const Przebiegi& x) {
  WyborNajlepszego w(x.size(), u);
  std::vector<double> przebieg(x.size());
  for (std::size_t j = 0; j < x[0].size() && !w.zakonczony(); ++j) {
    for (std::size_t p = 0; p < x.size(); ++p) przebieg[p] = x[p][j];
    w.dodaj(przebieg);
  }
  return w.wynik();
}

// The rows a file would hold: each point's runs up to its last used.
Przebiegi uzyte(const Przebiegi& x, const WynikWyboru& w) {
  Przebiegi y = x;
  for (std::size_t p = 0; p < y.size(); ++p) y[p].resize(w.przebiegi[p]);
  return y;
}

void oczekujRowne(const WynikWyboru& a, const WynikWyboru& b) {
  EXPECT_EQ(a.koniec, b.koniec);
  EXPECT_EQ(a.wybrany, b.wybrany);
  EXPECT_EQ(a.odpadniete, b.odpadniete);
  EXPECT_EQ(a.przebiegi, b.przebiegi);
  EXPECT_EQ(a.srednie, b.srednie);
  ASSERT_EQ(a.roznica.has_value(), b.roznica.has_value());
  if (!a.roznica) return;
  EXPECT_EQ(a.roznica->srednia, b.roznica->srednia);
  EXPECT_EQ(a.roznica->dolna, b.roznica->dolna);
  EXPECT_EQ(a.roznica->gorna, b.roznica->gorna);
}

// Each point's runs and the elimination record agree, and the chosen
// point made the most runs.
void oczekujSpojny(const WynikWyboru& w) {
  ASSERT_TRUE(w.wybrany.has_value());
  ASSERT_EQ(w.odpadniete.size() + 1, w.przebiegi.size());
  std::size_t poprzednio = 0;
  for (const Odpadniecie& o : w.odpadniete) {
    EXPECT_NE(o.punkt, *w.wybrany);
    EXPECT_EQ(o.poPrzebiegach, w.przebiegi[o.punkt]);
    EXPECT_GE(o.poPrzebiegach, poprzednio);
    EXPECT_LE(o.poPrzebiegach, w.przebiegi[*w.wybrany]);
    poprzednio = o.poPrzebiegach;
  }
}

TEST(WyborNajlepszegoTest, ConstantsMatchHandComputation) {
  struct Przypadek {
    std::size_t k;
    double ufnosc;
    std::size_t n0;
    double eta, h2;
  };
  const Przypadek przypadki[] = {
      // 2 alpha / (k - 1) = 0.1; 0.1^(-2/1) = 100; eta = 99 / 2; h^2 = 99.
      {3, 0.90, 2, 49.5, 99.0},
      // 0.1^(-2/19) = 10^(2/19) = 1.2742750; eta = 0.2742750 / 2;
      // h^2 = 2 * 0.1371375 * 19.
      {2, 0.95, 20, 0.1371375, 5.2112247},
      // (0.1/3)^(-2/19) = exp(2/19 * ln 30) = exp(0.3580208) = 1.4304953.
      {4, 0.95, 20, 0.2152477, 8.1794115},
      // (0.1/9)^(-2/9) = exp(2/9 * ln 90) = exp(0.9999577) = 2.7181669.
      {10, 0.95, 10, 0.8590834, 15.4635017},
  };
  for (const Przypadek& p : przypadki) {
    StaleProcedury s = staleProcedury(p.k, p.ufnosc, p.n0);
    EXPECT_NEAR(s.eta, p.eta, 1e-7) << "k=" << p.k << " n0=" << p.n0;
    EXPECT_NEAR(s.h2, p.h2, 1e-6) << "k=" << p.k << " n0=" << p.n0;
  }
}

TEST(WyborNajlepszegoTest, SettingsThatCannotWorkSayWhy) {
  struct Przypadek {
    std::size_t punkty;
    double strefa, ufnosc;
    std::size_t wstepne, maks;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {1, 1.0, 0.95, 20, 100, "co najmniej 2 punktow"},
      {3, 0.0, 0.95, 20, 100, "strefa"},
      {3, -1.0, 0.95, 20, 100, "strefa"},
      {3, BRAK, 0.95, 20, 100, "strefa"},
      // Below 1/k a blind guess would do as well.
      {2, 1.0, 0.5, 20, 100, "wieksza niz 0.5"},
      {4, 1.0, 0.2, 20, 100, "wieksza niz 0.25"},
      {3, 1.0, 1.0, 20, 100, "mniejsza niz 1"},
      {3, 1.0, 0.95, 1, 100, "wstepnych musi byc co najmniej 2"},
      {3, 1.0, 0.95, 20, 19, "co najmniej tyle, ile wstepnych"},
  };
  for (const Przypadek& p : przypadki) {
    UstawieniaWyboru u{Kierunek::Max, p.strefa, p.ufnosc, p.wstepne, p.maks};
    std::optional<std::string> blad = bladUstawien(u, p.punkty);
    ASSERT_TRUE(blad.has_value()) << p.powod;
    EXPECT_NE(blad->find(p.powod), std::string::npos) << *blad;
  }
  EXPECT_EQ(bladUstawien(UstawieniaWyboru{}, 2), std::nullopt);
  EXPECT_EQ(bladUstawien({Kierunek::Min, 0.1, 0.6, 2, 2}, 2), std::nullopt);
}

// k = 2, n0 = 2, alpha = 0.1: h^2 = 2 * 12 * 1 = 24 (0.2^-2 = 25). The
// differences 4 and 5 have S^2 = 0.5, so h^2 S^2 / delta^2 = 12 and
// W(2) = (1 / 4) (12 - 2) = 2.5 < 6 - 1.5: the second leaves at once.
// The paired difference 4.5 has s = sqrt(0.5) and t(0.9, 1) = 6.3138, a
// half width of 6.3138 * 0.70711 / sqrt(2) = 3.1569.
TEST(WyborNajlepszegoTest, ClearWinnerAfterTheFirstStageWithItsDifference) {
  const Przebiegi x = {{5, 7}, {1, 2}};
  for (Kierunek k : {Kierunek::Max, Kierunek::Min}) {
    bool max = k == Kierunek::Max;
    WyborNajlepszego w = odtworzWybor({k, 1.0, 0.9, 2, 100}, x);
    WynikWyboru wynik = w.wynik();
    EXPECT_EQ(wynik.koniec, Koniec::JedenZostal);
    EXPECT_EQ(wynik.wybrany, max ? 0u : 1u);
    ASSERT_EQ(wynik.odpadniete.size(), 1u);
    EXPECT_EQ(wynik.odpadniete[0], (Odpadniecie{max ? 1u : 0u, 2, false}));
    EXPECT_EQ(wynik.srednie, (std::vector<double>{6.0, 1.5}));
    ASSERT_TRUE(wynik.roznica.has_value());
    double znak = max ? 1.0 : -1.0;
    EXPECT_DOUBLE_EQ(wynik.roznica->srednia, znak * 4.5);
    EXPECT_NEAR(wynik.roznica->gorna - wynik.roznica->srednia, 3.1569, 1e-4);
    EXPECT_TRUE(w.zakonczony());
    EXPECT_TRUE(w.wGrze().empty());
  }
}

TEST(WyborNajlepszegoTest, KnownBestIsChosenWithCommonRandomNumbers) {
  std::mt19937_64 gen(20240601);
  // Point 3 is best, point 4 second by 0.4 and ahead of the rest by 0.6;
  // the shared part of a run (sd 3) is larger than any gap, and cancels in
  // the differences.
  Przebiegi x = losuj({0.0, 0.3, 0.6, 1.6, 1.2}, 3.0, 5000, gen);
  WynikWyboru w = poJednym(ustawienia(Kierunek::Max, 0.25), x);
  EXPECT_EQ(w.koniec, Koniec::JedenZostal);
  EXPECT_EQ(w.wybrany, 3u);
  oczekujSpojny(w);
  EXPECT_EQ(w.odpadniete.back().punkt, 4u);
  EXPECT_LT(w.przebiegi[0], w.przebiegi[3]);
  // The margin is against the best of the others by final mean, over
  // their common runs.
  ASSERT_TRUE(w.roznica.has_value() && w.wzgledem.has_value());
  for (std::size_t p = 0; p < 5; ++p) {
    if (p == 3) continue;
    EXPECT_LE(w.srednie[p], w.srednie[*w.wzgledem]) << p;
  }
  EXPECT_EQ(w.roznica->n, w.przebiegi[*w.wzgledem]);
  EXPECT_GT(w.roznica->srednia, 0.0);
}

// Mirrored values under the other direction decide alike, bit for bit.
TEST(WyborNajlepszegoTest, MinOfNegatedValuesIsMaxOfValues) {
  std::mt19937_64 gen(7);
  Przebiegi x = losuj({2.0, 2.1, 1.5, 2.05}, 1.0, 3000, gen);
  Przebiegi minus = x;
  for (auto& punkt : minus)
    for (double& v : punkt) v = -v;
  WynikWyboru max = poJednym(ustawienia(Kierunek::Max, 0.1), x);
  WynikWyboru min = poJednym(ustawienia(Kierunek::Min, 0.1), minus);
  EXPECT_EQ(max.koniec, min.koniec);
  EXPECT_EQ(max.wybrany, min.wybrany);
  EXPECT_EQ(max.odpadniete, min.odpadniete);
  EXPECT_EQ(max.przebiegi, min.przebiegi);
  ASSERT_TRUE(max.roznica && min.roznica);
  EXPECT_EQ(max.roznica->srednia, -min.roznica->srednia);
}

// Two points of equal mean whose difference swings +1, -1, +1, ...: n0 = 20
// gives S^2 = 20 / 19, and with delta = 0.2, h^2 S^2 / delta^2 =
// 5.2112247 * 1.0526316 / 0.04 = 137.14. The sum of the differences is 1
// after odd runs, which first exceeds (delta / 2) (137.14 - r) at r = 129:
// the triangle closes on the tie, far below any maximum.
TEST(WyborNajlepszegoTest, TwoPointsWithinTheZoneEndWhenTheTriangleCloses) {
  Przebiegi x(2);
  for (int j = 0; j < 1000; ++j) {
    double s = j % 2 == 0 ? 0.5 : -0.5;
    x[0].push_back(10.0 + s);
    x[1].push_back(10.0 - s);
  }
  WynikWyboru w = poJednym(ustawienia(Kierunek::Max, 0.2), x);
  EXPECT_EQ(w.koniec, Koniec::JedenZostal);
  EXPECT_EQ(w.wybrany, 0u);
  EXPECT_EQ(w.przebiegi, (std::vector<std::size_t>{129, 129}));
}

// Random pairs within the zone: either may be chosen, but never after
// the bound h^2 S^2 / delta^2 of their first stage.
TEST(WyborNajlepszegoTest, PointsWithinTheZoneNeverRunPastTheBound) {
  const double h2 = staleProcedury(2, 0.95, 20).h2, strefa = 0.3;
  std::mt19937_64 gen(99);
  for (int powtorzenie = 0; powtorzenie < 50; ++powtorzenie) {
    Przebiegi x = losuj({1.0, 1.0 + strefa / 2}, 2.0, 2000, gen);
    std::vector<double> roznice;
    for (std::size_t j = 0; j < 20; ++j) roznice.push_back(x[0][j] - x[1][j]);
    double s = policzStatystyke(roznice).odchylenie;
    double granica = h2 * s * s / (strefa * strefa);
    WynikWyboru w = poJednym(ustawienia(Kierunek::Max, strefa), x);
    ASSERT_TRUE(w.koniec == Koniec::JedenZostal || w.koniec == Koniec::Granica);
    EXPECT_LE(static_cast<double>(w.przebiegi[*w.wybrany]),
              std::floor(granica) + 1);
    oczekujSpojny(w);
  }
}

// Runs without any spread in their differences must not hang the
// procedure: the bound is 0, and equal means go to the first point.
// Points whose runs never differ give a difference a variance of 0: the
// first stage cannot tell them from points that differ rarely, so it
// grows, and ends at the maximum without a guarantee rather than at once.
TEST(WyborNajlepszegoTest, IdenticalPointsGiveNoGuarantee) {
  std::mt19937_64 gen(3);
  Przebiegi x = losuj({4.0}, 0.0, 100, gen);
  // Points 0 and 2 identical, point 1 far worse with a spread of its own.
  Przebiegi y = {x[0], x[0], x[0]};
  for (std::size_t j = 0; j < 100; ++j)
    y[1][j] -= 5.0 + static_cast<double>(j % 3);
  UstawieniaWyboru u = ustawienia(Kierunek::Max, 0.1);
  u.maksPrzebiegow = 100;
  for (const Przebiegi& z : {Przebiegi{x[0], x[0]}, y}) {
    WynikWyboru w = poJednym(u, z);
    EXPECT_EQ(w.koniec, Koniec::BezPartii);
    EXPECT_FALSE(zGwarancja(w.koniec));
    EXPECT_EQ(w.wybrany, 0u);
    EXPECT_EQ(w.partia, 0u);
    EXPECT_EQ(w.przebiegi[0], 100u);
  }
}

// Rare events: a point crashes in about 3% of runs, the others in 6% and
// 9%, so the first 20 runs mostly see no difference at all. The runs go
// in batches that each expect five runs that differ, and the procedure
// ends by screening, with the best point.
TEST(WyborNajlepszegoTest, RareCountsGoInBatchesAndStillChooseTheBest) {
  std::mt19937_64 gen(11);
  std::uniform_real_distribution<double> u01(0.0, 1.0);
  Przebiegi x(3);
  for (int j = 0; j < 200000; ++j) {
    double u = u01(gen);  // common random numbers: one draw for all
    x[0].push_back(u < 0.03 ? 1.0 : 0.0);
    x[1].push_back(u < 0.06 ? 1.0 : 0.0);
    x[2].push_back(u < 0.09 ? 1.0 : 0.0);
  }
  WynikWyboru w = poJednym(ustawienia(Kierunek::Min, 0.02), x);
  EXPECT_TRUE(zGwarancja(w.koniec));
  EXPECT_EQ(w.wybrany, 0u);
  EXPECT_GT(w.partia, 1u);
  ASSERT_TRUE(w.roznica.has_value());
  EXPECT_LT(w.roznica->gorna, 0.0);
}

// Ahead by 0.01 with differences swinging +-1: nowhere near decided at
// 30 runs, so the maximum ends it and the better mean is chosen.
TEST(WyborNajlepszegoTest, MaximumEndsWithTheBestMeanOfThoseLeft) {
  Przebiegi x(3);
  for (int j = 0; j < 100; ++j) {
    double s = j % 2 == 0 ? 0.5 : -0.5;
    x[0].push_back(10.0 - s);
    x[1].push_back(10.01 + s);
    x[2].push_back(0.0);
  }
  UstawieniaWyboru u = ustawienia(Kierunek::Max, 0.2);
  u.maksPrzebiegow = 30;
  WynikWyboru w = poJednym(u, x);
  EXPECT_EQ(w.koniec, Koniec::Maksimum);
  EXPECT_EQ(w.wybrany, 1u);
  EXPECT_EQ(w.odpadniete,
            (std::vector<Odpadniecie>{{2, 20, false}, {0, 30, true}}));
}

TEST(WyborNajlepszegoTest, MissingValueInPlayStopsOutOfPlayIsNotRead) {
  std::mt19937_64 gen(5);
  Przebiegi x = losuj({-10.0, 1.0, 1.05}, 1.0, 2000, gen);
  // Point 0 leaves after the first stage; its later runs have no value.
  for (std::size_t j = 20; j < 2000; ++j) x[0][j] = BRAK;
  WynikWyboru w = poJednym(ustawienia(Kierunek::Max, 0.2), x);
  EXPECT_NE(w.koniec, Koniec::BrakWartosci);
  EXPECT_EQ(w.odpadniete.front(), (Odpadniecie{0, 20, false}));
  EXPECT_GT(w.przebiegi[1], 20u);

  x[1][5] = std::numeric_limits<double>::infinity();
  WynikWyboru brak = poJednym(ustawienia(Kierunek::Max, 0.2), x);
  EXPECT_EQ(brak.koniec, Koniec::BrakWartosci);
  EXPECT_EQ(brak.bezWartosci, 1u);
  EXPECT_FALSE(brak.wybrany.has_value());
  EXPECT_EQ(brak.przebiegi, (std::vector<std::size_t>{5, 5, 5}));
}

// Rows read back (each point's used runs only, or more), fed one run at a
// time, or cut short and resumed all give the same result.
TEST(WyborNajlepszegoTest, ReplayOnRowsEqualsRunByRun) {
  std::mt19937_64 gen(11);
  Przebiegi x = losuj({1.0, 1.4, 0.2, 1.5, 1.45, 0.9}, 2.0, 3000, gen);
  UstawieniaWyboru u = ustawienia(Kierunek::Max, 0.1);
  WynikWyboru poKolei = poJednym(u, x);
  ASSERT_TRUE(poKolei.wybrany.has_value());
  ASSERT_LT(poKolei.przebiegi[*poKolei.wybrany], 3000u);
  oczekujRowne(odtworzWybor(u, uzyte(x, poKolei)).wynik(), poKolei);
  oczekujRowne(odtworzWybor(u, x).wynik(), poKolei);

  Przebiegi urwane = x;
  for (auto& punkt : urwane) punkt.resize(25);
  WyborNajlepszego wznowiony = odtworzWybor(u, urwane);
  ASSERT_FALSE(wznowiony.zakonczony());
  EXPECT_EQ(wznowiony.runda(), 25u);
  std::vector<double> przebieg(x.size(), BRAK);
  while (!wznowiony.zakonczony()) {
    for (std::size_t p : wznowiony.wGrze())
      przebieg[p] = x[p][wznowiony.runda()];
    wznowiony.dodaj(przebieg);
  }
  oczekujRowne(wznowiony.wynik(), poKolei);
}

// The slippage configuration, the hardest for the guarantee: the best is
// ahead of every other by exactly delta. Over 1000 experiments of fixed
// seed the share of right choices must reach the confidence.
TEST(WyborNajlepszegoTest, ProbabilityOfCorrectSelectionReachesConfidence) {
  const double strefa = 0.5;
  const std::vector<double> srednie = {0.0, 0.0, strefa, 0.0, 0.0};
  std::mt19937_64 gen(2001);
  const int powtorzenia = 1000;
  int trafione = 0;
  std::size_t przebiegi = 0;
  for (int i = 0; i < powtorzenia; ++i) {
    Przebiegi x = losuj(srednie, 1.0, 1000, gen);
    WynikWyboru w = poJednym(ustawienia(Kierunek::Max, strefa), x);
    ASSERT_NE(w.koniec, Koniec::Trwa);
    if (w.wybrany == 2u) ++trafione;
    for (std::size_t n : w.przebiegi) przebiegi += n;
  }
  double udzial = static_cast<double>(trafione) / powtorzenia;
  std::cout << "right choices: " << trafione << " of " << powtorzenia << " ("
            << udzial << "), runs per experiment "
            << static_cast<double>(przebiegi) / powtorzenia << "\n";
  EXPECT_GE(udzial, 0.95);
}

}  // namespace

}  // namespace lotnisko
