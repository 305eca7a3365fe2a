/*
 * Follows a target from its text to a verdict. czytajCel turns text such as "katastrofy<0.1" into
 * a Cel, or throws BladWejscia with the reason; wartoscCelu maps a run's figure to the value the
 * target is judged on, the figure itself for a mean and 1 or 0 for a share of runs. zdecyduj then
 * sets a one-sided confidence bound from the sample in a Proba against the threshold and answers
 * met, not met or undecided. Means and shares get different bounds, so the flag udzial, set while
 * reading, decides the path.
 */
#include "badania/cele/cel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

// The flag marks a measure whose targets are shares, here ukonczony. udzial_z_katastrofa and
// udzial(...) are accepted by czytajCel without standing in this table.
constexpr std::array<MiaraCelu, 3> MIARY = {
    {{"katastrofy", false}, {"maks_czekania", false}, {"ukonczony", true}}};

TEST(CelTest, ReadsEveryConditionWithOrWithoutSpaces) {
  // `miara` is the name after reading, with spaces dropped even inside the brackets. The condition
  // and threshold are those outside them: udzial(katastrofy>=10)<0.01 has Mniejsze and 0.01, while
  // >=10 stays part of the measure.
  struct Przypadek {
    const char* tekst;
    const char* miara;
    Warunek warunek;
    double prog;
    bool udzial;
  };
  for (auto [tekst, miara, warunek, prog, udzial] :
       {Przypadek{"katastrofy<0.1", "katastrofy", Warunek::Mniejsze, 0.1,
                  false},
        {"katastrofy <= 0.1", "katastrofy", Warunek::NieWieksze, 0.1, false},
        {" maks_czekania > 30 ", "maks_czekania", Warunek::Wieksze, 30, false},
        {"maks_czekania>=-2.5", "maks_czekania", Warunek::NieMniejsze, -2.5,
         false},
        {"ukonczony>0.99", "ukonczony", Warunek::Wieksze, 0.99, true},
        {"udzial_z_katastrofa<1e-3", "udzial_z_katastrofa", Warunek::Mniejsze,
         0.001, true},
        {"udzial(katastrofy>=10)<0.01", "udzial(katastrofy>=10)",
         Warunek::Mniejsze, 0.01, true},
        {" udzial( maks_czekania > 30 ) >= 0.5", "udzial(maks_czekania>30)",
         Warunek::NieMniejsze, 0.5, true}}) {
    Cel c = czytajCel(tekst, MIARY);
    EXPECT_EQ(c.miara, miara) << tekst;
    EXPECT_EQ(c.warunek, warunek) << tekst;
    // Exact equality: the threshold must be read as the very double that the literal in the table
    // gives.
    EXPECT_EQ(c.prog, prog) << tekst;
    EXPECT_EQ(c.udzial, udzial) << tekst;
  }
}

TEST(CelTest, ConditionReadsBackFromItsText) {
  for (Warunek w : {Warunek::Mniejsze, Warunek::NieWieksze, Warunek::Wieksze,
                    Warunek::NieMniejsze}) {
    std::string tekst = "katastrofy" + std::string(tekstWarunku(w)) + "1";
    EXPECT_EQ(czytajCel(tekst, MIARY).warunek, w) << tekst;
  }
}

