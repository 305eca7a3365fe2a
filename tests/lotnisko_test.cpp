#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/parametry.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/pasy_startowe.h"
#include "model/samolot.h"

namespace lotnisko {

namespace {

constexpr float DALEKO = 1e6f;  // an arrival time no test reaches

std::string tekst(float x) {
  std::ostringstream s;
  s << x;
  return s.str();
}

std::string adres(const Samolot* s) {
  std::ostringstream o;
  o << static_cast<const void*>(s);
  return o.str();
}

}  // namespace

// A small airport built by hand: the tests place aircraft in the phases they
// need and set the counters the rules read. Every clock seeding is fixed, so
// the draws of each test repeat.
class LotniskoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Crand::ustalZegar(1234);
    zbuduj();
  }
  void TearDown() override { Crand::przywrocZegar(); }

  // A fresh airport with the set-up `p`, tracing into `slad`.
  void zbuduj(const Parametry& p = Parametry{}) {
    slad.str("");
    ustawienia = p;
    l = std::make_unique<Lotnisko>(ustawienia, &slad);
  }

  int& zajeteMiejsca() { return l->zajeteMiejsca; }
  int& zajeteBramy() { return l->zajeteBramy; }
  int& katastrofy() { return l->liczniki.katastrofy; }
  int& minimalnePaliwo() { return l->liczniki.minimalnePaliwo; }
  int& dodanoSamolotow() { return l->liczniki.dodanoSamolotow; }
  int& maksCzekania() { return l->liczniki.maksCzekania; }
  std::int64_t& sumaCzekania() { return l->liczniki.sumaCzekania; }
  int& sumaWyladowanych() { return l->liczniki.sumaWyladowanych; }
  int& sumaStartow() { return l->liczniki.sumaStartow; }
  int& sumaPilnych() { return l->liczniki.sumaPilnych; }
  float& czasTeraz() { return l->czasTeraz; }
  float& czasNowegoSamolotu() { return l->czasNowegoSamolotu; }
  PasyStartowe& pasy() { return l->pasy; }

  // A holding aircraft with `paliwo` minutes of fuel, appended to the list.
  Samolot* dodaj(int paliwo) {
    ++numer;
    auto s = std::make_unique<Samolot>(numer, ustawienia);
    s->ustaw_zmienne(paliwo, numer);
    Samolot* wynik = s.get();
    l->dodajSamolot(std::move(s));
    return wynik;
  }

  // Off its landing roll after `czekal` minutes of holding, still on its
  // runway.
  Samolot* poLadowaniu(int czekal) {
    Samolot* s = dodaj(50);
    for (int i = 0; i < czekal; ++i) s->minelaMinuta();
    pasy().wyladujSamolotem(s);
    dokoncz(s, Samolot::LADOWANIE);
    return s;
  }

  Samolot* naPlacu() {
    Samolot* s = dodaj(50);
    s->przejdzDoPlacu();
    ++zajeteMiejsca();
    return s;
  }

  // At a gate, its service ending at `koniec`.
  Samolot* wObsludze(float koniec) {
    Samolot* s = dodaj(50);
    s->przejdzDoBramy();
    ++zajeteBramy();
    s->rozpocznijProcedurePrzybramowa(czasTeraz());
    s->setCzas(koniec);
    return s;
  }

  Samolot* zaladowany() {
    Samolot* s = wObsludze(0.0f);
    s->ustawNaZaladowany();
    return s;
  }

  // Departed, still holding the runway it took off from.
  Samolot* wystartowal() {
    Samolot* s = dodaj(50);
    pasy().ustawNaPasieStartowym(s);
    dokoncz(s, Samolot::START);
    return s;
  }

  Samolot* rozbity() {
    Samolot* s = dodaj(0);
    s->minelaMinuta();
    return s;
  }

  // Takes a runway with an aircraft that is not in the airport's list.
  void zajmijPas() {
    obce.push_back(std::make_unique<Samolot>(0));
    pasy().ustawNaPasieStartowym(obce.back().get());
  }

  static void dokoncz(Samolot* s, int faza) {
    for (int i = 0; i < 100 && s->getFaza() == faza; ++i)
      s->oczekujNaZakonczenieLadowaniaLubStartu();
  }

  std::vector<int> fazy() const {
    std::vector<int> wynik;
    for (const auto& s : l->samolotyNaLiscie()) wynik.push_back(s->getFaza());
    return wynik;
  }

  std::vector<int> numery() const {
    std::vector<int> wynik;
    for (const auto& s : l->samolotyNaLiscie()) wynik.push_back(s->getNumer());
    return wynik;
  }

  std::vector<std::string> linie() const {
    std::vector<std::string> wynik;
    std::istringstream wejscie(slad.str());
    for (std::string linia; std::getline(wejscie, linia);)
      wynik.push_back(linia);
    return wynik;
  }

  std::vector<std::string> linieSkoku() const {
    std::vector<std::string> wynik;
    for (const auto& linia : linie())
      if (linia.rfind("L(C): ** SKOK", 0) == 0) wynik.push_back(linia);
    return wynik;
  }

  std::ostringstream slad;
  Parametry ustawienia;  // the rules of the aircraft the tests add
  std::vector<std::unique_ptr<Samolot>> obce;
  std::unique_ptr<Lotnisko> l;
  int numer = 0;
};

