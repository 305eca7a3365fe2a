#include "plan/punkty_nazwane.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "plan/odniesienia.h"
#include "plan/plan_czynnikowy.h"
#include "test_w_katalogu.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

constexpr const char* UKLADY =
    "# four layouts\n"
    "[[punkt]]\n"
    "nazwa = \"dzis\"\n"
    "pasy = 2\n"
    "\n"
    "[[punkt]]  # a third runway\n"
    "nazwa = \"trzeci-pas\"\n"
    "pasy = 3\n"
    "[[punkt]]\n"
    "pasy = 3\n"
    "nazwa = \"mala-plyta\"\n"
    "bramy = 6\n"
    "miejsca = 12\n";

class PunktyNazwaneTest : public TestWKatalogu {
 protected:
  PunktyNazwaneTest() : TestWKatalogu("punkty_nazwane_test") {}

  std::string plik(const std::string& nazwa, const std::string& tresc) const {
    std::ofstream(sciezka(nazwa)) << tresc;
    return sciezka(nazwa);
  }

  // The message czytajPunkty refuses `tresc` with.
  std::string odmowa(const std::string& tresc) const {
    try {
      czytajPunkty(plik("p.toml", tresc), Parametry{});
    } catch (const BladWejscia& b) {
      return b.what();
    }
    return "(przyjete)";
  }
};

TEST_F(PunktyNazwaneTest, TablesAreReadOverTheBaseInTheirOrder) {
  Parametry baza;
  baza.liczbaBram = 9;
  auto punkty = czytajPunkty(plik("u.toml", UKLADY), baza);
  ASSERT_EQ(punkty.size(), 3u);
  EXPECT_EQ(punkty[0].nazwa, "dzis");
  EXPECT_EQ(punkty[1].nazwa, "trzeci-pas");
  EXPECT_EQ(punkty[2].nazwa, "mala-plyta");
  EXPECT_EQ(punkty[0].ustawienia.liczbaPasow, 2);
  EXPECT_EQ(punkty[1].ustawienia.liczbaPasow, 3);
  // A key a table leaves out keeps the base value, not another table's.
  EXPECT_EQ(punkty[1].ustawienia.liczbaBram, 9);
  EXPECT_EQ(punkty[2].ustawienia.liczbaBram, 6);
  EXPECT_EQ(punkty[2].ustawienia.liczbaMiejsc, 12);
  EXPECT_EQ(punkty[2].ustawienia.liczbaPasow, 3);
  EXPECT_EQ(punkty[1].skad, sciezka("u.toml") + ":6");
  // Lines keep their numbers in the file; the name is not a set-up key.
  EXPECT_EQ(punkty[2].klucze.at("bramy"), 12);
  EXPECT_EQ(punkty[2].klucze.count("nazwa"), 0u);
}

TEST_F(PunktyNazwaneTest, BadFilesAreRefusedWithTheFileAndLine) {
  struct Przypadek {
    const char* tresc;
    const char* linia;
    const char* powod;
  };
  for (auto [tresc, linia, powod] : {
           Przypadek{"pasy = 2\n[[punkt]]\nnazwa = \"a\"\n",
                     ":1:", "poza tabela"},
           {"[[punkt]]\nnazwa = \"a\"\n[uklad]\npasy = 2\n",
            ":3:", "tylko tabele [[punkt]]"},
           {"[[punkt]]\npasy = 2\n", ":1:", "nie ma klucza nazwa"},
           {"[[punkt]]\nnazwa = \"a,b\"\n", ":2:", "inne znaki"},
           {"[[punkt]]\nnazwa = \"\"\n", ":2:", "od 1 do 40"},
           {"[[punkt]]\nnazwa = 3\n", ":2:", "oczekiwano tekstu"},
           {"[[punkt]]\nnazwa = \"a\"\n\n[[punkt]]\nnazwa = \"b\"\nwiatr = 1\n",
            ":6:", "nieznany klucz 'wiatr'"},
           {"[[punkt]]\nnazwa = \"a\"\npasy = 0\n", ":3:", "pasy"},
           {"# nothing\n", ":1:", "nie ma zadnej tabeli"},
       }) {
    std::string m = odmowa(tresc);
    EXPECT_NE(m.find(sciezka("p.toml") + linia), std::string::npos)
        << tresc << " -> " << m;
    EXPECT_NE(m.find(powod), std::string::npos) << tresc << " -> " << m;
  }
}