TEST(CelTest, MalformedTargetsAreRefusedWithTheReason) {
  // `powod` need only be the start of the message, so a case may leave out the list of known
  // measures. The longer condition is taken first: "katastrofy<=>1" is read as <= and leaves ">1"
  // as the threshold. In "udzial(katastrofy>=1)" the bracketed condition does not count as the
  // target's own, so the target has none.
  struct Przypadek {
    const char* tekst;
    const char* powod;
  };
  for (auto [tekst, powod] :
       {Przypadek{"", "cel ma postac MIARA<PROG (albo <=, >, >=)"},
        {"katastrofy", "cel ma postac MIARA<PROG (albo <=, >, >=)"},
        {"katastrofy=0.1", "cel ma postac MIARA<PROG (albo <=, >, >=)"},
        {"<0.1", "brak miary przed warunkiem"},
        {"  <= 3", "brak miary przed warunkiem"},
        {"katastrofy<", "brak progu po warunku"},
        {"katastrofy>= ", "brak progu po warunku"},
        {"katastrofy<<0.1", "prog '<0.1' nie jest liczba"},
        {"katastrofy<=>1", "prog '>1' nie jest liczba"},
        {"katastrofy<0.1x", "prog '0.1x' nie jest liczba"},
        {"katastrofy<inf", "prog 'inf' nie jest liczba"},
        {"katastrofy<nan", "prog 'nan' nie jest liczba"},
        {"katastrofy<0,1",
         "prog '0,1' nie jest liczba (czesc ulamkowa po kropce: 0.1)"},
        {"Katastrofy<0.1",
         "nieznana miara 'Katastrofy' (znane: katastrofy, maks_czekania, "
         "ukonczony, udzial_z_katastrofa, udzial(MIARA>=K), udzial(MIARA>K))"},
        {"kat astrofy<0.1", "nieznana miara 'kat astrofy'"},
        {"udzial(katastrofy>=10<0.01", "udzial ma postac udzial(MIARA>=K)"},
        {"udzial(katastrofy<=10)<0.01", "udzial ma postac udzial(MIARA>=K)"},
        {"udzial(katastrofy)<0.01", "udzial ma postac udzial(MIARA>=K)"},
        {"udzial(katastrofy>=10)x<0.01", "udzial ma postac udzial(MIARA>=K)"},
        {"udzial(katastrofy>=)<0.01", "brak progu po warunku"},
        {"udzial(katastrofy>=a)<0.01", "prog 'a' nie jest liczba"},
        {"udzial(lot>=1)<0.01", "nieznana miara 'lot'"},
        {"udzial(katastrofy>=1)", "cel ma postac MIARA<PROG"}}) {
    try {
      czytajCel(tekst, MIARY);
      // Reached only if czytajCel did not throw.
      ADD_FAILURE() << "'" << tekst << "' accepted";
    } catch (const BladWejscia& b) {
      EXPECT_TRUE(std::string(b.what()).starts_with(powod))
          << "'" << tekst << "': " << b.what();
    }
  }
}

// A target's condition and threshold, with the verdict and the bound that zdecyduj must report.
struct Decydowany {
  Warunek warunek;
  double prog;
  Werdykt werdykt;
  double granica;
};

// A hundred values of mean 5 and standard deviation 2 (divisor n) at 95%
// one-sided. Without skewness the bounds are t's, 5 -+ t(0.95; 99) 2 / 10
// with t(0.95; 99) = 1.6603911559963902; with skewness 2 Hall's inverse
// transform moves both up, the upper more (worked by hand from his g).
TEST(CelTest, MeanIsJudgedByHallsBoundOnTheSideOfTheTarget) {
  constexpr double GORNA = 5.332078231199278, DOLNA = 4.667921768800722;
  Proba p{{100, 100, 5.0, 2.0, 0.0}, 0};
  // A threshold between the two bounds is undecided, and the bound reported is then the one that
  // would have to pass it: 5.3 lies below 5.332, so "< 5.3" is not shown. With 4.6 the lower bound
  // 4.668 is already above the threshold, so "< 4.6" is refuted and that lower bound is reported
  // instead.
  for (auto [warunek, prog, werdykt, granica] :
       {Decydowany{Warunek::Mniejsze, 5.4, Werdykt::Spelnia, GORNA},
        {Warunek::NieWieksze, 5.34, Werdykt::Spelnia, GORNA},
        {Warunek::Mniejsze, 5.3, Werdykt::Nierozstrzygniety, GORNA},
        {Warunek::Mniejsze, 4.6, Werdykt::NieSpelnia, DOLNA},
        {Warunek::Wieksze, 4.6, Werdykt::Spelnia, DOLNA},
        {Warunek::Wieksze, 5, Werdykt::Nierozstrzygniety, DOLNA},
        {Warunek::NieMniejsze, 5.34, Werdykt::NieSpelnia, GORNA}}) {
    Decyzja d = zdecyduj({"katastrofy", warunek, prog}, p, 0.05);
    EXPECT_EQ(d.werdykt, werdykt) << tekstWarunku(warunek) << prog;
    EXPECT_NEAR(d.granica, granica, 1e-9) << tekstWarunku(warunek) << prog;
  }
  // The same mean and deviation with skewness 2: the upper bound goes from 5.332 to 5.386 and
  // passes 5.35, so a target that was met becomes undecided.
  Proba skosna{{100, 100, 5.0, 2.0, 2.0}, 0};
  Cel ponizej{"katastrofy", Warunek::Mniejsze, 5.35};
  Cel powyzej{"katastrofy", Warunek::Wieksze, 4.7};
  EXPECT_EQ(zdecyduj(ponizej, p, 0.05).werdykt, Werdykt::Spelnia);
  EXPECT_EQ(zdecyduj(ponizej, skosna, 0.05).werdykt,
            Werdykt::Nierozstrzygniety);
  EXPECT_NEAR(zdecyduj(ponizej, skosna, 0.05).granica, 5.386369035501181, 1e-9);
  EXPECT_NEAR(zdecyduj(powyzej, skosna, 0.05).granica, 4.704625020746063, 1e-9);
}

