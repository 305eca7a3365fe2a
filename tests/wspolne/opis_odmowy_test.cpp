/*
 * Breaks a default set-up in one way at a time and checks that the refusal is worded correctly in
 * Polish and in English. A table pairs each break with the reason odmowaParametrow must give and
 * the exact English line, and one test walks the table, switching language between the two
 * comparisons. The language belongs to the whole process: it comes from environment variables and
 * is applied by ustawJezyk, so wJezyku has to run before a text is asked for, and the fixture puts
 * Polish back at the end.
 */
#include "wspolne/ustawienia/opis_odmowy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "wspolne/jezyk.h"

namespace lotnisko {
namespace {

using P = PowodOdmowy;

struct Przypadek {
  // Receives a default set-up and should leave just one thing wrong in it, since odmowaParametrow
  // reports a single reason.
  std::function<void(Parametry&)> zepsuj;
  P powod;
  // Compared whole, so the way a number is printed counts too: 16'000'001.0 must come out as
  // 16000001, with no exponent or decimals.
  const char* angielski;
};

// One bad set-up for each reason the core refuses, with its English text.
const std::vector<Przypadek>& przypadki() {
  // Rows lean on the defaults of the fields they leave alone. In the last one a lower fuel end of
  // 200 is within its own range of 0 to 1000000, and is refused only because the default upper end
  // is 120; changing that default changes the expected text.
  static const std::vector<Przypadek> p = {
      {[](Parametry& x) { x.liczbaPasow = 0; }, P::LICZBA_PASOW,
       "the number of runways must be at least 1, is 0"},
      {[](Parametry& x) { x.liczbaBram = -2; }, P::LICZBA_BRAM,
       "the number of gates must be at least 1, is -2"},
      {[](Parametry& x) { x.liczbaMiejsc = 0; }, P::LICZBA_MIEJSC,
       "the number of stands must be at least 1, is 0"},
      {[](Parametry& x) { x.startowDoKonca = 0; }, P::LICZBA_STARTOW,
       "the number of take-offs must be at least 1, is 0"},
      {[](Parametry& x) { x.samolotowNaGodzine = -1.5f; }, P::NA_GODZINE,
       "the number of aircraft an hour must be positive and finite, is -1.5"},
      {[](Parametry& x) { x.limitCzasu = 16'000'001.0; }, P::LIMIT_CZASU,
       "the time limit must be in (0, 16000000] minutes, is 16000001"},
      {[](Parametry& x) { x.skalaPrzylotow = 0.0; }, P::SKALA_PRZYLOTOW,
       "the arrival scale must be in (0, 1000000], is 0"},
      {[](Parametry& x) { x.poczatekDnia = 1440; }, P::POCZATEK_DNIA,
       "the start of the day must be in [00:00, 23:59], is minute 1440"},
      {[](Parametry& x) { x.koniecDnia = -1; }, P::KONIEC_DNIA,
       "the end of the day must be in [0, 16000000] minutes, is -1"},
      {[](Parametry& x) {
         x.przyloty = {{-5, 1.0}};
       },
       P::OKRES_MINUTA,
       "the arrival period from minute -5: the minute must be at least 0"},
      {[](Parametry& x) {
         // Equal minutes count as out of order: a period must start strictly after the one before
         // it, so 60 followed by 60 is refused.
         x.przyloty = {{60, 1.0}, {60, 2.0}};
       },
       P::OKRES_KOLEJNOSC,
       "the arrival period from minute 60: the periods must come in order, "
       "each after the one before"},
      {[](Parametry& x) {
         x.przyloty = {{0, 2e6}};
       },
       P::OKRES_NA_GODZINE,
       "the arrival period from minute 0: the arrivals an hour must be in "
       "[0, 1000000], are 2000000"},
      {[](Parametry& x) {
         x.zamkniecia = {{100, 100, 1, 0}};
       },
       P::ZAMKNIECIE_CZAS,
       "the closure from minute 100: it must end after it starts, within [0, "
       "16000000] minutes"},
      {[](Parametry& x) {
         x.zamkniecia = {{10, 20, -1, 0}};
       },
       P::ZAMKNIECIE_ZAKRES,
       "the closure from minute 10: it closes from 0 to 1000000 runways and "
       "gates"},
      {[](Parametry& x) {
         // Zero is within the range of 0 to 1000000 for runways and gates alike, so this row
         // passes the rule that stops the -1 above and reaches the separate rule against a closure
         // that closes nothing.
         x.zamkniecia = {{10, 20, 0, 0}};
       },
       P::ZAMKNIECIE_PUSTE,
       "the closure from minute 10: it closes at least one runway or gate"},
      {[](Parametry& x) { x.opoznienieSrednia = NAN; }, P::OPOZNIENIE_SREDNIA,
       "the mean delay must be in [-1000000, 1000000] minutes, is nan"},
      {[](Parametry& x) { x.opoznienieOdchylenie = -0.25; },
       P::OPOZNIENIE_ODCHYLENIE,
       "the standard deviation of the delay must be in [0, 1000000] minutes, "
       "is -0.25"},
      {[](Parametry& x) {
         x.rozklad = {{-3, 50, ""}};
       },
       P::LOT_CZAS,
       "the flight at minute -3: its time must be in [0, 16000000] minutes"},
      {[](Parametry& x) {
         // Minute 7 is a valid time, so only the fuel is at fault: 2000000 against a limit of
         // 1000000.
         x.rozklad = {{7, 2'000'000, ""}};
       },
       P::LOT_PALIWO,
       "the flight at minute 7: its fuel must be in [0, 1000000] minutes"},
      {[](Parametry& x) { x.paliwoOd = -1; }, P::PALIWO_OD,
       "the lower end of the fuel on arrival must be in [0, 1000000] minutes, "
       "is -1"},
      {[](Parametry& x) { x.paliwoDo = 1'000'001; }, P::PALIWO_DO,
       "the upper end of the fuel on arrival must be in [0, 1000000] minutes, "
       "is 1000001"},
      {[](Parametry& x) { x.progPilny = -1; }, P::PROG_PILNY,
       "the urgent landing threshold must be in [0, 1000000] minutes, is -1"},
      {[](Parametry& x) { x.rozbiegSrednia = -7.5; }, P::ROZBIEG_SREDNIA,
       "the mean roll must be in [0, 1000000] minutes, is -7.5"},
      {[](Parametry& x) { x.rozbiegOdchylenie = INFINITY; },
       P::ROZBIEG_ODCHYLENIE,
       "the standard deviation of the roll must be in [0, 1000000] minutes, "
       "is inf"},
      {[](Parametry& x) { x.rozbiegMin = 0; }, P::ROZBIEG_MIN,
       "the shortest roll must be in [1, 1000000] minutes, is 0"},
      {[](Parametry& x) { x.obslugaSrednia = -1.0; }, P::OBSLUGA_SREDNIA,
       "the mean portion of a service must be in [0, 1000000] minutes, is -1"},
      {[](Parametry& x) { x.obslugaOdchylenie = -2.0; }, P::OBSLUGA_ODCHYLENIE,
       "the standard deviation of a portion of a service must be in [0, "
       "1000000] minutes, is -2"},
      {[](Parametry& x) { x.obslugaMin = 0; }, P::OBSLUGA_MIN,
       "the shortest portion of a service must be in [1, 1000000] minutes, is "
       "0"},
      {[](Parametry& x) { x.obslugaStala = -0.5; }, P::OBSLUGA_STALA,
       "the fixed part of a service must be in [0, 1000000] minutes, is -0.5"},
      {[](Parametry& x) { x.kolowanie = 0; }, P::KOLOWANIE,
       "the taxi time must be in [1, 1000000] minutes, is 0"},
      {[](Parametry& x) { x.paliwoOd = 200; }, P::ZAKRES_PALIWA,
       "the fuel range is empty: its lower end (200) must be below its upper "
       "end (120)"},
  };
  return p;
}

class OpisOdmowyTest : public testing::Test {
 protected:
  // The other tests read Polish: give it back as the tests' main set it.
  void TearDown() override { wJezyku("pl", "C.UTF-8"); }

