#include "swiat/zapis_okresow.h"

#include <gtest/gtest.h>
#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lotnisko {

namespace {

struct UkladOkresow {
  const char* nazwa;
  int okres;
  std::function<void(Parametry&)> zmien;
};

// Hours and odd periods; clocks that jump to a gate's end at a fraction of
// a minute; a day to its horizon; crashes in an overload; many arrivals a
// tick.
const UkladOkresow UKLADY_OKRESOW[] = {
    {"domyslny", 60, [](Parametry&) {}},
    {"okresSiedemnascie", 17, [](Parametry&) {}},
    {"zegarUlamkowy", 60,
     [](Parametry& p) {
       p.samolotowNaGodzine = 1.0f;
       p.obslugaStala = 0.25;
       p.startowDoKonca = 20;
     }},
    {"dzienDoHoryzontu", 60,
     [](Parametry& p) {
       p.samolotowNaGodzine = 5.0f;
       p.przyloty = {{360, 16.0}, {480, 5.0}, {1020, 14.0}, {1140, 5.0}};
       p.wszystkiePrzyloty = true;
       p.startowDoKonca = 1'000'000;
       p.koniecDnia = 1440;
     }},
    {"przeciazenie", 45,
     [](Parametry& p) {
       p.samolotowNaGodzine = 30.0f;
       p.limitCzasu = 2000.0;
     }},
};

void porownajSumy(const WynikPrzebiegu& w, const PoGodzinach& g) {
  FiguryOkresu suma;
  for (const FiguryOkresu& f : g.okresy) {
    suma.przyloty += f.przyloty;
    suma.ladowania += f.ladowania;
    suma.pilne += f.pilne;
    suma.starty += f.starty;
    suma.katastrofy += f.katastrofy;
    suma.czekanie += f.czekanie;
    suma.maksOczekujacych = std::max(suma.maksOczekujacych, f.maksOczekujacych);
    suma.minutPasow += f.minutPasow;
    suma.minutBram += f.minutBram;
    suma.minut += f.minut;
    EXPECT_LE(f.minut, g.okres);
  }
  EXPECT_EQ(suma.przyloty, w.dodanoSamolotow);
  EXPECT_EQ(suma.ladowania, w.sumaWyladowanych);
  EXPECT_EQ(suma.pilne, w.sumaPilnych);
  EXPECT_EQ(suma.starty, w.sumaStartow);
  EXPECT_EQ(suma.katastrofy, w.katastrofy);
  EXPECT_EQ(suma.czekanie, w.sumaCzekania);
  EXPECT_EQ(suma.maksOczekujacych, w.maksOczekujacych);
  double czas = static_cast<double>(w.czasKonca);
  EXPECT_NEAR(suma.minut, czas, 1e-9 * czas);
  EXPECT_NEAR(suma.minutPasow / czas, w.srednioZajetychPasow, 1e-9);
  EXPECT_NEAR(suma.minutBram / czas, w.srednioZajetychBram, 1e-9);
  // The run reached its last period, and no further.
  ASSERT_FALSE(g.okresy.empty());
  EXPECT_GT(g.okresy.back().minut, 0.0);
  EXPECT_EQ(g.okresy.size(),
            static_cast<std::size_t>(std::ceil(czas / g.okres)));
}

class SumyOkresow : public ::testing::TestWithParam<UkladOkresow> {};

TEST_P(SumyOkresow, PeriodsAddUpToTheRun) {
  Parametry p;
  GetParam().zmien(p);
  ASSERT_EQ(bladParametrow(p), "");
  for (std::uint32_t numer = 1; numer <= 200; ++numer) {
    PoGodzinach g(GetParam().okres);
    WynikPrzebiegu w = przebiegNumer(p, numer, nullptr, nullptr, nullptr, &g);
    SCOPED_TRACE("przebieg " + std::to_string(numer));
    porownajSumy(w, g);
    // Counting by period changes nothing of the run.
    EXPECT_EQ(w, przebiegNumer(p, numer));
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Uklady, SumyOkresow,
                         ::testing::ValuesIn(UKLADY_OKRESOW),
                         [](const ::testing::TestParamInfo<UkladOkresow>& i) {
                           return std::string(i.param.nazwa);
                         });

// The rate of the day's profile, arrivals a minute, at minute t.
double stopa(const Parametry& p, double t) {
  double naGodzine = p.samolotowNaGodzine;
  for (const OkresPrzylotow& o : p.przyloty)
    if (o.od <= t) naGodzine = o.naGodzine;
  return naGodzine / 60.0;
}

// With every due arrival let in, each hour sees its profile's rate: the
// mean over 20,000 runs of each hour's arrivals is the rate integrated
// over the hour within four standard errors of a Poisson count, plus one
// minute of the faster of the hour's rates (a tick's arrivals are those
// due in the minute before its clock, so a minute of an hour's edge can
// count on its other side); the day's total within the same bound.
TEST(ProfilPrzylotow, EachHourSeesItsRate) {
  Parametry p;
  p.samolotowNaGodzine = 5.0f;
  p.przyloty = {{360, 16.0}, {480, 5.0}, {1020, 14.0}, {1140, 5.0}};
  p.wszystkiePrzyloty = true;
  p.startowDoKonca = 1'000'000;
  p.koniecDnia = 1440;
  constexpr int PRZEBIEGOW = 20'000;
  std::vector<double> suma(24, 0.0);
  for (std::uint32_t numer = 1; numer <= PRZEBIEGOW; ++numer) {
    PoGodzinach g;
    przebiegNumer(p, numer, nullptr, nullptr, nullptr, &g);
    // A last tick that jumps the clock to a gate's end may pass the day.
    ASSERT_GE(g.okresy.size(), 24u);
    for (std::size_t h = 0; h < 24; ++h) suma[h] += g.okresy[h].przyloty;
  }
  double dnia = 0.0, oczekiwaneDnia = 0.0;
  for (int h = 0; h < 24; ++h) {
    double oczekiwane = 0.0, najszybciej = 0.0;
    for (int m = 60 * h; m < 60 * h + 60; ++m) {
      oczekiwane += stopa(p, m);
      najszybciej = std::max(najszybciej, stopa(p, m));
    }
    double srednia = suma[static_cast<std::size_t>(h)] / PRZEBIEGOW;
    double granica = 4.0 * std::sqrt(oczekiwane / PRZEBIEGOW) + najszybciej;
    EXPECT_NEAR(srednia, oczekiwane, granica) << "godzina " << h;
    dnia += srednia;
    oczekiwaneDnia += oczekiwane;
  }
  EXPECT_NEAR(dnia, oczekiwaneDnia,
              4.0 * std::sqrt(oczekiwaneDnia / PRZEBIEGOW) + 16.0 / 60.0);
}

}  // namespace

}  // namespace lotnisko