// No event in 1000 runs: the share is at least 0 and, at 95%, at most
// 1 - 0.05^(1/1000). A bound equal to the threshold meets a condition
// with "=" and only that.
TEST(CelTest, ShareIsJudgedByItsExactBoundUpToTheEnds) {
  // The share at which 1000 runs without an event still have a probability of 5%, from (1 -
  // p)^1000 = 0.05; about 0.00299. That is below 0.01, which is met, and above 0.001, which stays
  // undecided.
  const double gorna = 1.0 - std::pow(0.05, 1.0 / 1000);
  Proba p{{1000, 0, 0.0, 0.0, 0.0}, 0};
  // At the threshold 0 the lower bound 0 settles two cases: a share cannot be below 0, so < fails,
  // and >= holds. For > the bound only equals the threshold, which is not enough.
  for (auto [warunek, prog, werdykt, granica] :
       {Decydowany{Warunek::Mniejsze, 0.01, Werdykt::Spelnia, gorna},
        {Warunek::Mniejsze, 0.001, Werdykt::Nierozstrzygniety, gorna},
        {Warunek::NieWieksze, 0.0, Werdykt::Nierozstrzygniety, gorna},
        {Warunek::Mniejsze, 0.0, Werdykt::NieSpelnia, 0.0},
        {Warunek::NieMniejsze, 0.0, Werdykt::Spelnia, 0.0},
        {Warunek::Wieksze, 0.0, Werdykt::Nierozstrzygniety, 0.0}}) {
    // The fourth field makes it a share; without it the target would be judged as a mean.
    Decyzja d = zdecyduj({"ukonczony", warunek, prog, true}, p, 0.05);
    EXPECT_EQ(d.werdykt, werdykt) << tekstWarunku(warunek) << prog;
    EXPECT_NEAR(d.granica, granica, 1e-12) << tekstWarunku(warunek) << prog;
  }
}