  static void wJezyku(const char* language, const char* lcAll) {
    // Without this a LANGUAGE of "pl" from an earlier call would still be set when English is
    // asked for with an empty language.
    for (const char* n : {"LANGUAGE", "LC_MESSAGES", "LANG"}) unsetenv(n);
    if (*language != '\0') setenv("LANGUAGE", language, 1);
    setenv("LC_ALL", lcAll, 1);
    // Comes last because its argument is the same for both languages: the choice reaches it only
    // through the variables set above.
    ustawJezyk(KATALOG_JEZYKOW_BUDOWY);
  }
};

// In Polish the programs print exactly the core's own words; in English
// the same refusal and values, and no Polish left in the line.
TEST_F(OpisOdmowyTest, EveryRefusalInTheCoresPolishAndInEnglish) {
  std::set<P> powody;
  for (const Przypadek& c : przypadki()) {
    Parametry p;
    c.zepsuj(p);
    Odmowa o = odmowaParametrow(p);
    SCOPED_TRACE(c.angielski);
    EXPECT_EQ(o.powod, c.powod);
    // Stores the reason actually given, not the expected one, so the count after the loop measures
    // what the core really returned.
    powody.insert(o.powod);
    wJezyku("pl", "C.UTF-8");
    EXPECT_EQ(opisOdmowyParametrow(p), bladParametrow(p));
    wJezyku("", "C");
    EXPECT_EQ(opisOdmowyParametrow(p), c.angielski);
  }
  // A set drops repeats, so two rows giving the same reason count once and cannot hide a reason
  // that no row reaches. A new reason therefore needs a row of its own in the table.
  EXPECT_EQ(powody.size(), POWODOW_ODMOWY - 1);  // each but BRAK
  Parametry dobre;
  EXPECT_FALSE(odmowaParametrow(dobre));
  EXPECT_EQ(opisOdmowyParametrow(dobre), "");
}

}  // namespace
}  // namespace lotnisko
