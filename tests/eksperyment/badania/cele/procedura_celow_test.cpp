#include "badania/cele/procedura_celow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace lotnisko {

namespace {

const Cel PONIZEJ_JEDNEGO{"maks_czekania", Warunek::Mniejsze, 1.0, false};

// The values of run `numer` of point `punkt`, one per target.
using Zrodlo =
    std::function<std::vector<double>(std::size_t punkt, std::size_t numer)>;

struct Wiersz {
  std::size_t punkt;
  std::size_t numer;
  std::vector<double> wartosci;
};

// Makes, batch by batch as a runner does, the runs each point asks for,
// and hands each to `odbierz(punkt, numer, wartosci)`.
template <class Zrodlo, class Odbierz>
void przeprowadz(ProceduraCelow& p, Zrodlo zrodlo, Odbierz odbierz) {
  for (int partia = 0; partia < 64 && !p.gotowa(); ++partia)
    for (std::size_t i = 0; i < p.liczbaPunktow(); ++i)
      for (std::size_t n = p.przebiegi(i); n < p.potrzebne(i); ++n) {
        auto wartosci = zrodlo(i, n);
        EXPECT_TRUE(p.dodaj(i, wartosci));
        odbierz(i, n, wartosci);
      }
  EXPECT_TRUE(p.gotowa());
}

// The same, keeping every row made, in the order made.
std::vector<Wiersz> przeprowadz(ProceduraCelow& p, const Zrodlo& zrodlo) {
  std::vector<Wiersz> wiersze;
  przeprowadz(p, zrodlo,
              [&wiersze](std::size_t i, std::size_t n, std::vector<double> x) {
                wiersze.push_back({i, n, std::move(x)});
              });
  return wiersze;
}

// Normal values with the mean of each point, the same for every target; a
// run's values depend only on its point and number, as a run's figures do.
Zrodlo normalne(std::vector<double> srednie, double odchylenie = 1.0) {
  return [srednie, odchylenie](std::size_t punkt, std::size_t numer) {
    std::mt19937_64 g(punkt << 32 | numer);
    double x = std::normal_distribution<double>(srednie[punkt], odchylenie)(g);
    return std::vector<double>{x, x};
  };
}

std::vector<std::size_t> przebiegi(const ProceduraCelow& p) {
  std::vector<std::size_t> n;
  for (std::size_t i = 0; i < p.liczbaPunktow(); ++i)
    n.push_back(p.przebiegi(i));
  return n;
}

TEST(ProceduraCelowTest, PointsFarFromTheThresholdCostOnlyTheFirstBatch) {
  ProceduraCelow p({PONIZEJ_JEDNEGO}, 2, {100, 10000}, 0.95);
  std::vector<Wiersz> wiersze = przeprowadz(p, normalne({-2.0, 4.0}));
  EXPECT_EQ(p.werdykty(), (std::vector{Werdykt::Spelnia, Werdykt::NieSpelnia}));
  EXPECT_EQ(przebiegi(p), (std::vector<std::size_t>{100, 100}));
  EXPECT_EQ(wiersze.size(), 200u);
  EXPECT_EQ(p.potrzebne(0), 100u);
  EXPECT_FALSE(p.dodaj(0, std::vector{0.0}));
}

// 0.85 needs a few hundred runs to clear 1; 0.99 is too close for the
// 3200 runs allowed, and stays undecided, not guessed.
TEST(ProceduraCelowTest, PointsNearTheThresholdGoOnInGrowingBatches) {
  ProceduraCelow p({PONIZEJ_JEDNEGO}, 2, {100, 3200}, 0.95);
  przeprowadz(p, normalne({0.85, 0.99}));
  EXPECT_EQ(p.werdykt(0), Werdykt::Spelnia);
  EXPECT_GT(p.przebiegi(0), 100u);
  EXPECT_LT(p.przebiegi(0), 3200u);
  EXPECT_EQ(p.stan(0, 0).n, p.przebiegi(0));
  EXPECT_LT(p.stan(0, 0).decyzja.granica, 1.0);
  EXPECT_EQ(p.werdykt(1), Werdykt::Nierozstrzygniety);
  EXPECT_EQ(p.przebiegi(1), 3200u);
  EXPECT_GT(p.stan(1, 0).decyzja.granica, 1.0);
  EXPECT_TRUE(p.gotowy(1));
  EXPECT_EQ(p.potrzebne(1), 3200u);
}

// A count that never moves is undecided to the end; as a share of runs the
// same zeros meet the target after the first batch.
TEST(ProceduraCelowTest, ZeroSpreadIsDecidedOnlyForAShare) {
  Cel liczba{"katastrofy", Warunek::Mniejsze, 0.1, false};
  Cel udzial{"udzial_z_katastrofa", Warunek::Mniejsze, 0.1, true};
  Zrodlo zera = [](std::size_t, std::size_t) { return std::vector{0.0}; };
  ProceduraCelow t({liczba}, 1, {100, 800}, 0.95);
  przeprowadz(t, zera);
  EXPECT_EQ(t.werdykt(0), Werdykt::Nierozstrzygniety);
  EXPECT_EQ(t.przebiegi(0), 800u);
  EXPECT_TRUE(std::isnan(t.stan(0, 0).decyzja.granica));
  ProceduraCelow cp({udzial}, 1, {100, 800}, 0.95);
  przeprowadz(cp, zera);
  EXPECT_EQ(cp.werdykt(0), Werdykt::Spelnia);
  EXPECT_EQ(cp.przebiegi(0), 100u);
}

// A point fails on its first failing target, whatever the others; it meets
// only when every target has met, each kept as the look that settled it.
TEST(ProceduraCelowTest, PointVerdictNeedsEveryTargetAndFailsOnOne) {
  Zrodlo dwie = [](std::size_t punkt, std::size_t numer) {
    std::mt19937_64 g(punkt << 32 | numer);
    std::normal_distribution<double> z;
    double pierwsza = punkt == 0 ? 5.0 : -5.0;
    return std::vector<double>{pierwsza + z(g), 0.9 + z(g)};
  };
  Cel drugi{"srednie_czekanie", Warunek::Mniejsze, 1.0, false};
  ProceduraCelow p({PONIZEJ_JEDNEGO, drugi}, 2, {100, 3200}, 0.95);
  przeprowadz(p, dwie);
  EXPECT_EQ(p.werdykt(0), Werdykt::NieSpelnia);
  EXPECT_EQ(p.przebiegi(0), 100u);
  EXPECT_EQ(p.stan(0, 1).decyzja.werdykt, Werdykt::Nierozstrzygniety);
  EXPECT_EQ(p.werdykt(1), Werdykt::Spelnia);
  EXPECT_GT(p.przebiegi(1), 100u);
  EXPECT_EQ(p.stan(1, 0).n, 100u);
  EXPECT_EQ(p.stan(1, 1).n, p.przebiegi(1));
}

// Bonferroni: the error of the answer split evenly over every decision
// that could be made, points x targets x looks.
TEST(ProceduraCelowTest, ErrorOfTheAnswerIsSplitOverEveryPossibleDecision) {
  struct Przypadek {
    std::size_t punkty, cele;
    Harmonogram h;
    double ufnosc, blad;
  };
  for (auto [punkty, cele, h, ufnosc, blad] :
       {Przypadek{1, 1, {100, 100}, 0.95, 0.05},
        {3, 2, {100, 1000}, 0.95, 0.05 / (3 * 2 * 5)},
        {33, 1, {100, 1'000'000}, 0.9, 0.1 / (33 * 15)},
        {4, 3, {1000, 20000}, 0.99, 0.01 / (4 * 3 * 6)}}) {
    ProceduraCelow p(std::vector<Cel>(cele, PONIZEJ_JEDNEGO), punkty, h,
                     ufnosc);
    EXPECT_NEAR(p.bladDecyzji(), blad, 1e-15)
        << punkty << " x " << cele << " x " << h.spojrzenia();
  }
}

bool takieSame(const ProceduraCelow& a, const ProceduraCelow& b) {
  for (std::size_t i = 0; i < a.liczbaPunktow(); ++i)
    for (std::size_t c = 0; c < a.cele().size(); ++c) {
      const StanCelu &x = a.stan(i, c), &y = b.stan(i, c);
      if (std::tie(x.decyzja.werdykt, x.n) !=
              std::tie(y.decyzja.werdykt, y.n) ||
          std::bit_cast<std::uint64_t>(x.decyzja.granica) !=
              std::bit_cast<std::uint64_t>(y.decyzja.granica) ||
          std::bit_cast<std::uint64_t>(x.srednia) !=
              std::bit_cast<std::uint64_t>(y.srednia))
        return false;
    }
  return a.werdykty() == b.werdykty() && przebiegi(a) == przebiegi(b);
}

// Rows read back from files (merged slices, a resumed experiment) come all
// at once in run order, the points interleaved; rows past what a point
// needed are not taken. The verdicts, counts and bounds are those of the
// runs made batch by batch, to the bit.
TEST(ProceduraCelowTest, RowsReplayedInRunOrderGiveTheSameAnswer) {
  Harmonogram h{50, 1600};
  std::vector<double> srednie = {-1.0, 0.8, 0.9, 0.97, 1.2, 3.0};
  Cel drugi{"srednie_czekanie", Warunek::NieMniejsze, 0.5, false};
  ProceduraCelow partiami({PONIZEJ_JEDNEGO, drugi}, srednie.size(), h, 0.95);
  std::vector<Wiersz> wiersze = przeprowadz(partiami, normalne(srednie));
  EXPECT_NE(przebiegi(partiami),
            std::vector<std::size_t>(srednie.size(), h.pierwsza));

  std::stable_sort(
      wiersze.begin(), wiersze.end(),
      [](const Wiersz& a, const Wiersz& b) { return a.numer < b.numer; });
  ProceduraCelow naraz({PONIZEJ_JEDNEGO, drugi}, srednie.size(), h, 0.95);
  for (const Wiersz& w : wiersze) EXPECT_TRUE(naraz.dodaj(w.punkt, w.wartosci));
  EXPECT_TRUE(naraz.gotowa());
  EXPECT_TRUE(takieSame(partiami, naraz));

  ProceduraCelow zNadmiarem({PONIZEJ_JEDNEGO, drugi}, srednie.size(), h, 0.95);
  Zrodlo zrodlo = normalne(srednie);
  std::size_t przyjete = 0;
  for (std::size_t n = 0; n < h.maks; ++n)
    for (std::size_t i = 0; i < srednie.size(); ++i)
      przyjete += zNadmiarem.dodaj(i, zrodlo(i, n)) ? 1u : 0u;
  EXPECT_EQ(przyjete, wiersze.size());
  EXPECT_TRUE(takieSame(partiami, zNadmiarem));
}

// A point of a model airport whose true means are known: a run has a
// crash with probability `q`, with `najmniej` + Poisson(`lambda`) aircraft
// lost (a skewed count, mostly 0), and a waiting time normal about `mu`.
struct Model {
  double q;
  int najmniej;
  double lambda;
  double mu;