// 1000 runs without a crash say nothing about the mean count of crashes,
// nor do 9 runs with one, nor 99 runs of anything: Hall's bound needs 100
// runs and 10 not 0. Only the share of runs, bounded exactly, is decided
// from such samples.
TEST(CelTest, SampleTooSmallOrTooRareForHallDecidesNothingButAShare) {
  Cel liczba{"katastrofy", Warunek::Mniejsze, 0.1};
  // The fourth sample has runs enough but no spread, its deviation being 0, and the last is empty;
  // neither gives a bound for a mean.
  for (Proba p : {Proba{{1000, 0, 0.0, 0.0, 0.0}, 0},
                  Proba{{1000, 9, 0.009, 0.094, 10.5}, 9},
                  Proba{{99, 99, 2.0, 1.0, 0.0}, 0},
                  Proba{{200, 200, 2.0, 0.0, 0.0}, 0}, Proba{}}) {
    Decyzja d = zdecyduj(liczba, p, 0.05);
    EXPECT_EQ(d.werdykt, Werdykt::Nierozstrzygniety) << p.momenty.n;
    // NaN says that there is no bound, which a number such as 0 could not.
    EXPECT_TRUE(std::isnan(d.granica)) << p.momenty.n;
  }
  Cel udzial = czytajCel("udzial_z_katastrofa<0.1", MIARY);
  EXPECT_EQ(zdecyduj(udzial, {{1000, 0, 0.0, 0.0, 0.0}, 0}, 0.05).werdykt,
            Werdykt::Spelnia);
  // With no runs at all even a share stays undecided.
  EXPECT_EQ(zdecyduj(udzial, {}, 0.05).werdykt, Werdykt::Nierozstrzygniety);
}

// A share of runs at or above a value counts each run as 1 or 0 by its
// figure; a run without the figure stays out; the target reads the figure
// it names.
TEST(CelTest, ShareOfRunsCountsRunsAtOrAboveTheValue) {
  Cel od = czytajCel("udzial(katastrofy>=10)<0.01", MIARY);
  Cel powyzej = czytajCel("udzial(katastrofy>10)<0.01", MIARY);
  Cel zKatastrofa = czytajCel("udzial_z_katastrofa<0.05", MIARY);
  Cel srednia = czytajCel("katastrofy<0.05", MIARY);
  for (const Cel* c : {&od, &powyzej, &zKatastrofa, &srednia})
    EXPECT_EQ(zrodloCelu(*c), "katastrofy") << c->miara;
  struct Przypadek {
    double x, od, powyzej, zKatastrofa;
  };
  // The figure 10 tells >= from >, and 1 is the first that counts as a run with a crash.
  for (auto [x, w1, w2, w3] : {Przypadek{0, 0, 0, 0},
                               {1, 0, 0, 1},
                               {9, 0, 0, 1},
                               {10, 1, 0, 1},
                               {11, 1, 1, 1}}) {
    EXPECT_EQ(wartoscCelu(od, x), w1) << x;
    EXPECT_EQ(wartoscCelu(powyzej, x), w2) << x;
    EXPECT_EQ(wartoscCelu(zKatastrofa, x), w3) << x;
    EXPECT_EQ(wartoscCelu(srednia, x), x) << x;
  }
  // A missing figure must stay NaN: counted as 0 it would pass for a run below the value and pull
  // the share down.
  EXPECT_TRUE(std::isnan(wartoscCelu(od, std::nan(""))));
  EXPECT_FALSE(naSrednia(od));
  // A plain name, yet a share, because the table MIARY marks it so.
  EXPECT_FALSE(naSrednia(czytajCel("ukonczony>0.5", MIARY)));
  EXPECT_TRUE(naSrednia(srednia));
}

// The smaller the error allowed, the wider the bound: a sample that meets
// the target at 5% may not at 0.1%.
TEST(CelTest, SmallerErrorNeedsClearerSample) {
  Cel c{"maks_czekania", Warunek::Mniejsze, 5.4};
  Proba p{{100, 100, 5.0, 2.0, 0.0}, 0};
  // The upper bound is about 5.33 at an error of 5% and about 5.63 at 0.1%, so the threshold 5.4
  // lies between them.
  Decyzja luzna = zdecyduj(c, p, 0.05);
  Decyzja ostra = zdecyduj(c, p, 0.001);
  EXPECT_EQ(luzna.werdykt, Werdykt::Spelnia);
  EXPECT_EQ(ostra.werdykt, Werdykt::Nierozstrzygniety);
  EXPECT_GT(ostra.granica, luzna.granica);
}

}  // namespace

}  // namespace lotnisko
