#include <gtest/gtest.h>
#include <lotnisko/parametry.h>

#include <limits>
#include <string>

namespace lotnisko {

namespace {

TEST(ParametryTest, DefaultsAreTheSimulatedAirportAndValid) {
  Parametry p;
  EXPECT_EQ(p.liczbaPasow, 2);
  EXPECT_EQ(p.liczbaBram, 25);
  EXPECT_EQ(p.liczbaMiejsc, 5);
  EXPECT_EQ(p.samolotowNaGodzine, 8.4f);
  EXPECT_EQ(p.startowDoKonca, 100);
  EXPECT_EQ(p.limitCzasu, 1'000'000.0);
  EXPECT_EQ(p.paliwoOd, 15);
  EXPECT_EQ(p.paliwoDo, 120);
  EXPECT_EQ(p.progPilny, 14);
  EXPECT_EQ(p.rozbiegSrednia, 7.0);
  EXPECT_EQ(p.rozbiegOdchylenie, 1.0);
  EXPECT_EQ(p.rozbiegMin, 4);
  EXPECT_EQ(p.obslugaSrednia, 10.0);
  EXPECT_EQ(p.obslugaOdchylenie, 2.0);
  EXPECT_EQ(p.obslugaMin, 5);
  EXPECT_EQ(p.obslugaStala, 5.0);
  EXPECT_EQ(p.kolowanie, 5);
  EXPECT_EQ(bladParametrow(p), "");
}

constexpr double NIE_LICZBA = std::numeric_limits<double>::quiet_NaN();
constexpr double NIESKONCZONOSC = std::numeric_limits<double>::infinity();

struct Przypadek {
  const char* opis;
  void (*zmien)(Parametry&);
  const char* slowo;  // the message must name the field
};

const Przypadek BLEDNE[] = {
    {"pasy 0", [](Parametry& p) { p.liczbaPasow = 0; }, "pasow"},
    {"pasy -3", [](Parametry& p) { p.liczbaPasow = -3; }, "pasow"},
    {"bramy 0", [](Parametry& p) { p.liczbaBram = 0; }, "bram"},
    {"miejsca -1", [](Parametry& p) { p.liczbaMiejsc = -1; }, "miejsc"},
    {"starty 0", [](Parametry& p) { p.startowDoKonca = 0; }, "startow"},
    {"tempo 0", [](Parametry& p) { p.samolotowNaGodzine = 0.0f; },
     "na godzine"},
    {"tempo ujemne", [](Parametry& p) { p.samolotowNaGodzine = -8.4f; },
     "na godzine"},
    {"tempo NaN",
     [](Parametry& p) {
       p.samolotowNaGodzine = std::numeric_limits<float>::quiet_NaN();
     },
     "na godzine"},
    {"tempo nieskonczone",
     [](Parametry& p) {
       p.samolotowNaGodzine = std::numeric_limits<float>::infinity();
     },
     "na godzine"},
    {"tempo podnormalne",
     [](Parametry& p) {
       p.samolotowNaGodzine = std::numeric_limits<float>::denorm_min();
     },
     "na godzine"},
    {"limit 0", [](Parametry& p) { p.limitCzasu = 0.0; }, "limit czasu"},
    {"limit ujemny", [](Parametry& p) { p.limitCzasu = -5.0; }, "limit czasu"},
    {"limit NaN",
     [](Parametry& p) {
       p.limitCzasu = std::numeric_limits<double>::quiet_NaN();
     },
     "limit czasu"},
    {"limit nieskonczony",
     [](Parametry& p) {
       p.limitCzasu = std::numeric_limits<double>::infinity();
     },
     "limit czasu"},
    {"limit ponad 16 mln", [](Parametry& p) { p.limitCzasu = 16'000'001.0; },
     "limit czasu"},
    {"skala 0", [](Parametry& p) { p.skalaPrzylotow = 0.0; },
     "skala przylotow"},
    {"skala NaN", [](Parametry& p) { p.skalaPrzylotow = NIE_LICZBA; },
     "skala przylotow"},
    {"okres przed minuta 0",
     [](Parametry& p) {
       p.przyloty = {{-1, 5.0}};
     },
     "od minuty -1"},
    {"okresy nie po kolei",
     [](Parametry& p) {
       p.przyloty = {{120, 5.0}, {60, 5.0}};
     },
     "od minuty 60: okresy musza isc po kolei"},
    {"dwa okresy od tej samej minuty",
     [](Parametry& p) {
       p.przyloty = {{60, 5.0}, {60, 7.0}};
     },
     "po kolei"},
    {"okres o ujemnym tempie",
     [](Parametry& p) {
       p.przyloty = {{60, -1.0}};
     },
     "musza byc w [0"},
    {"okres o tempie NaN",
     [](Parametry& p) {
       p.przyloty = {{60, NIE_LICZBA}};
     },
     "sa nan"},
    {"zamkniecie konczy sie przed poczatkiem",
     [](Parametry& p) {
       p.zamkniecia = {{100, 100, 1}};
     },
     "zamkniecie od minuty 100: musi konczyc"},
    {"zamkniecie zera pasow",
     [](Parametry& p) {
       p.zamkniecia = {{100, 200, 0}};
     },
     "co najmniej jeden pas albo brame"},
    {"zamkniecie ujemnej liczby bram",
     [](Parametry& p) {
       p.zamkniecia = {{100, 200, 1, -1}};
     },
     "od 0 do 1000000 pasow i bram"},
    {"lot przed minuta 0",
     [](Parametry& p) {
       p.rozklad = {{-5, -1, "LO1"}};
     },
     "lot o minucie -5: czas"},
    {"lot z ujemnym paliwem",
     [](Parametry& p) {
       p.rozklad = {{5, -2, "LO1"}};
     },
     "lot o minucie 5: paliwo"},
    {"srednia opoznienia NaN",
     [](Parametry& p) { p.opoznienieSrednia = NIE_LICZBA; },
     "srednia opoznienia"},
    {"odchylenie opoznienia ujemne",
     [](Parametry& p) { p.opoznienieOdchylenie = -1.0; },
     "odchylenie opoznienia"},
    {"paliwo od ujemne", [](Parametry& p) { p.paliwoOd = -1; }, "paliwo od"},
    {"paliwo do ponad milion", [](Parametry& p) { p.paliwoDo = 1'000'001; },
     "paliwo do"},
    {"pusty zakres paliwa", [](Parametry& p) { p.paliwoOd = p.paliwoDo = 50; },
     "zakres paliwa jest pusty"},
    {"odwrocony zakres paliwa",
     [](Parametry& p) {
       p.paliwoOd = 200;
       p.paliwoDo = 100;
     },
     "paliwo od (200) musi byc mniejsze niz paliwo do (100)"},
    {"prog ujemny", [](Parametry& p) { p.progPilny = -1; }, "prog pilnego"},
    {"srednia rozbiegu ujemna", [](Parametry& p) { p.rozbiegSrednia = -1.0; },
     "srednia rozbiegu"},
    {"srednia rozbiegu NaN",
     [](Parametry& p) { p.rozbiegSrednia = NIE_LICZBA; }, "srednia rozbiegu"},
    {"odchylenie rozbiegu ujemne",
     [](Parametry& p) { p.rozbiegOdchylenie = -0.5; }, "odchylenie rozbiegu"},
    {"odchylenie rozbiegu nieskonczone",
     [](Parametry& p) { p.rozbiegOdchylenie = NIESKONCZONOSC; },
     "odchylenie rozbiegu"},
    {"rozbieg min 0", [](Parametry& p) { p.rozbiegMin = 0; },
     "minimalny rozbieg"},
    {"srednia obslugi ponad milion",
     [](Parametry& p) { p.obslugaSrednia = 1e7; }, "srednia porcji obslugi"},
    {"odchylenie obslugi ujemne",
     [](Parametry& p) { p.obslugaOdchylenie = -2.0; },
     "odchylenie porcji obslugi"},
    {"obsluga min 0", [](Parametry& p) { p.obslugaMin = 0; },
     "minimalna porcja obslugi"},
    {"stala obslugi ujemna", [](Parametry& p) { p.obslugaStala = -5.0; },
     "stala czesc obslugi"},
    {"stala obslugi NaN", [](Parametry& p) { p.obslugaStala = NIE_LICZBA; },
     "stala czesc obslugi"},
    {"kolowanie 0", [](Parametry& p) { p.kolowanie = 0; }, "czas kolowania"},
};

TEST(ParametryTest, InvalidSetUpsAreRefusedNamingTheField) {
  for (const Przypadek& c : BLEDNE) {
    Parametry p;
    c.zmien(p);
    std::string blad = bladParametrow(p);
    EXPECT_FALSE(blad.empty()) << c.opis;
    EXPECT_NE(blad.find(c.slowo), std::string::npos) << c.opis << ": " << blad;
  }
}

const Przypadek GRANICZNE[] = {
    {"po jednym",
     [](Parametry& p) {
       p.liczbaPasow = p.liczbaBram = p.liczbaMiejsc = p.startowDoKonca = 1;
     },
     ""},
    {"rzadkie przyloty", [](Parametry& p) { p.samolotowNaGodzine = 0.01f; },
     ""},
    {"limit 16 mln", [](Parametry& p) { p.limitCzasu = 16'000'000.0; }, ""},
    {"jedna minuta paliwa",
     [](Parametry& p) {
       p.paliwoOd = 0;
       p.paliwoDo = 1;
     },
     ""},
    {"milion minut paliwa", [](Parametry& p) { p.paliwoDo = 1'000'000; }, ""},
    {"bez pilnych ladowan", [](Parametry& p) { p.progPilny = 0; }, ""},
    {"czasy stale",
     [](Parametry& p) {
       p.rozbiegOdchylenie = p.obslugaOdchylenie = p.obslugaStala = 0.0;
       p.rozbiegSrednia = p.obslugaSrednia = 0.0;
       p.rozbiegMin = p.obslugaMin = p.kolowanie = 1;
     },
     ""},
};

// A value taken alone may be fine while the set-up is not: the fuel range
// needs both its ends.
TEST(ParametryTest, EachValueAloneIsCheckedApartFromTheFuelRange) {
  Parametry p;
  p.paliwoOd = 500;
  EXPECT_EQ(bladWartosci(p), "");
  EXPECT_NE(bladParametrow(p), "");
  p.paliwoDo = 600;
  EXPECT_EQ(bladParametrow(p), "");
  p.kolowanie = 0;
  EXPECT_NE(bladWartosci(p), "");
}

TEST(ParametryTest, SetUpsAtTheEdgeAreAccepted) {
  for (const Przypadek& c : GRANICZNE) {
    Parametry p;
    c.zmien(p);
    EXPECT_EQ(bladParametrow(p), "") << c.opis;
  }
}

// A refusal quotes the value exactly, whole numbers in digits alone.
TEST(ParametryTest, RefusalsQuoteTheValueExactly) {
  struct Odmowa {
    void (*ustaw)(Parametry&);
    const char* koniec;
  };
  const Odmowa przypadki[] = {
      {[](Parametry& p) { p.paliwoDo = 1000001; }, "jest 1000001"},
      {[](Parametry& p) { p.limitCzasu = 16000001.0; }, "jest 16000001"},
      {[](Parametry& p) { p.limitCzasu = 16000000.5; }, "jest 16000000.5"},
      {[](Parametry& p) { p.limitCzasu = -0.25; }, "jest -0.25"},
  };
  for (const Odmowa& c : przypadki) {
    Parametry p;
    c.ustaw(p);
    std::string blad = bladParametrow(p);
    EXPECT_TRUE(blad.ends_with(c.koniec)) << blad;
  }
}

}  // namespace

}  // namespace lotnisko
