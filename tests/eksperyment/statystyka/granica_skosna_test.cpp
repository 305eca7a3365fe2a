// The skewness-corrected bounds against repetition: samples of a figure
// shaped like crashes (most runs none, a few runs a cluster), each
// repetition from its own stretch of one fixed stream.
#include "statystyka/granica_skosna.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "statystyka/akumulator.h"
#include "statystyka/clopper_pearson.h"

namespace lotnisko {

namespace {

// Runs with a cluster of crashes at share `udzial`; a cluster is
// 1 + geometric, `srednio` crashes on average.
struct Skupiska {
  double udzial;
  double srednio;
  double srednia() const { return udzial * srednio; }
};

class Losowanie {
 public:
  explicit Losowanie(std::uint64_t ziarno) : g(ziarno) {}
  double jednostajna() {
    return (static_cast<double>(g() >> 11) + 0.5) * 0x1.0p-53;
  }
  double wartosc(const Skupiska& s) {
    if (jednostajna() >= s.udzial) return 0.0;
    if (s.srednio <= 1.0) return 1.0;
    return 1.0 + std::floor(std::log(jednostajna()) /
                            std::log(1.0 - 1.0 / s.srednio));
  }

 private:
  std::mt19937_64 g;
};

struct Bledy {
  int gornej = 0;  // the upper bound below the true mean
  int dolnej = 0;  // the lower bound above it
  int t = 0;       // Student's upper bound below it
  int powtorzen = 0;
};

Bledy zmierz(const Skupiska& s, std::size_t n, double poziom, int powtorzen) {
  Losowanie los(20270103);
  Bledy b;
  b.powtorzen = powtorzen;
  double mi = s.srednia();
  for (int r = 0; r < powtorzen; ++r) {
    Akumulator a;
    for (std::size_t i = 0; i < n; ++i) a.dodaj(los.wartosc(s));
    MomentyProbki m = a.momenty();
    b.gornej += gornaGranicaSkosna(m, poziom) < mi;
    b.dolnej += dolnaGranicaSkosna(m, poziom) > mi;
    double t = kwantylT(static_cast<double>(n - 1), 2.0 * poziom - 1.0);
    b.t +=
        a.srednia() + t * a.odchylenie() / std::sqrt(static_cast<double>(n)) <
        mi;
  }
  return b;
}

// The share of misses is at most the error allowed, within the 95%
// interval of its own measurement.
void dopuszczalny(int bledy, int powtorzen, double alfa, const char* co) {
  double dolna =
      dolnaGranicaUdzialu(static_cast<std::size_t>(bledy),
                          static_cast<std::size_t>(powtorzen), 0.975);
  EXPECT_LE(bledy == 0 ? 0.0 : dolna, alfa)
      << co << ": " << bledy << " of " << powtorzen;
}

// 0.0057: the error one decision of --cel is allowed at 95% over three
// points, one target and three looks.
constexpr double ALFA = 0.0057;

TEST(GranicaSkosnaTest, MissesNoMoreOftenThanAllowedOnRareClusteredCounts) {
  struct Przypadek {
    Skupiska s;
    std::size_t n;
  };
  const Przypadek przypadki[] = {
      {{0.02, 4.0}, 1000},   // 20 crash runs expected
      {{0.005, 3.0}, 1000},  // 5: most samples too thin to bound
      {{0.1, 2.0}, 100},    {{0.05, 1.0}, 100},  // a 0/1 figure
      {{0.01, 20.0}, 1000},                      // rare and heavy
  };
  for (const Przypadek& p : przypadki) {
    Bledy b = zmierz(p.s, p.n, 1.0 - ALFA, 4000);
    std::string co = std::to_string(p.s.udzial) + " x " +
                     std::to_string(p.s.srednio) + ", n " + std::to_string(p.n);
    dopuszczalny(b.gornej, b.powtorzen, ALFA, (co + " upper").c_str());
    dopuszczalny(b.dolnej, b.powtorzen, ALFA, (co + " lower").c_str());
  }
}

// The fault the correction mends: Student's bound on the same samples
// misses far more often than it says.
TEST(GranicaSkosnaTest, StudentsBoundMissesTooOftenWhereTheCorrectedOneHolds) {
  Bledy b = zmierz({0.02, 4.0}, 1000, 1.0 - ALFA, 4000);
  EXPECT_GT(b.t, 4 * ALFA * b.powtorzen);
  EXPECT_LT(b.gornej, b.t / 4);
}

TEST(GranicaSkosnaTest, NoBoundFromTooFewRunsOrTooFewEvents) {
  MomentyProbki dobre{1000, 50, 0.1, 0.5, 6.0};
  EXPECT_FALSE(std::isnan(gornaGranicaSkosna(dobre, 0.95)));
  const MomentyProbki zle[] = {
      {99, 50, 0.1, 0.5, 6.0},      // too few runs
      {1000, 9, 0.01, 0.1, 30.0},   // too few with an event
      {1000, 1000, 1.0, 0.0, 0.0},  // one value throughout
  };
  for (const MomentyProbki& m : zle) {
    EXPECT_TRUE(std::isnan(gornaGranicaSkosna(m, 0.95))) << m.n;
    EXPECT_TRUE(std::isnan(dolnaGranicaSkosna(m, 0.95))) << m.n;
  }
  EXPECT_TRUE(std::isnan(gornaGranicaSkosna(dobre, 1.0)));
}

// With no skewness the bounds are Student's, and a right skew moves both
// up: the mean of such a sample is more often too low than too high.
TEST(GranicaSkosnaTest, NoSkewIsStudentsAndRightSkewRaisesBothBounds) {
  MomentyProbki m{400, 400, 10.0, 2.0, 0.0};
  double t = kwantylT(399.0, 0.9) * 2.0 / 20.0;
  EXPECT_NEAR(gornaGranicaSkosna(m, 0.95), 10.0 + t, 1e-12);
  EXPECT_NEAR(dolnaGranicaSkosna(m, 0.95), 10.0 - t, 1e-12);
  MomentyProbki skosna = m;
  skosna.skosnosc = 3.0;
  EXPECT_GT(gornaGranicaSkosna(skosna, 0.95), 10.0 + t);
  EXPECT_GT(dolnaGranicaSkosna(skosna, 0.95), 10.0 - t);
}

// The moments kept by the running summary are the sample's own.
TEST(GranicaSkosnaTest, RunningMomentsMatchTheSample) {
  const double x[] = {0, 0, 0, 1, 0, 5, 0, 0, 2, 0};
  Akumulator a;
  for (double v : x) a.dodaj(v);
  MomentyProbki m = a.momenty();
  double srednia = 0.8, m2 = 0.0, m3 = 0.0;
  for (double v : x) {
    m2 += (v - srednia) * (v - srednia) / 10.0;
    m3 += (v - srednia) * (v - srednia) * (v - srednia) / 10.0;
  }
  EXPECT_EQ(m.n, 10u);
  EXPECT_EQ(m.niezerowe, 3u);
  EXPECT_NEAR(m.odchylenie, std::sqrt(m2), 1e-12);
  EXPECT_NEAR(m.skosnosc, m3 / std::pow(m2, 1.5), 1e-12);
}

}  // namespace

}  // namespace lotnisko
