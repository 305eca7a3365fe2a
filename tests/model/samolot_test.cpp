/*
 * Takes single aircraft through their phases and checks what they draw, by replaying the same
 * random numbers on a second generator. With the clock fixed, an aircraft's seed depends on ODCZYT
 * and on how many clock seedings came before it, so a test that compares several aircraft with one
 * replay fixes the clock again before each. Landing, take-off and taxiing are countdowns moved by
 * one call per minute, while gate service is an absolute end time. The order of calls on an
 * aircraft is also the order of its draws, so changing it changes the numbers.
 */
#include "model/samolot.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/parametry.h>

namespace lotnisko {

namespace {

constexpr std::uint32_t ODCZYT = 271;

// A fixed clock reading makes every aircraft's draws repeatable; the first
// aircraft of each test takes clock seeding k = 0.
class SamolotTest : public ::testing::Test {
 protected:
  void SetUp() override { Crand::ustalZegar(ODCZYT); }
  void TearDown() override { Crand::przywrocZegar(); }

  // The generator the first aircraft of a test gets, with its fuel drawn.
  static Crand generatorPierwszego() {
    Crand g(Crand::ziarnoZOdczytu(0, ODCZYT));
    // The result is dropped on purpose: the constructor takes this draw first, and without it
    // every later draw would be one place out of step.
    g.uniform_zapas_paliwa();
    return g;
  }
};

// Runs the countdown of a timed step until the aircraft leaves `faza`.
void dokoncz(Samolot& s, int faza) {
  for (int i = 0; i < 100 && s.getFaza() == faza; ++i)
    s.oczekujNaZakonczenieLadowaniaLubStartu();
}

// Brings a fresh aircraft to `faza` the way the airport would.
void doprowadz(Samolot& s, int faza) {
  // Each phase is entered directly, without the ones before it. A phase with no case of its own
  // leaves the aircraft holding, so the caller should assert the phase it got.
  switch (faza) {
    case Samolot::KATASTROFA:
      s.ustaw_zmienne(0, s.getNumer());
      s.minelaMinuta();
      break;
    case Samolot::PO_LADOWANIU:
      s.wyladowal();
      dokoncz(s, Samolot::LADOWANIE);
      break;
    case Samolot::NA_PLACU:
      s.przejdzDoPlacu();
      break;
    case Samolot::W_BRAMIE:
      s.przejdzDoBramy();
      break;
    case Samolot::OBSLUGA_W_BRAMIE:
      s.rozpocznijProcedurePrzybramowa(30.0f);
      break;
    case Samolot::ZALADOWANY:
      s.ustawNaZaladowany();
      break;
    case Samolot::PRZED_STARTEM:
      s.rozpocznijKolowanie();
      dokoncz(s, Samolot::KOLOWANIE);
      break;
    case Samolot::WYSTARTOWAL:
      s.wystartuj();
      dokoncz(s, Samolot::START);
      break;
    default:
      break;
  }
}

TEST_F(SamolotTest, NewAircraftHoldsWithDrawnFuel) {
  Samolot s(7);
  Crand g(Crand::ziarnoZOdczytu(0, ODCZYT));
  EXPECT_EQ(s.ileMinutZostalo(), g.uniform_zapas_paliwa());
  EXPECT_EQ(s.getNumer(), 7);
  EXPECT_EQ(s.getFaza(), Samolot::W_POWIETRZU);
  EXPECT_EQ(s.getOdliczanie(), 5);
  EXPECT_EQ(s.ileCzekalWpowietrzu(), 0);
  EXPECT_FALSE(s.czyJestTrybCzasowy());
  EXPECT_EQ(s.getCzas(), -1.0f);
}

TEST_F(SamolotTest, CrashesOnTheCallAfterTheLastMinuteOfFuel) {
  for (int f : {0, 1, 3, 15}) {
    Samolot s(1);
    s.ustaw_zmienne(f, 4);
    // With f = 3, calls 1 to 3 return 1 and leave 2, 1 and 0 minutes; call 4 returns 2 and crashes
    // the aircraft. Later calls return 0 and change nothing, so the holding time stays at 3.
    for (int i = 1; i <= f; ++i) {
      ASSERT_EQ(s.minelaMinuta(), 1) << "f=" << f << " call " << i;
      EXPECT_EQ(s.ileMinutZostalo(), f - i);
      EXPECT_EQ(s.ileCzekalWpowietrzu(), i);
      EXPECT_EQ(s.getFaza(), Samolot::W_POWIETRZU);
    }
    EXPECT_EQ(s.minelaMinuta(), 2) << "f=" << f;
    EXPECT_EQ(s.getFaza(), Samolot::KATASTROFA);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.minelaMinuta(), 0);
    EXPECT_EQ(s.getFaza(), Samolot::KATASTROFA);
    EXPECT_EQ(s.ileMinutZostalo(), 0);
    EXPECT_EQ(s.ileCzekalWpowietrzu(), f);
  }
}

TEST_F(SamolotTest, SettingVariablesStartsAFreshHolding) {
  Samolot s(1);
  s.ustaw_zmienne(0, 1);
  s.minelaMinuta();
  s.rozpocznijKolowanie();
  s.oczekujNaZakonczenieLadowaniaLubStartu();
  // Undoes the crash as well as setting fuel and number: holding starts again with its count at 0
  // and the countdown at 5, so the next minute returns 1, where a crashed aircraft would return 0.
  s.ustaw_zmienne(2, 9);
  EXPECT_EQ(s.getNumer(), 9);
  EXPECT_EQ(s.getFaza(), Samolot::W_POWIETRZU);
  EXPECT_EQ(s.getOdliczanie(), 5);
  EXPECT_EQ(s.minelaMinuta(), 1);
  EXPECT_EQ(s.ileCzekalWpowietrzu(), 1);
}

struct KrokCzasowy {
  const char* nazwa;
  // A pointer to member, so that one loop can start any of the three steps.
  void (Samolot::*rozpocznij)();
  int faza;
  int nastepna;
  int najkrocej;
  int najdluzej;
};

const KrokCzasowy KROKI[] = {
    {"ladowanie", &Samolot::wyladowal, Samolot::LADOWANIE,
     Samolot::PO_LADOWANIU, 4, 12},
    {"start", &Samolot::wystartuj, Samolot::START, Samolot::WYSTARTOWAL, 4, 12},
    {"kolowanie", &Samolot::rozpocznijKolowanie, Samolot::KOLOWANIE,
     Samolot::PRZED_STARTEM, 5, 5},
};

TEST_F(SamolotTest, StepWithCountdownCEndsOnCallCPlusOne) {
  for (const KrokCzasowy& k : KROKI) {
    // Each new aircraft takes the next clock seeding, so the twenty rounds try different rolls.
    for (int nr = 1; nr <= 20; ++nr) {
      Samolot s(nr);
      (s.*k.rozpocznij)();
      ASSERT_EQ(s.getFaza(), k.faza) << k.nazwa;
      int c = s.getOdliczanie();
      ASSERT_GE(c, k.najkrocej) << k.nazwa;
      ASSERT_LE(c, k.najdluzej) << k.nazwa;
      // With c = 4, calls 1 to 4 leave 3, 2, 1 and 0 in the same phase; only the fifth moves on.
      // Reaching 0 does not end the step by itself.
      for (int i = 1; i <= c; ++i) {
        s.oczekujNaZakonczenieLadowaniaLubStartu();
        ASSERT_EQ(s.getFaza(), k.faza) << k.nazwa << " call " << i;
        ASSERT_EQ(s.getOdliczanie(), c - i) << k.nazwa;
      }
      s.oczekujNaZakonczenieLadowaniaLubStartu();
      EXPECT_EQ(s.getFaza(), k.nastepna) << k.nazwa << " c=" << c;
    }
  }
}

// A countdown run down to 0 can never be drawn again (rolls are at least 4,
// taxiing is 5), so a second start that redraws would show.
TEST_F(SamolotTest, StartingAStepAgainKeepsItsCountdown) {
  for (const KrokCzasowy& k : KROKI) {
    Samolot s(1);
    (s.*k.rozpocznij)();
    int c = s.getOdliczanie();
    // Exactly c calls stop at 0 with the step still running; one more would end it.
    for (int i = 0; i < c; ++i) s.oczekujNaZakonczenieLadowaniaLubStartu();
    ASSERT_EQ(s.getOdliczanie(), 0) << k.nazwa;
    (s.*k.rozpocznij)();
    EXPECT_EQ(s.getFaza(), k.faza) << k.nazwa;
    EXPECT_EQ(s.getOdliczanie(), 0) << k.nazwa;
    s.oczekujNaZakonczenieLadowaniaLubStartu();
    EXPECT_EQ(s.getFaza(), k.nastepna) << k.nazwa;
  }
}

TEST_F(SamolotTest, CountdownCallHasNoEffectOutsideTimedSteps) {
  const int fazy[] = {
      Samolot::W_POWIETRZU, Samolot::KATASTROFA,    Samolot::PO_LADOWANIU,
      Samolot::NA_PLACU,    Samolot::W_BRAMIE,      Samolot::OBSLUGA_W_BRAMIE,
      Samolot::ZALADOWANY,  Samolot::PRZED_STARTEM, Samolot::WYSTARTOWAL};
  for (int faza : fazy) {
    Samolot s(1);
    doprowadz(s, faza);
    ASSERT_EQ(s.getFaza(), faza);
    // Taken after the aircraft reached its phase, as the values differ: a finished roll leaves 0,
    // which must not drop to -1, and gate service has an end time that must stay.
    int c = s.getOdliczanie();
    float czas = s.getCzas();
    for (int i = 0; i < 3; ++i) s.oczekujNaZakonczenieLadowaniaLubStartu();
    EXPECT_EQ(s.getFaza(), faza);
    EXPECT_EQ(s.getOdliczanie(), c) << "faza " << faza;
    EXPECT_EQ(s.getCzas(), czas) << "faza " << faza;
  }
}

TEST_F(SamolotTest, GateServiceLastsFivePlusTwoDrawnPortions) {
  for (float teraz : {0.0f, 37.0f, 1234.5f}) {
    // Fixed again in each round, so that each aircraft takes seeding k = 0, the one the replay
    // uses.
    Crand::ustalZegar(ODCZYT);
    Samolot s(1);
    s.przejdzDoBramy();
    Crand g = generatorPierwszego();
    // This aircraft never lands, so the two service portions are its first draws after the fuel.
    int a = g.norm_ladowanie();
    int b = g.norm_ladowanie();
    EXPECT_EQ(s.rozpocznijProcedurePrzybramowa(teraz), 0);
    EXPECT_EQ(s.getFaza(), Samolot::OBSLUGA_W_BRAMIE);
    EXPECT_TRUE(s.czyJestTrybCzasowy());
    EXPECT_FLOAT_EQ(s.getCzas(), teraz + static_cast<float>(5 + a + b));
  }
}

TEST_F(SamolotTest, GateServiceEndsBetweenFifteenAndFortySevenMinutes) {
  const float teraz = 500.0f;
  for (int nr = 1; nr <= 2000; ++nr) {
    Samolot s(nr);
    s.rozpocznijProcedurePrzybramowa(teraz);
    // Without the fixed 5 minutes, the two portions together come to between 10 and 42.
    ASSERT_GE(s.getCzas(), teraz + 15.0f) << "nr=" << nr;
    ASSERT_LE(s.getCzas(), teraz + 47.0f) << "nr=" << nr;
  }
}

// What one aircraft draws in its visit, in the order it draws it.
struct Wizyta {
  int paliwo;
  int ladowanie;
  float koniecObslugi;
  int kolowanie;
  int start;
};

Wizyta wizyta(const Parametry& reguly) {
  // Starts the seeding over, so that every visit sees the same random numbers and two visits
  // differ only by their rules.
  Crand::ustalZegar(ODCZYT);
  Samolot s(1, reguly);
  Wizyta w{};
  w.paliwo = s.ileMinutZostalo();
  s.wyladowal();
  // Read before dokoncz, which runs the countdown to 0.
  w.ladowanie = s.getOdliczanie();
  dokoncz(s, Samolot::LADOWANIE);
  s.przejdzDoBramy();
  s.rozpocznijProcedurePrzybramowa(100.0f);
  // Read before ustawNaZaladowany, which sets the end time back to -1.
  w.koniecObslugi = s.getCzas();
  s.ustawNaZaladowany();
  s.rozpocznijKolowanie();
  w.kolowanie = s.getOdliczanie();
  dokoncz(s, Samolot::KOLOWANIE);
  s.wystartuj();
  w.start = s.getOdliczanie();
  return w;
}

// Each rule changes only what it names; the rest of the visit keeps the
// draws of the default rules, since no rule adds or drops a draw.
TEST_F(SamolotTest, EachRuleShapesOnlyItsOwnDraws) {
  const Wizyta d = wizyta(Parametry{});
  struct Przypadek {
    const char* opis;
    void (*zmien)(Parametry&);
    void (*oczekiwane)(Wizyta&);
  } const przypadki[] = {
      {"paliwo 1000..1001",
       [](Parametry& r) {
         // The upper bound is not included, so 1000..1001 can give only 1000.
         r.paliwoOd = 1000;
         r.paliwoDo = 1001;
       },
       [](Wizyta& w) { w.paliwo = 1000; }},
      {"paliwo 0..1",
       [](Parametry& r) {
         r.paliwoOd = 0;
         r.paliwoDo = 1;
       },
       [](Wizyta& w) { w.paliwo = 0; }},
      {"rozbieg staly 30.7",
       [](Parametry& r) {
         // With no deviation each draw is 30.7, and the fraction is cut off to give 30.
         r.rozbiegSrednia = 30.7;
         r.rozbiegOdchylenie = 0.0;
       },
       [](Wizyta& w) { w.ladowanie = w.start = 30; }},
      {"rozbieg ponizej minimum",
       [](Parametry& r) {
         r.rozbiegSrednia = 2.0;
         r.rozbiegOdchylenie = 0.0;
         r.rozbiegMin = 6;
       },
       [](Wizyta& w) { w.ladowanie = w.start = 6; }},
      {"obsluga 2 x 12 bez stalej",
       [](Parametry& r) {
         // Each portion is cut to whole minutes before adding: 100 + 12 + 12 = 124. Cutting the
         // sum of 25.8 instead would give 125.
         r.obslugaSrednia = 12.9;
         r.obslugaOdchylenie = 0.0;
         r.obslugaStala = 0.0;
       },
       [](Wizyta& w) { w.koniecObslugi = 124.0f; }},
      {"obsluga 2 x minimum 8 ze stala 1.5",
       [](Parametry& r) {
         // The minimum applies to each portion and the fixed part keeps its fraction: 100 + 8 + 8
         // + 1.5 = 117.5.
         r.obslugaSrednia = 3.0;
         r.obslugaOdchylenie = 0.0;
         r.obslugaMin = 8;
         r.obslugaStala = 1.5;
       },
       [](Wizyta& w) { w.koniecObslugi = 117.5f; }},
      {"stala obslugi 50", [](Parametry& r) { r.obslugaStala = 50.0; },
       [](Wizyta& w) { w.koniecObslugi += 45.0f; }},
      {"kolowanie 1", [](Parametry& r) { r.kolowanie = 1; },
       [](Wizyta& w) { w.kolowanie = 1; }},
      {"prog pilny nie dotyczy samolotu", [](Parametry& r) { r.progPilny = 0; },
       [](Wizyta&) {}},
  };
  for (const Przypadek& p : przypadki) {
    Parametry r;
    p.zmien(r);
    // Starts from the default visit, so a field the case does not touch must keep its default
    // draw. The fixed part of 50 replaces 5, hence 45 more.
    Wizyta oczekiwana = d;
    p.oczekiwane(oczekiwana);
    Wizyta w = wizyta(r);
    EXPECT_EQ(w.paliwo, oczekiwana.paliwo) << p.opis;
    EXPECT_EQ(w.ladowanie, oczekiwana.ladowanie) << p.opis;
    EXPECT_EQ(w.koniecObslugi, oczekiwana.koniecObslugi) << p.opis;
    EXPECT_EQ(w.kolowanie, oczekiwana.kolowanie) << p.opis;
    EXPECT_EQ(w.start, oczekiwana.start) << p.opis;
  }
}

// The default rules are those of the generator's fixed draws.
TEST_F(SamolotTest, DefaultRulesDrawAsTheFixedDraws) {
  Crand g = generatorPierwszego();
  Crand pierwszy(Crand::ziarnoZOdczytu(0, ODCZYT));
  Wizyta w = wizyta(Parametry{});
  EXPECT_EQ(w.paliwo, pierwszy.uniform_zapas_paliwa());
  EXPECT_EQ(w.ladowanie, g.norm2());
  int a = g.norm_ladowanie();
  // Summed in double and narrowed to float once at the end, as the comparison below is exact.
  double x = static_cast<double>(a) + 100.0 + 5.0;
  EXPECT_EQ(w.koniecObslugi, static_cast<float>(g.norm_ladowanie() + x));
  EXPECT_EQ(w.kolowanie, 5);
  // Taxiing takes no draw, so the take-off roll comes straight after the two service portions.
  EXPECT_EQ(w.start, g.norm2());
}

TEST_F(SamolotTest, CompletionTimeIsSetAndCleared) {
  Samolot s(1);
  EXPECT_EQ(s.getCzas(), -1.0f);
  s.setCzas(12.5f);
  EXPECT_TRUE(s.czyJestTrybCzasowy());
  EXPECT_EQ(s.getCzas(), 12.5f);
  s.clearCzas();
  EXPECT_FALSE(s.czyJestTrybCzasowy());
  EXPECT_EQ(s.getCzas(), -1.0f);

  s.rozpocznijProcedurePrzybramowa(40.0f);
  ASSERT_TRUE(s.czyJestTrybCzasowy());
  // Loading ends the timed mode by itself; no separate clearCzas call is needed.
  s.ustawNaZaladowany();
  EXPECT_EQ(s.getFaza(), Samolot::ZALADOWANY);
  EXPECT_FALSE(s.czyJestTrybCzasowy());
  EXPECT_EQ(s.getCzas(), -1.0f);
}

}  // namespace

}  // namespace lotnisko
