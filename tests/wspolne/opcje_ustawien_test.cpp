#include "wspolne/ustawienia/opcje_ustawien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

// The set-up a command line gives, or the message it is refused with.
struct Odczyt {
  Parametry parametry;
  // Empty when the command line was accepted.
  std::string blad;
  // Not in the order typed: the tests below give --kolowanie first and find it last.
  std::vector<std::string> podane;
  bool pokaz = false;
};

Odczyt odczytaj(std::vector<std::string> argumenty) {
  argumenty.insert(argumenty.begin(), "program");
  std::vector<const char*> argv;
  for (const std::string& a : argumenty) argv.push_back(a.c_str());
  CLI::App app("test", "program");
  OpcjeUstawien opcje;
  opcje.dodajDo(app);
  Odczyt o;
  try {
    std::ostringstream pomoc;
    czytajWiersz(app, static_cast<int>(argv.size()), argv.data(), pomoc);
    o.parametry = opcje.czytaj(app);
    o.podane = opcje.podane(app);
    o.pokaz = opcje.pokazScenariusz();
    opcje.sprawdz(o.parametry);
  } catch (const BladWejscia& b) {
    o.blad = b.what();
  }
  return o;
}

TEST(OpcjeUstawienTest, NoOptionsGiveTheDefaults) {
  Odczyt o = odczytaj({});
  EXPECT_EQ(o.blad, "");
  EXPECT_TRUE(o.parametry == Parametry{});
  EXPECT_TRUE(o.podane.empty());
}

// Every value of the set-up is an option of its own, under its Polish and
// its English name: one more than its default lands in that value and
// nowhere else, and is reported under the Polish name.
TEST(OpcjeUstawienTest, EveryValueIsAnOptionOfItsName) {
  for (const Ustawienie& u : ustawienia()) {
    double x = u.odczytaj(Parametry{}) + 1.0;
    for (const std::string& opcja : {opcjaUstawienia(u), opcjaAngielska(u)}) {
      Odczyt o = odczytaj({opcja, tekstLiczby(x)});
      ASSERT_EQ(o.blad, "") << opcja;
      EXPECT_EQ(u.odczytaj(o.parametry), x) << opcja;
      Parametry oczekiwane;
      u.ustaw(oczekiwane, x);
      EXPECT_TRUE(o.parametry == oczekiwane) << opcja;
      EXPECT_EQ(o.podane, std::vector<std::string>{opcjaUstawienia(u)});
    }
  }
}

TEST(OpcjeUstawienTest, BadValuesAreRefusedNamingTheOptionAndTheValue) {
  struct Przypadek {
    std::vector<std::string> argumenty;
    const char* komunikat;
  } const przypadki[] = {
      {{"--pasy", "0"}, "opcja --pasy: zla wartosc '0': liczba pasow"},
      {{"--pasy", "dwa"},
       "opcja --pasy: zla wartosc 'dwa': to nie jest liczba"},
      {{"--na-godzine", "nan"}, "opcja --na-godzine: zla wartosc 'nan'"},
      {{"--paliwo-od", "-1"}, "opcja --paliwo-od: zla wartosc '-1': paliwo od"},
      {{"--paliwo-do", "12.5"}, "opcja --paliwo-do: zla wartosc '12.5'"},
      {{"--prog-pilny", "-3"}, "opcja --prog-pilny: zla wartosc '-3'"},
      {{"--rozbieg-srednia", "2e6"}, "opcja --rozbieg-srednia: zla wartosc"},
      {{"--rozbieg-odchylenie", "-1"}, "odchylenie rozbiegu"},
      {{"--rozbieg-min", "0"}, "opcja --rozbieg-min: zla wartosc '0'"},
      {{"--obsluga-srednia", "-10"}, "srednia porcji obslugi"},
      {{"--obsluga-odchylenie", "inf"}, "opcja --obsluga-odchylenie"},
      {{"--obsluga-min", "0"}, "minimalna porcja obslugi"},
      {{"--obsluga-stala", "-5"}, "stala czesc obslugi"},
      {{"--kolowanie", "0"}, "opcja --kolowanie: zla wartosc '0': czas kol"},
      {{"--kolowanie"}, "opcja --kolowanie: brak wartosci"},
      // The English names are refused as the Polish ones are.
      {{"--runways", "0"}, "opcja --pasy: zla wartosc '0': liczba pasow"},
      {{"--per-hour", "8,4"},
       "opcja --na-godzine: zla wartosc '8,4': to nie jest liczba (ulamek "
       "dziesietny pisz z kropka: 8.4)"},
      {{"--taxi"}, "opcja --kolowanie: brak wartosci"},
      {{"--start", "5"}, "opcja --poczatek: zla wartosc '5': poczatek dnia"},
      {{"--closure", "10-20"}, "opcja --zamkniecie: zla wartosc '10-20'"},
      {{"--scenario", "/nie/ma/s.toml"},
       "opcja --scenariusz: nie mozna odczytac scenariusza '/nie/ma/s.toml'"},
      {{"--fuel-from", "200"}, "zle ustawienia: zakres paliwa jest pusty"},
      // One value under both its names, whichever comes first.
      {{"--pasy", "2", "--runways", "3"},
       "opcje --pasy i --runways to jedna wartosc pod dwiema nazwami; podaj "
       "ja raz"},
      {{"--arrivals=06:00=3", "--przyloty", "06:00=4"},
       "opcje --arrivals i --przyloty to jedna wartosc pod dwiema nazwami"},
      {{"--show-scenario", "--pokaz-scenariusz"},
       "opcje --show-scenario i --pokaz-scenariusz to jedna wartosc"},
      {{"--pasy", "2", "--pasy", "3", "--runways", "4"},
       "opcje --pasy i --runways to jedna wartosc"},
      // Each end alone is fine; together they are an empty range.
      {{"--paliwo-od", "200"},
       "zle ustawienia: zakres paliwa jest pusty: paliwo od (200) musi byc "
       "mniejsze niz paliwo do (120)"},
      {{"--paliwo-od", "50", "--paliwo-do", "50"}, "zakres paliwa jest pusty"},
  };
  for (const Przypadek& p : przypadki) {
    Odczyt o = odczytaj(p.argumenty);
    EXPECT_NE(o.blad.find(p.komunikat), std::string::npos)
        << p.argumenty[0] << ": " << o.blad;
  }
}

