#include "model/licznik_faz.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/parametry.h>

#include <memory>
#include <vector>

#include "model/samolot.h"

namespace lotnisko {

namespace {

// Aircraft of one index, in the order it took them, each holding with the
// fuel it was given.
class LicznikFazTest : public ::testing::Test {
 protected:
  void SetUp() override { Crand::ustalZegar(77); }
  void TearDown() override {
    samoloty.clear();
    Crand::przywrocZegar();
  }

  Samolot* dodaj(int paliwo) {
    samoloty.push_back(std::make_unique<Samolot>(0, reguly));
    Samolot* s = samoloty.back().get();
    s->ustaw_zmienne(paliwo, static_cast<int>(samoloty.size()));
    s->dolaczDo(&licznik);
    return s;
  }

  std::vector<int> numeryWFazie(int faza) const {
    std::vector<int> wynik;
    for (const auto& w : licznik.wFazie(faza))
      wynik.push_back(w.samolot->getNumer());
    return wynik;
  }

  Parametry reguly;
  LicznikFaz licznik;  // outlives the aircraft
  std::vector<std::unique_ptr<Samolot>> samoloty;
};

TEST_F(LicznikFazTest, HoldingAircraftBurnTogetherLeastFuelFirst) {
  Samolot* a = dodaj(30);
  Samolot* b = dodaj(20);
  Samolot* c = dodaj(20);
  EXPECT_EQ(licznik.najmniejPaliwa(), b);  // ties go to the earlier one
  for (int i = 0; i < 5; ++i) licznik.minelaMinutaWPowietrzu();
  for (auto [s, paliwo] : {std::pair{a, 25}, {b, 15}, {c, 15}}) {
    EXPECT_EQ(s->ileMinutZostalo(), paliwo);
    EXPECT_EQ(s->ileCzekalWpowietrzu(), 5);
  }
  // A minute of its own puts it ahead of the others.
  EXPECT_EQ(c->minelaMinuta(), 1);
  EXPECT_EQ(licznik.najmniejPaliwa(), c);
  EXPECT_EQ(c->ileMinutZostalo(), 14);
  EXPECT_EQ(c->ileCzekalWpowietrzu(), 6);
  // Landed, it keeps the fuel it had; the others go on burning.
  c->wyladowal();
  licznik.minelaMinutaWPowietrzu();
  EXPECT_EQ(c->ileMinutZostalo(), 14);
  EXPECT_EQ(b->ileMinutZostalo(), 14);
  EXPECT_EQ(licznik.najmniejPaliwa(), b);
  EXPECT_EQ(licznik.ileWFazie(Samolot::W_POWIETRZU), 2);
}

TEST_F(LicznikFazTest, CountdownsRunDownTogetherEarliestEndFirst) {
  Samolot* a = dodaj(50);
  Samolot* b = dodaj(50);
  a->wyladowal();
  licznik.krokWFazie(Samolot::LADOWANIE);
  b->wyladowal();
  int zostaloA = a->getOdliczanie(), zostaloB = b->getOdliczanie();
  for (int i = 0; i < 3; ++i) licznik.krokWFazie(Samolot::LADOWANIE);
  EXPECT_EQ(a->getOdliczanie(), zostaloA - 3);
  EXPECT_EQ(b->getOdliczanie(), zostaloB - 3);
  Samolot* pierwszy = a->getOdliczanie() <= b->getOdliczanie() ? a : b;
  EXPECT_EQ(licznik.pierwszyKonczacy(Samolot::LADOWANIE), pierwszy);
  // Stepped on its own, an aircraft ends its roll at zero.
  while (a->getFaza() == Samolot::LADOWANIE)
    a->oczekujNaZakonczenieLadowaniaLubStartu();
  EXPECT_EQ(a->getFaza(), Samolot::PO_LADOWANIU);
  EXPECT_EQ(a->getOdliczanie(), 0);
  EXPECT_EQ(licznik.pierwszyKonczacy(Samolot::LADOWANIE), b);
  EXPECT_EQ(numeryWFazie(Samolot::PO_LADOWANIU), std::vector<int>{1});
}

TEST_F(LicznikFazTest, PhasesKeepListOrderWhateverOrderTheyComeIn) {
  std::vector<Samolot*> s;
  for (int i = 0; i < 4; ++i) s.push_back(dodaj(50));
  for (int i : {3, 0, 2}) s[static_cast<std::size_t>(i)]->przejdzDoPlacu();
  EXPECT_EQ(numeryWFazie(Samolot::NA_PLACU), (std::vector<int>{1, 3, 4}));
  s[2]->przejdzDoBramy();
  EXPECT_EQ(numeryWFazie(Samolot::NA_PLACU), (std::vector<int>{1, 4}));
  EXPECT_EQ(numeryWFazie(Samolot::W_BRAMIE), std::vector<int>{3});
  EXPECT_EQ(licznik.ileWFazie(Samolot::W_POWIETRZU), 1);
}

}  // namespace

}  // namespace lotnisko
