#include "badania/cele/cel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

constexpr std::array<MiaraCelu, 3> MIARY = {{{"katastrofy", false},
                                             {"maks_czekania", false},
                                             {"udzial_z_katastrofa", true}}};

TEST(CelTest, ReadsEveryConditionWithOrWithoutSpaces) {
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
        {"udzial_z_katastrofa<1e-3", "udzial_z_katastrofa", Warunek::Mniejsze,
         0.001, true}}) {
    Cel c = czytajCel(tekst, MIARY);
    EXPECT_EQ(c.miara, miara) << tekst;
    EXPECT_EQ(c.warunek, warunek) << tekst;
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
         "udzial_z_katastrofa)"},
        {"kat astrofy<0.1", "nieznana miara 'kat astrofy'"}}) {
    try {
      czytajCel(tekst, MIARY);
      ADD_FAILURE() << "'" << tekst << "' accepted";
    } catch (const BladWejscia& b) {
      EXPECT_TRUE(std::string(b.what()).starts_with(powod))
          << "'" << tekst << "': " << b.what();
    }
  }
}

struct Decydowany {
  Warunek warunek;
  double prog;
  Werdykt werdykt;
  double granica;
};

// Ten values of mean 5 and standard deviation 2 at 95% one-sided: the
// bounds are 5 -+ t(0.95; 9) 2 / sqrt(10) with t(0.95; 9) = 1.8331129.
TEST(CelTest, MeanIsJudgedByTheOneSidedBoundOnTheSideOfTheTarget) {
  constexpr double GORNA = 6.159362415099266, DOLNA = 3.840637584900734;
  Proba p{10, 5.0, 2.0, 0};
  for (auto [warunek, prog, werdykt, granica] :
       {Decydowany{Warunek::Mniejsze, 7, Werdykt::Spelnia, GORNA},
        {Warunek::NieWieksze, 6.5, Werdykt::Spelnia, GORNA},
        {Warunek::Mniejsze, 6, Werdykt::Nierozstrzygniety, GORNA},
        {Warunek::Mniejsze, 3.8, Werdykt::NieSpelnia, DOLNA},
        {Warunek::Wieksze, 3.8, Werdykt::Spelnia, DOLNA},
        {Warunek::Wieksze, 5, Werdykt::Nierozstrzygniety, DOLNA},
        {Warunek::NieMniejsze, 6.5, Werdykt::NieSpelnia, GORNA}}) {
    Decyzja d = zdecyduj({"katastrofy", warunek, prog, false}, p, 0.05);
    EXPECT_EQ(d.werdykt, werdykt) << tekstWarunku(warunek) << prog;
    EXPECT_NEAR(d.granica, granica, 1e-6) << tekstWarunku(warunek) << prog;
  }
}

// No event in 1000 runs: the share is at least 0 and, at 95%, at most
// 1 - 0.05^(1/1000). A bound equal to the threshold meets a condition
// with "=" and only that.
TEST(CelTest, ShareIsJudgedByItsExactBoundUpToTheEnds) {
  const double gorna = 1.0 - std::pow(0.05, 1.0 / 1000);
  Proba p{1000, 0.0, 0.0, 0};
  for (auto [warunek, prog, werdykt, granica] :
       {Decydowany{Warunek::Mniejsze, 0.01, Werdykt::Spelnia, gorna},
        {Warunek::Mniejsze, 0.001, Werdykt::Nierozstrzygniety, gorna},
        {Warunek::NieWieksze, 0.0, Werdykt::Nierozstrzygniety, gorna},
        {Warunek::Mniejsze, 0.0, Werdykt::NieSpelnia, 0.0},
        {Warunek::NieMniejsze, 0.0, Werdykt::Spelnia, 0.0},
        {Warunek::Wieksze, 0.0, Werdykt::Nierozstrzygniety, 0.0}}) {
    Decyzja d = zdecyduj({"udzial_z_katastrofa", warunek, prog, true}, p, 0.05);
    EXPECT_EQ(d.werdykt, werdykt) << tekstWarunku(warunek) << prog;
    EXPECT_NEAR(d.granica, granica, 1e-12) << tekstWarunku(warunek) << prog;
  }
}

// 1000 runs without a crash say nothing to t about the mean count of
// crashes: the bound would be 0 whatever the true rate. Only the share of
// runs, bounded exactly, is decided from such a sample.
TEST(CelTest, SampleWithoutSpreadDecidesNothingButAShare) {
  Cel liczba{"katastrofy", Warunek::Mniejsze, 0.1, false};
  for (Proba p : {Proba{1000, 0.0, 0.0, 0}, Proba{3, 2.0, 0.0, 0},
                  Proba{1, 0.0, std::nan(""), 0}, Proba{}}) {
    Decyzja d = zdecyduj(liczba, p, 0.05);
    EXPECT_EQ(d.werdykt, Werdykt::Nierozstrzygniety) << p.n;
    EXPECT_TRUE(std::isnan(d.granica)) << p.n;
  }
  Cel udzial{"udzial_z_katastrofa", Warunek::Mniejsze, 0.1, true};
  EXPECT_EQ(zdecyduj(udzial, {1000, 0.0, 0.0, 0}, 0.05).werdykt,
            Werdykt::Spelnia);
  EXPECT_EQ(zdecyduj(udzial, {}, 0.05).werdykt, Werdykt::Nierozstrzygniety);
}

// The smaller the error allowed, the wider the bound: a sample that meets
// the target at 5% may not at 0.1%.
TEST(CelTest, SmallerErrorNeedsClearerSample) {
  Cel c{"maks_czekania", Warunek::Mniejsze, 6.5, false};
  Proba p{10, 5.0, 2.0, 0};
  Decyzja luzna = zdecyduj(c, p, 0.05);
  Decyzja ostra = zdecyduj(c, p, 0.001);
  EXPECT_EQ(luzna.werdykt, Werdykt::Spelnia);
  EXPECT_EQ(ostra.werdykt, Werdykt::Nierozstrzygniety);
  EXPECT_GT(ostra.granica, luzna.granica);
}

}  // namespace

}  // namespace lotnisko