  double srednieKatastrofy() const { return q * (najmniej + lambda); }
  bool spelnia() const {
    return srednieKatastrofy() < 0.1 && q < 0.05 && mu < 10.0;
  }
  std::array<double, 3> przebieg(std::mt19937_64& g) const {
    double k = 0.0;
    if (std::bernoulli_distribution(q)(g))
      k = najmniej + std::poisson_distribution<int>(lambda)(g);
    double czekanie = std::normal_distribution<double>(mu, 3.0)(g);
    return {k, k > 0.0 ? 1.0 : 0.0, czekanie};
  }
};

// Points near every threshold from both sides, one far, and one whose
// crashes are rare but large, so that its first batch often has none.
const std::vector<Model> MODELE = {
    {0.03, 1, 2.0, 9.5},   // 0.09 crashes, share 0.03: meets
    {0.04, 1, 2.0, 9.0},   // 0.12 crashes: fails
    {0.045, 2, 0.0, 9.7},  // 0.09, share 0.045, wait 9.7: meets
    {0.055, 1, 0.0, 9.0},  // share 0.055: fails
    {0.03, 5, 0.0, 8.0},   // 0.15 crashes in rare runs of 5: fails
    {0.01, 1, 0.0, 10.3},  // wait 10.3: fails
    {0.3, 1, 1.0, 5.0}};   // far: fails

// The share of repetitions of a whole design in which some point got a
// wrong verdict (undecided is not wrong) is at most 1 - confidence. The
// procedure's own error, without the simulation: values drawn from the
// known models with a fixed seed.
TEST(ProceduraCelowTest, WrongAnswersAreNoMoreFrequentThanTheConfidenceAllows) {
  const std::vector<Cel> cele = {
      {"katastrofy", Warunek::Mniejsze, 0.1, false},
      {"udzial_z_katastrofa", Warunek::Mniejsze, 0.05, true},
      {"sredni_czas_oczekiwania", Warunek::Mniejsze, 10.0, false}};
  constexpr int POWTORZENIA = 2000;
  std::mt19937_64 g(20240519);
  int bledne = 0, rozstrzygniete = 0;
  for (int r = 0; r < POWTORZENIA; ++r) {
    ProceduraCelow p(cele, MODELE.size(), {100, 1600}, 0.95);
    przeprowadz(
        p, [&g](std::size_t i, std::size_t) { return MODELE[i].przebieg(g); },
        [](std::size_t, std::size_t, const std::array<double, 3>&) {});
    bool blad = false;
    for (std::size_t i = 0; i < MODELE.size(); ++i) {
      if (p.werdykt(i) == Werdykt::Nierozstrzygniety) continue;
      ++rozstrzygniete;
      blad |= (p.werdykt(i) == Werdykt::Spelnia) != MODELE[i].spelnia();
    }
    bledne += blad ? 1 : 0;
  }
  double udzial = static_cast<double>(bledne) / POWTORZENIA;
  std::cout << "wrong answers: " << bledne << " of " << POWTORZENIA << " ("
            << udzial << "); decided verdicts: " << rozstrzygniete << " of "
            << POWTORZENIA * MODELE.size() << "\n";
  EXPECT_LE(udzial, 0.05);
}

}  // namespace

}  // namespace lotnisko