// A value given twice is a mistake either way: neither wins.
// The day's options read as the file does: clock times on the start of
// the day, whatever their order on the line; a bad one names its option.
TEST(OpcjeUstawienTest, TheDayIsGivenOnTheCommandLine) {
  Odczyt o = odczytaj({"--przyloty", "06:00=16,08:00=5", "--koniec", "23:00",
                       "--poczatek", "05:00", "--skala-przylotow", "1.2",
                       "--zamkniecie", "14:00-15:30=1,100-160=2"});
  ASSERT_EQ(o.blad, "");
  EXPECT_EQ(o.parametry.poczatekDnia, 300);
  EXPECT_EQ(o.parametry.koniecDnia, 1080);
  EXPECT_EQ(o.parametry.startowDoKonca, BEZ_LIMITU_STARTOW);
  EXPECT_EQ(o.parametry.skalaPrzylotow, 1.2);
  EXPECT_EQ(o.parametry.przyloty,
            (std::vector<OkresPrzylotow>{{60, 16.0}, {180, 5.0}}));
  EXPECT_EQ(
      odczytaj({"--koniec", "600", "--startow", "40"}).parametry.startowDoKonca,
      40);
  for (auto [opcja, wartosc] :
       {std::pair{"--przyloty", "06:00=16,05:00=5"},
        std::pair{"--przyloty", "06:00"}, std::pair{"--poczatek", "5"},
        std::pair{"--koniec", "0"}, std::pair{"--skala-przylotow", "0"},
        std::pair{"--zamkniecie", "10-5=1"},
        std::pair{"--zamkniecie", "10-20"}}) {
    std::string blad = odczytaj({opcja, wartosc}).blad;
    EXPECT_EQ(blad.rfind(std::string("opcja ") + opcja, 0), 0u)
        << opcja << " " << wartosc << ": " << blad;
  }
}

// A value given twice is a mistake either way: neither wins.
TEST(OpcjeUstawienTest, RepeatsAreRefusedAndEndsMayMoveTogether) {
  Odczyt powtorzone = odczytaj({"--kolowanie", "3", "--kolowanie", "9"});
  EXPECT_EQ(powtorzone.blad,
            "opcja --kolowanie podana 2 razy ('3', '9'); podaj ja raz");
  // A lower end of 200 is refused on its own, as the default upper end is 120. It passes here
  // because the two ends are judged against each other only once both are known.
  Odczyt o = odczytaj(
      {"--kolowanie", "9", "--paliwo-od", "200", "--paliwo-do", "300"});
  ASSERT_EQ(o.blad, "");
  EXPECT_EQ(o.parametry.kolowanie, 9);
  EXPECT_EQ(o.parametry.paliwoOd, 200);
  EXPECT_EQ(o.parametry.paliwoDo, 300);
  EXPECT_EQ(o.podane, (std::vector<std::string>{"--paliwo-od", "--paliwo-do",
                                                "--kolowanie"}));
}

