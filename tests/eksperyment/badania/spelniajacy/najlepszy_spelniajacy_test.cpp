#include "badania/spelniajacy/najlepszy_spelniajacy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "miary/miary.h"

namespace lotnisko {

namespace {

// A point of a synthetic design: the mean of the figure chosen by (lower
// is better) and of the target's figure.
struct Punkt {
  double glowna;
  double celu;
};

std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

// Run r of point p: the chosen figure with a noise common to every point
// at run r (common random numbers) and one of its own, the target's
// figure normal around its mean. Fixed seeds: every case is the same
// each time.
std::vector<double> wiersz(const Punkt& p, std::size_t punkt, std::size_t r) {
  std::mt19937_64 wspolny(r + 1), wlasny(r * 131 + punkt + 7);
  // One distribution an engine: each keeps a value for its next call.
  std::normal_distribution<double> n(0.0, 1.0), m(0.0, 1.0);
  std::vector<double> w(miary().size(),
                        std::numeric_limits<double>::quiet_NaN());
  double szum = n(wspolny);
  w[indeks("czas_konca")] = p.glowna + 10.0 * szum + 15.0 * m(wlasny);
  w[indeks("katastrofy")] = p.celu + m(wlasny);
  return w;
}

// Feeds every waiting point one run at a time until the procedure ends.
WynikSpelniajacego wybierz(const std::vector<Punkt>& punkty) {
  UstawieniaWyboru u;
  u.kierunek = Kierunek::Min;
  u.strefa = 5.0;
  u.maksPrzebiegow = 6400;
  Cel cel{"katastrofy", Warunek::Mniejsze, 1.0};
  NajlepszySpelniajacy n({cel}, punkty.size(), Harmonogram{100, 6400},
                         indeks("czas_konca"), u);
  for (int krok = 0; krok < 100'000 && !n.zakonczony(); ++krok)
    for (std::size_t p : n.czekaja())
      n.dodaj(p, wiersz(punkty[p], p, n.przebiegi(p)));
  EXPECT_TRUE(n.zakonczony());
  return n.wynik();
}

std::vector<std::size_t> odpadniete(const WynikSpelniajacego& w) {
  std::vector<std::size_t> o;
  for (const Odpadniecie& x : w.najlepszy.wybor.odpadniete)
    o.push_back(x.punkt);
  std::sort(o.begin(), o.end());
  return o;
}

TEST(NajlepszySpelniajacyTest, ChoosesAmongThePointsMeetingTheTargets) {
  struct Przypadek {
    const char* co;
    std::vector<Punkt> punkty;
    std::optional<std::size_t> wybrany;
    bool gwarancja;
    std::vector<std::size_t> niespelniajace, nierozstrzygniete, gorsze, zostale;
  };
  const Przypadek przypadki[] = {
      {"the best point fails its target: the next one is chosen",
       {{100, 0}, {90, 0}, {80, 2}},
       1,
       true,
       {2},
       {},
       {0},
       {}},
      {"an undecided better point leaves no guarantee, named",
       {{100, 0}, {90, 0}, {80, 1}},
       1,
       false,
       {},
       {2},
       {0},
       {2}},
      {"an undecided worse point is eliminated as inferior",
       {{100, 1}, {90, 0}, {80, 2}},
       1,
       true,
       {2},
       {0},
       {0},
       {}},
      {"one point meets the targets: no comparison is needed",
       {{100, 0}, {90, 2}, {80, 2}},
       0,
       true,
       {1, 2},
       {},
       {},
       {}},
      {"no point meets them: no choice, and that answer is sure",
       {{100, 2}, {90, 3}},
       std::nullopt,
       true,
       {0, 1},
       {},
       {},
       {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    WynikSpelniajacego w = wybierz(p.punkty);
    EXPECT_EQ(w.najlepszy.wybor.wybrany, p.wybrany);
    EXPECT_EQ(w.gwarancja, p.gwarancja) << (w.powod ? w.powod->json : "");
    EXPECT_EQ(w.niespelniajace, p.niespelniajace);
    EXPECT_EQ(w.nierozstrzygniete, p.nierozstrzygniete);
    EXPECT_EQ(odpadniete(w), p.gorsze);
    EXPECT_EQ(w.najlepszy.wybor.zostale, p.zostale);
    EXPECT_EQ(w.wybieral, p.wybrany.has_value());
  }
}

// A point decided to fail never takes a run past its decision, and the
// chooser pairs the others run by run from the first.
TEST(NajlepszySpelniajacyTest, PointsFailingTheTargetsStopAtTheirDecision) {
  WynikSpelniajacego w = wybierz({{100, 0}, {90, 0}, {80, 5}});
  EXPECT_EQ(w.przebiegi[2], 100u);
  EXPECT_GE(w.przebiegi[0], 100u);
  EXPECT_EQ(w.najlepszy.wybor.przebiegi[2], 0u);
  ASSERT_TRUE(w.najlepszy.wybor.wzgledem.has_value());
  EXPECT_EQ(*w.najlepszy.wybor.wzgledem, 0u);
}

// Each phase spends half the error: together at least the whole
// confidence, by Bonferroni.
TEST(NajlepszySpelniajacyTest, EachPhaseHasHalfTheError) {
  EXPECT_DOUBLE_EQ(ufnoscFazy(0.95), 0.975);
  EXPECT_DOUBLE_EQ(ufnoscFazy(0.9), 0.95);
}

}  // namespace

}  // namespace lotnisko