TEST_F(PunktyNazwaneTest, AScenarioIsNamedByItsKeyOrElseByItsFile) {
  auto punkty = czytajScenariusze(
      {plik("dzis.toml", "pasy = 2\n"),
       plik("t.toml", "# runway\nnazwa = \"trzeci-pas\"\npasy = 3\n")},
      Parametry{});
  ASSERT_EQ(punkty.size(), 2u);
  EXPECT_EQ(punkty[0].nazwa, "dzis");
  EXPECT_EQ(punkty[1].nazwa, "trzeci-pas");
  EXPECT_EQ(punkty[1].ustawienia.liczbaPasow, 3);
  EXPECT_EQ(punkty[1].klucze.at("pasy"), 3);
  EXPECT_THROW(czytajScenariusze({plik("a b.toml", "pasy = 2\n")}, {}),
               BladWejscia);
}

TEST_F(PunktyNazwaneTest, OneNameOrOneSetUpTwiceIsRefusedNamingBoth) {
  auto odmowaListy = [&](const char* tresc) {
    try {
      sprawdzNazwane(czytajPunkty(plik("d.toml", tresc), Parametry{}));
    } catch (const BladWejscia& b) {
      return std::string(b.what());
    }
    return std::string("(przyjete)");
  };
  std::string imie = odmowaListy(
      "[[punkt]]\nnazwa = \"a\"\npasy = 2\n[[punkt]]\nnazwa = \"a\"\n"
      "pasy = 3\n");
  EXPECT_NE(imie.find("d.toml:4: punkt 'a' nazywa sie jak punkt z"),
            std::string::npos)
      << imie;
  EXPECT_NE(imie.find("d.toml:1"), std::string::npos) << imie;
  // "pasy = 2" is the default: the same airport under two names.
  std::string ustawienia = odmowaListy(
      "[[punkt]]\nnazwa = \"a\"\n[[punkt]]\nnazwa = \"b\"\npasy = 2\n");
  EXPECT_NE(ustawienia.find("d.toml:3: punkt 'b' ma te same ustawienia co 'a'"),
            std::string::npos)
      << ustawienia;
}

// dzis, trzeci-pas, each times na-godzine=6,10.
PlanCzynnikowy dwaRazyDwa() {
  PlanCzynnikowy p;
  Parametry trzy;
  trzy.liczbaPasow = 3;
  p.nazwane = {{"dzis", Parametry{}, "a:1", {}},
               {"trzeci-pas", trzy, "a:2", {}}};
  dodajCzynnik(p, czytajPrzeglad("na-godzine=6,10"));
  return p;
}

TEST(PlanNazwanyTest, NamedPointsAreTheSlowestFactor) {
  PlanCzynnikowy p = dwaRazyDwa();
  ASSERT_EQ(p.liczbaPunktow(), 4u);
  std::vector<Parametry> punkty = punktyPlanu(p, Parametry{});
  EXPECT_EQ(punkty[1].liczbaPasow, 2);
  EXPECT_EQ(punkty[2].liczbaPasow, 3);
  EXPECT_FLOAT_EQ(punkty[2].samolotowNaGodzine, 6.0f);
  EXPECT_FLOAT_EQ(punkty[3].samolotowNaGodzine, 10.0f);
  EXPECT_EQ(opisPunktu(p, 3), "trzeci-pas,na-godzine=10");
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(znajdzPunkt(p, opisPunktu(p, i)), i);
  EXPECT_EQ(znajdzPunkt(p, "na-godzine=6,trzeci-pas"), 2u);
}

TEST(PlanNazwanyTest, ABaselineByNameIsTakenAtEachLevelOfTheSweep) {
  PlanCzynnikowy p = dwaRazyDwa();
  EXPECT_EQ(punktyOdniesienia(p, "dzis"),
            (std::vector<std::size_t>{0, 1, 0, 1}));
  // A sweep value alone: each named point against its own.
  EXPECT_EQ(punktyOdniesienia(p, "na-godzine=6"),
            (std::vector<std::size_t>{0, 0, 2, 2}));
  EXPECT_EQ(punktyOdniesienia(p, "trzeci-pas,na-godzine=10"),
            (std::vector<std::size_t>{3, 3, 3, 3}));
  PlanCzynnikowy bezPrzegladu;
  bezPrzegladu.nazwane = p.nazwane;
  EXPECT_EQ(punktyOdniesienia(bezPrzegladu, "trzeci-pas"),
            (std::vector<std::size_t>{1}));
  for (const char* zly : {"lotnisko", "dzis,trzeci-pas", "na-godzine=6"})
    EXPECT_THROW(punktyOdniesienia(bezPrzegladu, zly), BladWejscia) << zly;
}

}  // namespace

}  // namespace lotnisko
