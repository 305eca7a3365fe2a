#include "swiat/proces_przylotow.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/parametry.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace lotnisko {

namespace {

ProcesPrzylotow proces(const Parametry& p) {
  ProcesPrzylotow z;
  z.zacznij(p);
  return z;
}

// Uniforms of the airport's generator, from a fixed state.
std::vector<double> uniformy(int ile) {
  Crand g(12345);
  std::vector<double> u;
  for (int i = 0; i < ile; ++i) u.push_back(g.rnd());
  return u;
}

}  // namespace

// Without periods the process is the airport's own draw from its rate,
// bit for bit, from any clock time: every existing run depends on it.
TEST(ProcesPrzylotowTest, OneRateIsTheOldDraw) {
  for (float naGodzine : {8.4f, 0.5f, 20.0f, 200.0f}) {
    Parametry p;
    p.samolotowNaGodzine = naGodzine;
    ProcesPrzylotow z = proces(p);
    float od = 0.0f;
    for (double u : uniformy(2000)) {
      double naMinute = static_cast<double>(naGodzine) / 60.0;
      float dawny = od + static_cast<float>(Crand::poPrzerwieZ(u, naMinute));
      ASSERT_EQ(z.nastepny(od, u), dawny) << naGodzine << " od " << od;
      od = dawny + 1.0f;
    }
  }
}

// A draw that ends before the first period is drawn as with one rate; one
// that reaches a period uses up the earlier periods' rate over their
// length and the rest at the new rate. 6 an hour for 60 minutes is 6
// expected arrivals: -ln u below 6 ends in the first hour.
TEST(ProcesPrzylotowTest, PeriodsUseUpExponentialTime) {
  Parametry p;
  p.samolotowNaGodzine = 6.0f;
  p.przyloty = {{60, 60.0}, {120, 0.0}, {180, 30.0}};
  ProcesPrzylotow z = proces(p);
  for (double u : uniformy(2000)) {
    double e = -std::log(u);
    double t = e < 6.0    ? e / 0.1
               : e < 66.0 ? 60.0 + (e - 6.0)
                          : 180.0 + (e - 66.0) / 0.5;
    EXPECT_NEAR(z.nastepny(0.0f, u), t, 1e-3 * (1.0 + t)) << "u " << u;
    float dalej = z.nastepny(100.0f, u);  // from inside the busy hour
    double t2 = e < 20.0 ? 100.0 + e : 180.0 + (e - 20.0) / 0.5;
    EXPECT_NEAR(dalej, t2, 1e-3 * (1.0 + t2)) << "u " << u;
  }
  Parametry stale;
  stale.samolotowNaGodzine = 6.0f;
  ProcesPrzylotow jedno = proces(stale);
  for (double u : uniformy(200)) {
    if (-std::log(u) < 5.0) {
      EXPECT_EQ(z.nastepny(0.0f, u), jedno.nastepny(0.0f, u));
    }
  }
}

// No arrival falls in a closed period: the draw goes on after it, and a
// sky closed for good gives no arrival at all.
TEST(ProcesPrzylotowTest, ZeroClosesTheSky) {
  Parametry p;
  p.przyloty = {{30, 0.0}, {90, 12.0}, {200, 0.0}};
  ProcesPrzylotow z = proces(p);
  for (double u : uniformy(2000)) {
    float t = z.nastepny(40.0f, u);
    EXPECT_TRUE(t >= 90.0f) << t;
    EXPECT_TRUE(t < 200.0f || std::isinf(t)) << t;
    EXPECT_TRUE(std::isinf(z.nastepny(250.0f, u)));
  }
}

// The scale multiplies every rate: the base rate and the periods'.
TEST(ProcesPrzylotowTest, ScaleMultipliesEveryRate) {
  Parametry p, podwojone;
  p.samolotowNaGodzine = 6.0f;
  p.przyloty = {{60, 10.0}};
  podwojone = p;
  podwojone.skalaPrzylotow = 2.0;
  podwojone.samolotowNaGodzine = 12.0f;
  podwojone.przyloty = {{60, 20.0}};
  Parametry skalowane = p;
  skalowane.skalaPrzylotow = 2.0;
  ProcesPrzylotow a = proces(skalowane);
  podwojone.skalaPrzylotow = 1.0;
  ProcesPrzylotow b = proces(podwojone);
  for (double u : uniformy(500))
    EXPECT_NEAR(a.nastepny(10.0f, u), b.nastepny(10.0f, u), 1e-3);
}

}  // namespace lotnisko