// A scenario file is the base; each option given on the command line
// overrides its value, wherever the option stands.
TEST(OpcjeUstawienTest, OptionsOverrideTheScenarioFile) {
  KatalogTestu katalog("opcje_ustawien_test");
  std::string plik = (katalog / "s.toml").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // read.
  std::ofstream(plik) << "pasy = 3\nbramy = 7\nkolowanie = 2\n";
  std::ofstream(katalog / "zly.toml") << "pasy = 3\nbramy = 0\n";
  struct Przypadek {
    std::vector<std::string> argumenty;
    // Values expected in the end. The row without a file shows the defaults, 2 runways and 5
    // minutes of taxiing, beside the one option given.
    int pasy, bramy, kolowanie;
  } const przypadki[] = {
      {{"--scenariusz", plik}, 3, 7, 2},
      {{"--scenariusz", plik, "--pasy", "4"}, 4, 7, 2},
      {{"--kolowanie", "9", "--scenariusz", plik}, 3, 7, 9},
      {{"--bramy", "30"}, 2, 30, 5},
  };
  for (const Przypadek& p : przypadki) {
    Odczyt o = odczytaj(p.argumenty);
    ASSERT_EQ(o.blad, "") << p.argumenty[0];
    EXPECT_EQ(o.parametry.liczbaPasow, p.pasy) << p.argumenty[0];
    EXPECT_EQ(o.parametry.liczbaBram, p.bramy) << p.argumenty[0];
    EXPECT_EQ(o.parametry.kolowanie, p.kolowanie) << p.argumenty[0];
    EXPECT_FALSE(o.pokaz);
  }
  // A bad value in the file is refused even when an option overrides it.
  Odczyt zly = odczytaj(
      {"--scenariusz", (katalog / "zly.toml").string(), "--bramy", "5"});
  // A search from the back limited to position 0 asks whether the message begins with this text.
  // The 2 after the path is the line of the bad value in the file.
  EXPECT_EQ(zly.blad.rfind("opcja --scenariusz: " + katalog.sciezka().string() +
                               "/zly.toml:2: bramy: liczba bram",
                           0),
            0u)
      << zly.blad;
  Odczyt pokaz = odczytaj({"--pokaz-scenariusz", "--scenariusz", plik});
  EXPECT_TRUE(pokaz.pokaz);
  EXPECT_EQ(pokaz.podane,
            (std::vector<std::string>{"--scenariusz", "--pokaz-scenariusz"}));
  std::filesystem::remove_all(katalog);
}

// An empty fuel range is refused; when an end of it comes from the file,
// the message names the file and that end's line, as other faults of the
// file do. An end the command line overrides is not the file's fault.
TEST(OpcjeUstawienTest, AFuelRangeFromTheFileNamesTheFileAndLine) {
  KatalogTestu katalog("opcje_ustawien_test");
  std::string od = (katalog / "od.toml").string();
  std::string oba = (katalog / "oba.toml").string();
  std::ofstream(od) << "pasy = 2\npaliwo-od = 200\n";
  std::ofstream(oba) << "paliwo-do = 50\nbramy = 3\npaliwo-od = 60\n";
  const std::string pusty = "zakres paliwa jest pusty: paliwo od (";
  struct Przypadek {
    std::vector<std::string> argumenty;
    std::string blad;  // "": taken
  } const przypadki[] = {
      {{"--scenariusz", od},
       "opcja --scenariusz: " + od + ":2: " + pusty + "200)"},
      {{"--scenariusz", oba},
       "opcja --scenariusz: " + oba + ":3: " + pusty + "60)"},
      {{"--scenariusz", oba, "--paliwo-od", "55"},
       "opcja --scenariusz: " + oba + ":1: " + pusty + "55)"},
      {{"--scenariusz", od, "--paliwo-do", "10"},
       "opcja --scenariusz: " + od + ":2: " + pusty + "200)"},
      {{"--scenariusz", oba, "--paliwo-od", "70", "--paliwo-do", "60"},
       "zle ustawienia: " + pusty + "70)"},
      {{"--scenariusz", od, "--paliwo-do", "300"}, ""},
      {{"--scenariusz", oba, "--paliwo-od", "10"}, ""},
  };
  for (const Przypadek& p : przypadki) {
    Odczyt o = odczytaj(p.argumenty);
    EXPECT_EQ(o.blad.substr(0, p.blad.size()), p.blad)
        << p.argumenty.size() << ": " << o.blad;
    EXPECT_EQ(o.blad.empty(), p.blad.empty()) << o.blad;
  }
}

}  // namespace

}  // namespace lotnisko

namespace lotnisko {

// A period busier than one arrival a minute, or a scale that makes one, is
// capped as the base rate is, and the warning says so.
TEST(OpcjeUstawienTest, ABusyPeriodWarnsAsABusyRateDoes) {
  Parametry p;
  EXPECT_EQ(ostrzezenieUstawien(p), "");
  p.przyloty = {{60, 70.0}};
  EXPECT_NE(ostrzezenieUstawien(p).find("przyloty na godzine 70"),
            std::string::npos);
  p.przyloty = {{60, 40.0}};
  EXPECT_EQ(ostrzezenieUstawien(p), "");
  p.skalaPrzylotow = 2.0;
  EXPECT_NE(ostrzezenieUstawien(p).find("80"), std::string::npos);
}

}  // namespace lotnisko
