#include "wyniki/zestawienie.h"

#include <gtest/gtest.h>
#include <lotnisko/przebieg.h>

#include <cmath>
#include <vector>

#include "miary/miary.h"
#include "statystyka/clopper_pearson.h"

namespace lotnisko {

namespace {

// Four runs of two points, one figure set, the rest zero: point 1 is the
// baseline. Run n of point 0 minus run n of point 1: d = 2, 1, 0, 3, mean
// 1.5, s = sqrt(5/3); half widths t(3) * s / 2 with t = 3.182446 (95%) and
// 2.353363 (90%); relative change 1.5 / mean of the baseline 3.5.
TEST(ZestawienieTest, PairedDifferencesMatchHandComputation) {
  const std::size_t m = miary().size(), k = 1;
  const double punkt0[] = {3, 5, 4, 8}, punkt1[] = {1, 4, 4, 5};
  struct Przypadek {
    double ufnosc;
    double t;
  };
  for (auto [ufnosc, t] : {Przypadek{0.95, 3.182446}, {0.90, 2.353363}}) {
    Zestawienie z(2, 1);
    for (int i = 0; i < 4; ++i) {
      std::vector<double> wiersze(2 * m, 0.0);
      wiersze[k] = punkt0[i];
      wiersze[m + k] = punkt1[i];
      std::vector<std::size_t> punkty = {0, 1};
      z.dodaj(static_cast<std::uint32_t>(100 + i), punkty, wiersze);
    }
    PodsumowaniePunktu p = z.podsumowanie(0, ufnosc, {});
    ASSERT_EQ(p.roznice.size(), m);
    double pol = t * std::sqrt(5.0 / 3.0) / 2.0;
    EXPECT_DOUBLE_EQ(p.roznice[k].srednia, 1.5);
    EXPECT_NEAR(p.roznice[k].odchylenie, std::sqrt(5.0 / 3.0), 1e-12);
    EXPECT_NEAR(p.roznice[k].dolna, 1.5 - pol, 1e-5) << ufnosc;
    EXPECT_NEAR(p.roznice[k].gorna, 1.5 + pol, 1e-5) << ufnosc;
    EXPECT_NEAR(p.zmiany[k], 1.5 / 3.5, 1e-12);
    // A figure equal at both points: no difference, no change to show.
    EXPECT_EQ(p.roznice[0].srednia, 0.0);
    EXPECT_TRUE(std::isnan(p.zmiany[0]));
    EXPECT_TRUE(z.podsumowanie(1, ufnosc, {}).roznice.empty());
  }
}

// A run without a value at either point is left out of the pairs, and of
// the baseline mean of the relative change.
TEST(ZestawienieTest, ARunWithoutAValueIsNoPair) {
  const std::size_t m = miary().size(), k = 2;
  Zestawienie z(2, 0);
  const double punkt0[] = {4, 6, 10}, punkt1[] = {5, NAN, 11};
  for (int i = 0; i < 3; ++i) {
    std::vector<double> wiersze(2 * m, 0.0);
    wiersze[k] = punkt0[i];
    wiersze[m + k] = punkt1[i];
    std::vector<std::size_t> punkty = {0, 1};
    z.dodaj(static_cast<std::uint32_t>(100 + i), punkty, wiersze);
  }
  PodsumowaniePunktu p = z.podsumowanie(1, 0.95, {});
  EXPECT_EQ(p.roznice[k].n, 2u);
  EXPECT_DOUBLE_EQ(p.roznice[k].srednia, 1.0);
  EXPECT_NEAR(p.zmiany[k], 1.0 / 7.0, 1e-12);
  EXPECT_EQ(p.miary[k].n, 2u);
}

// The runs to replay: the first run by number with the lowest and with the
// highest value; a run without a value is never named.
TEST(ZestawienieTest, NamesTheFirstRunsWithTheLowestAndHighestValue) {
  const std::size_t m = miary().size(), k = 2;
  struct Przypadek {
    std::vector<double> wartosci;
    std::uint32_t najmniej, najwiecej;
  };
  for (const Przypadek& c : {Przypadek{{5, 2, 9, 2, 9}, 11, 12},
                             {{NAN, 7, 3}, 12, 11},
                             {{4, 4, 4}, 10, 10}}) {
    Zestawienie z(1, std::nullopt);
    for (std::size_t i = 0; i < c.wartosci.size(); ++i) {
      std::vector<double> wiersz(m, 0.0);
      wiersz[k] = c.wartosci[i];
      std::vector<std::size_t> punkty = {0};
      z.dodaj(static_cast<std::uint32_t>(10 + i), punkty, wiersz);
    }
    Statystyka s = z.podsumowanie(0, 0.95, {}).miary[k];
    EXPECT_EQ(s.przebiegMin, c.najmniej);
    EXPECT_EQ(s.przebiegMax, c.najwiecej);
  }
  Zestawienie pusty(1, std::nullopt);
  EXPECT_FALSE(pusty.podsumowanie(0, 0.95, {}).miary[k].przebiegMin);
}

std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

// One point of `ile` runs where figure `k` has the values `x` in turn and
// every other figure 0.
Zestawienie jednaMiara(std::size_t k, const std::vector<double>& x) {
  Zestawienie z(1, std::nullopt);
  std::vector<std::size_t> punkty = {0};
  for (std::size_t i = 0; i < x.size(); ++i) {
    std::vector<double> wiersz(miary().size(), 0.0);
    wiersz[k] = x[i];
    z.dodaj(static_cast<std::uint32_t>(i), punkty, wiersz);
  }
  return z;
}

// A 0/1 figure gets the exact interval (1 in 100: t would give
// [-0.0098, 0.0298]), and all ones still have one; a count with one crash
// in 100 runs has a t interval cut at 0, its upper bound as t gives it.
TEST(ZestawienieTest, ExactIntervalsForFlagsAndNoneBelowZero) {
  std::vector<double> x(100, 0.0);
  x[37] = 1.0;
  for (bool jednostronnie : {false, true}) {
    Zestawienie z = jednaMiara(indeks("ukonczony"), x);
    Statystyka s =
        z.podsumowanie(0, 0.95, {}, jednostronnie).miary[indeks("ukonczony")];
    PrzedzialUdzialu cp =
        jednostronnie ? PrzedzialUdzialu{dolnaGranicaUdzialu(1, 100, 0.95),
                                         gornaGranicaUdzialu(1, 100, 0.95)}
                      : przedzialUdzialu(1, 100, 0.95);
    EXPECT_EQ(s.dolna, cp.dolna) << jednostronnie;
    EXPECT_EQ(s.gorna, cp.gorna) << jednostronnie;
  }
  EXPECT_NEAR(jednaMiara(indeks("ukonczony"), x)
                  .podsumowanie(0, 0.95, {})
                  .miary[indeks("ukonczony")]
                  .gorna,
              0.0545, 1e-4);
  Zestawienie wszystkie = jednaMiara(indeks("ukonczony"), std::vector(50, 1.0));
  Statystyka u = wszystkie.podsumowanie(0, 0.95, {}).miary[indeks("ukonczony")];
  EXPECT_EQ(u.dolna, przedzialUdzialu(50, 50, 0.95).dolna);
  EXPECT_EQ(u.gorna, 1.0);
  Zestawienie z = jednaMiara(indeks("katastrofy"), x);
  Statystyka k = z.podsumowanie(0, 0.95, {}).miary[indeks("katastrofy")];
  Akumulator a;
  for (double v : x) a.dodaj(v);
  EXPECT_EQ(k.dolna, 0.0);
  EXPECT_DOUBLE_EQ(k.gorna, 0.01 + a.polowaPrzedzialu(0.95));
}

// Whole-valued figures: percentiles runs had; any other figure: the sorted
// values' interpolation. Both with the ranks' intervals.
TEST(ZestawienieTest, PercentilesOfRunsAndTheirIntervals) {
  std::vector<double> x;
  for (int i = 1; i <= 20; ++i) x.push_back(i * 3.0);  // 3, 6, ..., 60
  const std::vector<double> poziomy = {0.05, 0.5, 0.95};
  Zestawienie calkowita = jednaMiara(indeks("maks_czekania"), x);
  Statystyka c =
      calkowita.podsumowanie(0, 0.95, poziomy).miary[indeks("maks_czekania")];
  // The 1st, 10th and 19th of 20.
  EXPECT_EQ(c.kwantyle, (std::vector<double>{3.0, 30.0, 57.0}));
  // Ranks 6 and 15 for the median of 20 at 95%; the ends cannot be bounded
  // on one side by 20 runs.
  ASSERT_EQ(c.kwantylePrzedzialy.size(), 3u);
  EXPECT_EQ(c.kwantylePrzedzialy[1], (std::array<double, 2>{18.0, 45.0}));
  EXPECT_TRUE(std::isnan(c.kwantylePrzedzialy[0][0]));
  EXPECT_TRUE(std::isnan(c.kwantylePrzedzialy[2][1]));
  Zestawienie ciagla = jednaMiara(indeks("sredni_czas_oczekiwania"), x);
  Statystyka r = ciagla.podsumowanie(0, 0.95, poziomy)
                     .miary[indeks("sredni_czas_oczekiwania")];
  // Position 9.5 of the sorted values: between 30 and 33.
  EXPECT_DOUBLE_EQ(r.kwantyle[1], 31.5);
  EXPECT_EQ(r.kwantylePrzedzialy[1], c.kwantylePrzedzialy[1]);
}

// The share of runs at or above a value, of those with one, exact; and
// the mean wait of an arrival, total over total.
TEST(ZestawienieTest, SharesAtAValueAndTheWaitOfAnArrival) {
  Zestawienie z = jednaMiara(indeks("minimalne_paliwo"),
                             {0, 3, NAN, 10, 12, 2, NAN, 10, 0, 1});
  Statystyka s = z.udzial(0, indeks("minimalne_paliwo"), 10.0, 0.95, {});
  EXPECT_EQ(s.n, 8u);
  EXPECT_DOUBLE_EQ(s.srednia, 3.0 / 8.0);
  EXPECT_EQ(s.dolna, przedzialUdzialu(3, 8, 0.95).dolna);
  EXPECT_EQ(s.gorna, przedzialUdzialu(3, 8, 0.95).gorna);
  Zestawienie w(1, std::nullopt);
  const double czekanie[] = {100, 0, 50}, przyloty[] = {10, 5, 5};
  std::vector<std::size_t> punkty = {0};
  for (std::size_t i = 0; i < 3; ++i) {
    std::vector<double> wiersz(miary().size(), 0.0);
    wiersz[indeks("suma_czekania")] = czekanie[i];
    wiersz[indeks("dodano_samolotow")] = przyloty[i];
    wiersz[indeks("sredni_czas_oczekiwania")] = czekanie[i] / przyloty[i];
    w.dodaj(static_cast<std::uint32_t>(i), punkty, wiersz);
  }
  PodsumowaniePunktu p = w.podsumowanie(0, 0.95, {});
  EXPECT_DOUBLE_EQ(p.czekanieNaPrzylot.srednia, 150.0 / 20.0);
  EXPECT_DOUBLE_EQ(p.miary[indeks("sredni_czas_oczekiwania")].srednia,
                   20.0 / 3.0);
  // Three runs leave the ratio's interval wide: cut at 0.
  EXPECT_EQ(p.czekanieNaPrzylot.dolna, 0.0);
  EXPECT_GT(p.czekanieNaPrzylot.gorna, 7.5);
}

// Coverage on real runs of the default airport: 300 disjoint sets of 100
// runs each (30,000 runs, numbers 1 to 30,000). The true values are from
// 2,000,000 runs from number 10,000,000 (lotnisko-eksperyment -n 2000000
// -b 10000000, 99% intervals): katastrofy p50 4 and p90 10, maks_czekania
// p10 58, p50 86 and p90 111 (each interval [q, q]), sredni_czas_oczekiwania
// p50 19.1525 in [19.134, 19.172], czekanie_na_przylot 20.836 in
// [20.821, 20.852]. Each percentile's interval covers at least 95% of the
// time; the ratio's is approximate. 300 repetitions measure a share to
// about +-0.025 (two standard errors): the bounds allow that.
TEST(ZestawienieTest, IntervalsCoverTheTrueValuesOfRealRuns) {
  struct Kwantyl {
    const char* miara;
    std::size_t poziom;  // in `poziomy`
    double prawda;
  };
  const std::vector<double> poziomy = {0.1, 0.5, 0.9};
  const Kwantyl prawdy[] = {
      {"katastrofy", 1, 4.0},      {"katastrofy", 2, 10.0},
      {"maks_czekania", 0, 58.0},  {"maks_czekania", 1, 86.0},
      {"maks_czekania", 2, 111.0}, {"sredni_czas_oczekiwania", 1, 19.1525}};
  const int powtorzen = 300;
  const std::uint32_t przebiegow = 100;
  std::vector<int> trafione(std::size(prawdy), 0);
  int trafioneIloraz = 0;
  Parametry domyslne;
  std::vector<double> wiersz(miary().size());
  std::vector<std::size_t> punkty = {0};
  for (int r = 0; r < powtorzen; ++r) {
    Zestawienie z(1, std::nullopt);
    for (std::uint32_t i = 0; i < przebiegow; ++i) {
      std::uint32_t numer = 1 + static_cast<std::uint32_t>(r) * przebiegow + i;
      zapiszWiersz(przebiegNumer(domyslne, numer), wiersz);
      z.dodaj(numer, punkty, wiersz);
    }
    PodsumowaniePunktu p = z.podsumowanie(0, 0.95, poziomy);
    for (std::size_t j = 0; j < std::size(prawdy); ++j) {
      const auto& g =
          p.miary[indeks(prawdy[j].miara)].kwantylePrzedzialy[prawdy[j].poziom];
      // A side the runs cannot bound is no bound.
      trafione[j] += !(g[0] > prawdy[j].prawda) && !(g[1] < prawdy[j].prawda);
    }
    trafioneIloraz += p.czekanieNaPrzylot.dolna <= 20.836 &&
                      20.836 <= p.czekanieNaPrzylot.gorna;
  }
  for (std::size_t j = 0; j < std::size(prawdy); ++j)
    EXPECT_GE(trafione[j], 0.925 * powtorzen)
        << prawdy[j].miara << " p" << poziomy[prawdy[j].poziom];
  EXPECT_GE(trafioneIloraz, 0.925 * powtorzen);
  EXPECT_LE(trafioneIloraz, 0.975 * powtorzen);
  for (std::size_t j = 0; j < std::size(prawdy); ++j)
    RecordProperty(
        std::string(prawdy[j].miara) + "_" + std::to_string(prawdy[j].poziom),
        trafione[j]);
  RecordProperty("czekanie_na_przylot", trafioneIloraz);
}

}  // namespace

}  // namespace lotnisko
