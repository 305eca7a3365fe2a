#include "model/pasy_startowe.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>

#include "model/samolot.h"

namespace lotnisko {

namespace {

class PasyStartoweTest : public ::testing::Test {
 protected:
  void SetUp() override { Crand::ustalZegar(64); }
  void TearDown() override { Crand::przywrocZegar(); }

  // An aircraft that has finished taxiing and waits for a runway.
  static void doStartu(Samolot& s) {
    s.rozpocznijKolowanie();
    for (int i = 0; i < 6; ++i) s.oczekujNaZakonczenieLadowaniaLubStartu();
  }

  Samolot a{1}, b{2}, c{3}, d{4};
};

TEST_F(PasyStartoweTest, NewSetHasAllRunwaysFree) {
  for (int n : {0, 1, 2, 5}) {
    PasyStartowe pasy(n);
    EXPECT_EQ(pasy.iloscPasow(), n);
    EXPECT_EQ(pasy.iloscZajetychPasow(), 0);
    EXPECT_EQ(pasy.iloscWolnychPasow(), n);
  }
}

TEST_F(PasyStartoweTest, LandingAndTakeOffTakeARunwayAndStartTheRoll) {
  PasyStartowe pasy(2);
  doStartu(b);
  ASSERT_EQ(b.getFaza(), Samolot::PRZED_STARTEM);

  EXPECT_EQ(pasy.wyladujSamolotem(&a), 0);
  EXPECT_EQ(a.getFaza(), Samolot::LADOWANIE);
  EXPECT_EQ(pasy.iloscZajetychPasow(), 1);

  EXPECT_EQ(pasy.ustawNaPasieStartowym(&b), 0);
  EXPECT_EQ(b.getFaza(), Samolot::START);
  EXPECT_EQ(pasy.iloscZajetychPasow(), 2);
  EXPECT_EQ(pasy.iloscWolnychPasow(), 0);
}

TEST_F(PasyStartoweTest, FullSetRefusesAndChangesNothing) {
  for (int n : {0, 1, 2}) {
    PasyStartowe pasy(n);
    Samolot zajmujace[] = {Samolot(10), Samolot(11)};
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(pasy.wyladujSamolotem(&zajmujace[i]), 0);
    Samolot w_powietrzu(20), gotowy(21);
    doStartu(gotowy);

    EXPECT_EQ(pasy.wyladujSamolotem(&w_powietrzu), -1) << "n=" << n;
    EXPECT_EQ(pasy.ustawNaPasieStartowym(&gotowy), -1) << "n=" << n;
    EXPECT_EQ(w_powietrzu.getFaza(), Samolot::W_POWIETRZU);
    EXPECT_EQ(w_powietrzu.getOdliczanie(), 5);
    EXPECT_EQ(gotowy.getFaza(), Samolot::PRZED_STARTEM);
    EXPECT_EQ(pasy.iloscZajetychPasow(), n);
    EXPECT_EQ(pasy.iloscWolnychPasow(), 0);
  }
}

TEST_F(PasyStartoweTest, RemovingAnAbsentAircraftChangesNothing) {
  PasyStartowe pasy(2);
  pasy.usunSamolot(&a);
  EXPECT_EQ(pasy.iloscZajetychPasow(), 0);
  ASSERT_EQ(pasy.wyladujSamolotem(&a), 0);
  pasy.usunSamolot(&b);
  pasy.usunSamolot(nullptr);
  EXPECT_EQ(pasy.iloscZajetychPasow(), 1);
  EXPECT_EQ(pasy.iloscWolnychPasow(), 1);
}

// Each removal must take out exactly the aircraft named: removing it a
// second time finds nothing, while the others still free their runway.
TEST_F(PasyStartoweTest, RemovalTakesOutOnlyTheNamedAircraft) {
  PasyStartowe pasy(3);
  ASSERT_EQ(pasy.wyladujSamolotem(&a), 0);
  ASSERT_EQ(pasy.wyladujSamolotem(&b), 0);
  ASSERT_EQ(pasy.wyladujSamolotem(&c), 0);
  EXPECT_EQ(pasy.wyladujSamolotem(&d), -1);

  const Samolot* kolejnosc[] = {&b, &a, &c};
  int zostalo = 3;
  for (const Samolot* s : kolejnosc) {
    pasy.usunSamolot(s);
    --zostalo;
    EXPECT_EQ(pasy.iloscZajetychPasow(), zostalo);
    pasy.usunSamolot(s);
    EXPECT_EQ(pasy.iloscZajetychPasow(), zostalo);
  }
  EXPECT_EQ(pasy.iloscWolnychPasow(), 3);
}

// A finished roll does not free the runway: the airport releases it.
TEST_F(PasyStartoweTest, RollRunsDownOnTheRunwayUntilReleased) {
  PasyStartowe pasy(1);
  ASSERT_EQ(pasy.wyladujSamolotem(&a), 0);
  int odliczanie = a.getOdliczanie();
  for (int i = 0; i <= odliczanie; ++i)
    pasy.oczekujNaZakonczenieLadowaniaLubStartu(&a);
  EXPECT_EQ(a.getFaza(), Samolot::PO_LADOWANIU);
  EXPECT_EQ(pasy.iloscWolnychPasow(), 0);
  EXPECT_EQ(pasy.wyladujSamolotem(&b), -1);
  pasy.usunSamolot(&a);
  EXPECT_EQ(pasy.wyladujSamolotem(&b), 0);
}

// An aircraft takes the lowest runway number free when it comes on, and
// keeps its number while others leave. Numbers start when asked for; those
// already on a runway get the first ones, in order of entry.
TEST_F(PasyStartoweTest, AircraftTakesLowestFreeRunwayNumber) {
  PasyStartowe pasy(3);
  Samolot e(5);
  ASSERT_EQ(pasy.wyladujSamolotem(&a), 0);
  ASSERT_EQ(pasy.wyladujSamolotem(&b), 0);
  EXPECT_EQ(pasy.numerPasa(&a), 0);
  pasy.numeruj();
  ASSERT_EQ(pasy.wyladujSamolotem(&c), 0);
  EXPECT_EQ(pasy.numerPasa(&a), 1);
  EXPECT_EQ(pasy.numerPasa(&b), 2);
  EXPECT_EQ(pasy.numerPasa(&c), 3);

  pasy.usunSamolot(&b);
  EXPECT_EQ(pasy.numerPasa(&b), 0);
  EXPECT_EQ(pasy.numerPasa(&c), 3);
  doStartu(d);
  ASSERT_EQ(pasy.ustawNaPasieStartowym(&d), 0);
  EXPECT_EQ(pasy.numerPasa(&d), 2);

  pasy.usunSamolot(&c);
  pasy.usunSamolot(&a);
  ASSERT_EQ(pasy.wyladujSamolotem(&e), 0);
  EXPECT_EQ(pasy.numerPasa(&e), 1);
  EXPECT_EQ(pasy.numerPasa(&d), 2);
  ASSERT_EQ(pasy.wyladujSamolotem(&a), 0);
  EXPECT_EQ(pasy.numerPasa(&a), 3);
  EXPECT_EQ(pasy.iloscWolnychPasow(), 0);
}

}  // namespace

}  // namespace lotnisko