namespace {

TEST_F(LotniskoTest, EverythingIsFreeOnceBuilt) {
  EXPECT_EQ(pasy().iloscPasow(), 2);
  EXPECT_EQ(pasy().iloscWolnychPasow(), 2);
  EXPECT_EQ(l->getLiczbaBram(), 25);
  EXPECT_EQ(l->getZajeteBramy(), 0);
  EXPECT_EQ(l->getLiczbaMiejsc(), 5);
  EXPECT_EQ(l->getZajeteMiejsca(), 0);
  EXPECT_EQ(l->getCzasTeraz(), 0.0f);
  EXPECT_GT(l->getCzasNowegoSamolotu(), 0.0f);
  EXPECT_TRUE(l->samolotyNaLiscie().empty());
}

TEST_F(LotniskoTest, NewAircraftGetSuccessiveNumbers) {
  l->dodajSamoloty(0);
  EXPECT_TRUE(l->samolotyNaLiscie().empty());
  EXPECT_EQ(l->getNumerNastepnego(), 1);

  for (int i = 0; i < 3; ++i) l->dodajSamolot();
  EXPECT_EQ(numery(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(fazy(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(l->getNumerNastepnego(), 4);
}

TEST_F(LotniskoTest, LeastFuelLandsFirst) {
  struct {
    int wolnePasy;
    std::vector<int> fazy;
  } const przypadki[] = {{1, {0, 2, 0}}, {2, {0, 2, 2}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wolnePasy);
    zbuduj();
    dodaj(30);
    dodaj(20);
    dodaj(20);
    for (int i = p.wolnePasy; i < 2; ++i) zajmijPas();
    l->ladujOczekujacymi();
    EXPECT_EQ(fazy(), p.fazy);
    EXPECT_EQ(l->getSumaWyladowanych(), p.wolnePasy);
  }
}

TEST_F(LotniskoTest, LandsUrgentlyWithUpTo14MinutesOfFuel) {
  struct {
    int paliwo;
    bool pilne;
  } const przypadki[] = {{1, true}, {14, true}, {15, false}, {90, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.paliwo);
    zbuduj();
    Samolot* s = dodaj(p.paliwo);
    l->pilneLadowania();
    EXPECT_EQ(s->getFaza(),
              p.pilne ? Samolot::LADOWANIE : Samolot::W_POWIETRZU);
    EXPECT_EQ(l->getSumaPilnych(), p.pilne ? 1 : 0);
    // Whoever did not land urgently lands at the ordinary step; each
    // landing is counted once.
    l->ladujOczekujacymi();
    EXPECT_EQ(s->getFaza(), Samolot::LADOWANIE);
    EXPECT_EQ(l->getSumaWyladowanych(), p.pilne ? 0 : 1);
    EXPECT_EQ(pasy().iloscZajetychPasow(), 1);
  }
}

TEST_F(LotniskoTest, UrgentLandingThresholdIsASetting) {
  struct {
    int prog;
    int paliwo;
    bool pilne;
  } const przypadki[] = {{0, 0, true},     {0, 1, false},  {30, 30, true},
                         {30, 31, false},  {14, 14, true}, {14, 15, false},
                         {1000, 999, true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.prog << " " << p.paliwo);
    Parametry u;
    u.progPilny = p.prog;
    zbuduj(u);
    Samolot* s = dodaj(p.paliwo);
    l->pilneLadowania();
    EXPECT_EQ(s->getFaza(),
              p.pilne ? Samolot::LADOWANIE : Samolot::W_POWIETRZU);
    EXPECT_EQ(l->getSumaPilnych(), p.pilne ? 1 : 0);
  }
}

TEST_F(LotniskoTest, FullStandsHoldEveryLanding) {
  for (int miejsca : {4, 5}) {
    SCOPED_TRACE(miejsca);
    zbuduj();
    zajeteMiejsca() = miejsca;
    Samolot* pilny = dodaj(5);
    Samolot* zwykly = dodaj(50);
    l->pilneLadowania();
    l->ladujOczekujacymi();
    bool laduja = miejsca < 5;
    int faza = laduja ? Samolot::LADOWANIE : Samolot::W_POWIETRZU;
    EXPECT_EQ(pilny->getFaza(), faza);
    EXPECT_EQ(zwykly->getFaza(), faza);
    EXPECT_EQ(l->getSumaPilnych(), laduja ? 1 : 0);
    EXPECT_EQ(l->getSumaWyladowanych(), laduja ? 1 : 0);
    EXPECT_EQ(pasy().iloscWolnychPasow(), laduja ? 0 : 2);
  }
}

TEST_F(LotniskoTest, FromRunwayToGateToStandOrWaitsBesideTheRunway) {
  struct {
    int bramy, miejsca;
    int faza, bramyPo, miejscaPo, maksCzekania;
  } const przypadki[] = {
      {0, 0, Samolot::W_BRAMIE, 1, 0, 7},
      {24, 5, Samolot::W_BRAMIE, 25, 5, 7},
      {25, 0, Samolot::NA_PLACU, 25, 1, 0},
      {25, 5, Samolot::PO_LADOWANIU, 25, 5, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message()
                 << p.bramy << " bram, " << p.miejsca << " miejsc zajetych");
    zbuduj();
    zajeteBramy() = p.bramy;
    zajeteMiejsca() = p.miejsca;
    Samolot* s = poLadowaniu(7);
    ASSERT_EQ(s->getFaza(), Samolot::PO_LADOWANIU);
    ASSERT_EQ(pasy().iloscZajetychPasow(), 1);
    l->przejscieDoBramyPoWyladowaniu();
    EXPECT_EQ(s->getFaza(), p.faza);
    EXPECT_EQ(l->getZajeteBramy(), p.bramyPo);
    EXPECT_EQ(l->getZajeteMiejsca(), p.miejscaPo);
    EXPECT_EQ(l->getMaksCzekania(), p.maksCzekania);
    EXPECT_EQ(pasy().iloscZajetychPasow(), 0);
  }
}

TEST_F(LotniskoTest, AircraftBesideTheRunwayGetsTheFreedGate) {
  zajeteBramy() = 25;
  zajeteMiejsca() = 5;
  Samolot* s = poLadowaniu(3);
  l->przejscieDoBramyPoWyladowaniu();
  ASSERT_EQ(s->getFaza(), Samolot::PO_LADOWANIU);
  zajeteBramy() = 24;
  l->przejscieDoBramyPoWyladowaniu();
  EXPECT_EQ(s->getFaza(), Samolot::W_BRAMIE);
  EXPECT_EQ(l->getZajeteBramy(), 25);
}

TEST_F(LotniskoTest, FromStandsToGatesInListOrder) {
  zajeteBramy() = 24;
  Samolot* pierwszy = naPlacu();
  dodaj(50);
  Samolot* drugi = naPlacu();
  l->przejscieDoBramy();
  EXPECT_EQ(pierwszy->getFaza(), Samolot::W_BRAMIE);
  EXPECT_EQ(drugi->getFaza(), Samolot::NA_PLACU);
  EXPECT_EQ(l->getZajeteBramy(), 25);
  EXPECT_EQ(l->getZajeteMiejsca(), 1);
}

// A taxi started in tick T counts down from tick T+1, ends in T+6 and asks
// for a runway in T+7.
TEST_F(LotniskoTest, TaxiToTheRunwayTakesSevenTicks) {
  czasNowegoSamolotu() = DALEKO;
  Samolot* s = zaladowany();
  std::vector<int> fazyPoTaktach;
  for (int t = 0; t < 8; ++t) {
    l->symulacja();
    fazyPoTaktach.push_back(s->getFaza());
    if (t == 0) {
      EXPECT_EQ(l->getZajeteBramy(), 0);
    }
  }
  EXPECT_EQ(fazyPoTaktach, (std::vector<int>{8, 8, 8, 8, 8, 8, 9, 10}));
  EXPECT_EQ(pasy().iloscZajetychPasow(), 1);
}

// A taxi of c minutes started in tick T ends in tick T + c + 1; the aircraft
// asks for a runway in the tick after.
TEST_F(LotniskoTest, TaxiTimeIsASetting) {
  for (int kolowanie : {1, 2, 9}) {
    SCOPED_TRACE(kolowanie);
    Parametry u;
    u.kolowanie = kolowanie;
    zbuduj(u);
    czasNowegoSamolotu() = DALEKO;
    Samolot* s = zaladowany();
    std::vector<int> fazyPoTaktach;
    for (int t = 0; t < kolowanie + 3; ++t) {
      l->symulacja();
      fazyPoTaktach.push_back(s->getFaza());
    }
    std::vector<int> oczekiwane(static_cast<std::size_t>(kolowanie + 1), 8);
    oczekiwane.push_back(9);
    oczekiwane.push_back(10);
    EXPECT_EQ(fazyPoTaktach, oczekiwane);
  }
}

// Fuel beyond any fixed search bound still lands, least fuel first.
TEST_F(LotniskoTest, LargeFuelLandsTheLowestReserve) {
  Parametry u;
  u.paliwoOd = 900'000;
  u.paliwoDo = 1'000'000;
  zbuduj(u);
  dodaj(999'999);
  Samolot* s = dodaj(950'000);
  zajmijPas();
  l->ladujOczekujacymi();
  EXPECT_EQ(s->getFaza(), Samolot::LADOWANIE);
  EXPECT_EQ(l->getMinimalnePaliwo(), 1'000'000);
}

TEST_F(LotniskoTest, DepartedLeaveInOnePass) {
  // W: departed and on a runway; x: holding.
  for (std::string wzor : {"WW", "WWx", "xWW", "WxW", "xWxWx"}) {
    SCOPED_TRACE(wzor);
    zbuduj();
    std::vector<int> zostaja;
    for (char c : wzor)
      if (c == 'W')
        wystartowal();
      else
        zostaja.push_back(dodaj(50)->getNumer());
    ASSERT_EQ(pasy().iloscZajetychPasow(), 2);
    l->usunWystartowaneSamoloty();
    EXPECT_EQ(numery(), zostaja);
    EXPECT_EQ(l->wystartowanych(), 2);
    EXPECT_EQ(pasy().iloscZajetychPasow(), 0);
  }
}

TEST_F(LotniskoTest, ClockJumpsToTheNearestEvent) {
  struct {
    float przylot, cel;
    std::size_t samolotowPo;
  } const przypadki[] = {{50.0f, 20.0f, 2}, {12.0f, 12.0f, 3}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przylot);
    zbuduj();
    wObsludze(30.0f);
    wObsludze(20.0f);
    czasNowegoSamolotu() = p.przylot;
    l->warunkiCzasowe();
    EXPECT_EQ(linieSkoku(),
              (std::vector<std::string>{"L(C): ** SKOK CZASOWY ** do " +
                                        tekst(p.cel)}));
    EXPECT_EQ(czasTeraz(), p.cel + 1.0f);
    EXPECT_EQ(l->samolotyNaLiscie().size(), p.samolotowPo);
  }
}

TEST_F(LotniskoTest, ClockDoesNotJumpWhenSomebodyWaitsForSomethingElse) {
  struct {
    const char* nazwa;
    std::function<void()> ustaw;
  } const przypadki[] = {
      {"pusta lista", [] {}},
      {"rozbity na liscie",
       [this] {
         wObsludze(20.0f);
         rozbity();
       }},
      {"obsluga po czasie",
       [this] {
         czasTeraz() = 25.0f;
         wObsludze(20.0f);
       }},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    zbuduj();
    czasNowegoSamolotu() = 50.0f;
    p.ustaw();
    float przed = czasTeraz();
    l->warunkiCzasowe();
    EXPECT_TRUE(linieSkoku().empty());
    EXPECT_EQ(czasTeraz(), przed + 1.0f);
  }
}

// An aircraft that crashes in a tick stays in the list, in its place, for
// good: it still counts as being at the airport, so the clock never jumps
// again.
TEST_F(LotniskoTest, CrashedAircraftStaysOnTheList) {
  czasNowegoSamolotu() = 500.0f;
  wObsludze(100.0f);
  dodaj(0);
  wObsludze(120.0f);
  l->zuzyjPaliwo();
  EXPECT_EQ(numery(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(fazy(),
            (std::vector<int>{Samolot::OBSLUGA_W_BRAMIE, Samolot::KATASTROFA,
                              Samolot::OBSLUGA_W_BRAMIE}));
  EXPECT_EQ(katastrofy(), 1);
  l->warunkiCzasowe();
  EXPECT_TRUE(linieSkoku().empty());
  l->statystykiKonca(0);
  EXPECT_THAT(linie(),
              ::testing::Contains("L: lotnisko obsluguje 3 samolotow"));
}

// Minutes of holding are summed past what an int holds, and reported whole.
TEST_F(LotniskoTest, HoldingSumBeyondInt) {
  sumaCzekania() = std::numeric_limits<int>::max();
  dodaj(50);
  dodaj(50);
  l->zuzyjPaliwo();
  EXPECT_EQ(sumaCzekania(), std::numeric_limits<int>::max() + 2LL);
  l->statystykiKonca(0);
  EXPECT_THAT(linie(),
              ::testing::Contains("L: suma oczekujacych minut 2147483649"));
}

TEST_F(LotniskoTest, ArrivalOnceTheClockReachesItsTime) {
  struct {
    float przylot;
    bool przylatuje;
  } const przypadki[] = {{4.0f, true}, {5.0f, true}, {5.5f, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przylot);
    zbuduj();
    czasTeraz() = 5.0f;
    czasNowegoSamolotu() = p.przylot;
    l->warunkiCzasowe();
    EXPECT_EQ(l->samolotyNaLiscie().size(), p.przylatuje ? 1u : 0u);
    if (p.przylatuje) {
      EXPECT_GT(czasNowegoSamolotu(), 5.0f);
    } else {
      EXPECT_EQ(czasNowegoSamolotu(), p.przylot);
    }
  }
}

TEST_F(LotniskoTest, ServiceEndsOnlyWhenTheClockPassesItsTime) {
  czasNowegoSamolotu() = DALEKO;
  czasTeraz() = 10.0f;
  Samolot* s = wObsludze(10.0f);
  l->warunkiCzasowe();
  EXPECT_EQ(s->getFaza(), Samolot::OBSLUGA_W_BRAMIE);
  l->warunkiCzasowe();
  EXPECT_EQ(s->getFaza(), Samolot::ZALADOWANY);
  EXPECT_FALSE(s->czyJestTrybCzasowy());
}

TEST_F(LotniskoTest, EqualServiceTimesEndInOneTick) {
  czasNowegoSamolotu() = 1000.0f;
  czasTeraz() = 10.0f;
  Samolot* a = wObsludze(8.0f);
  Samolot* b = wObsludze(8.0f);
  EXPECT_EQ(l->czasNajblizszyDowolny(), a);
  slad.str("");
  l->warunkiCzasowe();
  EXPECT_EQ(a->getFaza(), Samolot::ZALADOWANY);
  EXPECT_EQ(b->getFaza(), Samolot::ZALADOWANY);
  // Every search prints its own lines: the jump check, the reported search,
  // then two searches for each aircraft serviced.
  EXPECT_EQ(linie(), (std::vector<std::string>{
                         "CZAS_NAJBL 8",
                         "L(C): czas teraz 10",
                         "L(C): czasNowegoSamolotu 1000",
                         "CZAS_NAJBL 8",
                         "L(C): czasNajblizszy " + adres(a),
                         "CZAS_NAJBL 8",
                         "CZAS_NAJBL 8",
                         "CZAS_NAJBL 8",
                         "CZAS_NAJBL 8",
                     }));
}

TEST_F(LotniskoTest, TickWithoutAircraftOnlyMovesTheClock) {
  float przylot = czasNowegoSamolotu();
  l->symulacja();
  EXPECT_EQ(linie(), (std::vector<std::string>{
                         "L(C): czas teraz 0",
                         "L(C): czasNowegoSamolotu " + tekst(przylot),
                         "L(C): czasNajblizszy 0",
                     }));
  EXPECT_EQ(czasTeraz(), 1.0f);
}

TEST_F(LotniskoTest, FinalReportShowsEveryCounter) {
  dodaj(40);
  pasy().wyladujSamolotem(dodaj(50));
  zajeteBramy() = 3;
  zajeteMiejsca() = 1;
  katastrofy() = 2;
  minimalnePaliwo() = 0;
  maksCzekania() = 44;
  sumaCzekania() = 300;
  dodanoSamolotow() = 120;
  sumaWyladowanych() = 110;
  sumaStartow() = 101;
  sumaPilnych() = 9;
  l->statystykiKonca(101);
  EXPECT_EQ(linie(),
            (std::vector<std::string>{
                "L: lotnisko obsluguje 2 samolotow",
                "L: lotnisko posiada 2 pasow startowych",
                "L: lotnisko posiada 1 ZAJETYCH pasow startowych",
                "L: bramy zaladunkowe z. 3 na 25",
                "L: miejsca postojowe z. 1 na 5",
                "L: katastrof 2",
                "L: minimalna ilosc paliwa ktora wystapila 0",
                "L: maksymalny czas oczekiwania w powietrzu zanim wyladuje 44",
                "L: suma oczekujacych minut 300",
                "L: dodano samolotow 120",
                "L: sredni czas oczekiwania 2.5",
                "",
                "L: suma oczekujacych minut 300",
                "",
                "L: suma wyladowanych 110",
                "L: suma startow 101",
                "L: suma wyladowanych pilnie 9",
            }));
}

TEST_F(LotniskoTest, ReportWhenNoAircraftWasAdded) {
  l->statystykiKonca(0);
  auto raport = linie();
  ASSERT_EQ(raport.size(), 17u);
  EXPECT_EQ(raport[9], "L: dodano samolotow 0");
  EXPECT_EQ(raport[10], "L: sredni czas oczekiwania 0");
}

}  // namespace

}  // namespace lotnisko
