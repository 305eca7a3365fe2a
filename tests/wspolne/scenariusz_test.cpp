#include "wspolne/ustawienia/scenariusz.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "katalog_testu.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

namespace fs = std::filesystem;

// The message czytajScenariusz refuses the text with, or "".
std::string odmowa(const std::string& tekst, Parametry& p) {
  try {
    // The name given here opens the messages, which is why the expected texts begin with s.toml
    // and a line number.
    czytajScenariusz(tekst, "s.toml", p);
  } catch (const BladWejscia& b) {
    // The message is copied into the returned string before the exception object is gone.
    return b.what();
  }
  return {};
}

// `p`, printed and read back, is `p`, and prints as the same text.
void sprawdzOdczytZPowrotem(const Parametry& p, const std::string& opis) {
  ASSERT_EQ(bladParametrow(p), "") << opis;
  std::string tekst = tekstScenariusza(p);
  Parametry z;
  z.liczbaPasow = 9;  // every value comes from the text
  EXPECT_EQ(odmowa(tekst, z), "") << opis << "\n" << tekst;
  EXPECT_TRUE(z == p) << opis << "\n" << tekst;
  EXPECT_EQ(tekstScenariusza(z), tekst) << opis;
}

// Values whose shortest text is not the obvious one: floats that are not
// what they look like, tiny and huge doubles, every rule moved.
TEST(ScenariuszTest, ThePrintedSetUpReadsBackToTheSameSetUp) {
  struct Przypadek {
    const char* opis;
    void (*zmien)(Parametry&);
  } const przypadki[] = {
      {"domyslne", [](Parametry&) {}},
      {"tempa float",
       [](Parametry& p) {
         p.samolotowNaGodzine = 8.41f;
         p.limitCzasu = 1e-5;
       }},
      {"tempo 1/3",
       [](Parametry& p) {
         p.samolotowNaGodzine = 1.0f / 3.0f;
         p.limitCzasu = 16'000'000.0;
       }},
      {"tempo 0.1, limit z ulamkiem",
       [](Parametry& p) {
         p.samolotowNaGodzine = 0.1f;
         p.limitCzasu = 12345.678;
       }},
      {"reguly",
       [](Parametry& p) {
         p.liczbaPasow = 3;
         p.liczbaBram = 7;
         p.liczbaMiejsc = 1;
         p.startowDoKonca = 12;
         p.paliwoOd = 0;
         p.paliwoDo = 1'000'000;
         p.progPilny = 0;
         p.rozbiegSrednia = 7.3;
         p.rozbiegOdchylenie = 1e-7;
         p.rozbiegMin = 1;
         p.obslugaSrednia = 1.0 / 3.0;
         p.obslugaOdchylenie = 0.0;
         p.obslugaMin = 999'999;
         p.obslugaStala = 0.1 + 0.2;
         p.kolowanie = 1;
       }},
      {"dzien od 05:00 z okresami",
       [](Parametry& p) {
         p.poczatekDnia = 5 * 60;
         p.koniecDnia = 1080;
         p.startowDoKonca = 2'147'483'647;
         p.skalaPrzylotow = 1.1;
         p.wszystkiePrzyloty = true;
         p.przyloty = {{60, 16.0}, {180, 1.0 / 3.0}, {720, 0.0}, {1200, 7.5}};
       }},
      {"okresy po polnocy",
       [](Parametry& p) {
         p.poczatekDnia = 22 * 60 + 30;
         p.przyloty = {{0, 2.0}, {95, 4.0}, {3000, 6.0}};
         p.zamkniecia = {{10, 100, 1}, {50, 2000, 3}};
       }},
      {"bramy zamkniete, opoznienia",
       [](Parametry& p) {
         p.zamkniecia = {{10, 100, 0, 4}, {50, 2000, 3, 1}};
         p.opoznienieSrednia = -2.5;
         p.opoznienieOdchylenie = 1.0 / 3.0;
       }},
  };
  for (const Przypadek& c : przypadki) {
    Parametry p;
    c.zmien(p);
    sprawdzOdczytZPowrotem(p, c.opis);
  }
}

// The edges of a float rate: the largest float, whose shortest text is
// above it, the smallest normal one (smaller ones are refused), and one
// whose text read as a double rounds to its neighbour.
TEST(ScenariuszTest, EdgeRatesReadBackToTheSameSetUp) {
  constexpr float NAJWIEKSZY = std::numeric_limits<float>::max();
  constexpr float NAJMNIEJSZY = std::numeric_limits<float>::min();
  const float tempa[] = {NAJWIEKSZY, std::nextafter(NAJWIEKSZY, 0.0f),
                         NAJMNIEJSZY, std::nextafter(NAJMNIEJSZY, 1.0f),
                         0x1.5c87fap-84f};
  for (float tempo : tempa) {
    Parametry p;
    p.samolotowNaGodzine = tempo;
    p.limitCzasu = std::nextafter(16'000'000.0, 0.0);
    sprawdzOdczytZPowrotem(p, tekstLiczby(tempo));
  }
}

// English for one test, as under LANG=C; Polish again at its end, as the
// tests' main chose it.
class PoAngielsku {
 public:
  PoAngielsku() { ustaw(nullptr, "C"); }
  ~PoAngielsku() { ustaw("pl", "C.UTF-8"); }
  PoAngielsku(const PoAngielsku&) = delete;
  PoAngielsku& operator=(const PoAngielsku&) = delete;

 private:
  static void ustaw(const char* language, const char* lcAll) {
    if (language == nullptr)
      unsetenv("LANGUAGE");
    else
      setenv("LANGUAGE", language, 1);
    setenv("LC_ALL", lcAll, 1);
    ustawJezyk(KATALOG_JEZYKOW_BUDOWY);
  }
};

// --pokaz-scenariusz writes the keys of the language in force; the file of
// either language reads back, in either, to the same set-up.
TEST(ScenariuszTest, EitherLanguagesScenarioReadsBackToTheSameSetUp) {
  Parametry p;
  p.liczbaPasow = 3;
  p.samolotowNaGodzine = 8.4f;
  p.poczatekDnia = 5 * 60;
  p.koniecDnia = 1080;
  p.startowDoKonca = BEZ_LIMITU_STARTOW;
  p.skalaPrzylotow = 1.1;
  p.wszystkiePrzyloty = true;
  p.przyloty = {{60, 16.0}, {180, 5.5}};
  p.zamkniecia = {{10, 100, 1}};
  std::string polski = tekstScenariusza(p), angielski;
  {
    PoAngielsku en;
    angielski = tekstScenariusza(p);
    Parametry z;
    EXPECT_EQ(odmowa(polski, z), "") << polski;
    EXPECT_TRUE(z == p) << polski;
  }
  Parametry z;
  EXPECT_EQ(odmowa(angielski, z), "") << angielski;
  EXPECT_TRUE(z == p) << angielski;
  for (const char* klucz :
       {"\nrunways = 3  # number of runways [runways]\n", "\nper-hour = 8.4",
        "\nstart = \"05:00\"  # clock time", "\narrival-scale = 1.1",
        "\narrivals-per-minute = \"wszystkie\"",
        "[[arrivals]]\nfrom = \"06:00\"\nper-hour = 16\n",
        "[[closure]]\nfrom = \"05:10\"\nto = \"06:40\"\nrunways = 1\n"})
    EXPECT_NE(angielski.find(klucz), std::string::npos) << klucz << angielski;
  for (const char* klucz : {"\npasy = 3  # liczba pasow startowych [pasy]\n",
                            "\npoczatek = \"05:00\"", "[[przyloty]]\nod = ",
                            "[[zamkniecie]]\nod = \"05:10\"\ndo = "})
    EXPECT_NE(polski.find(klucz), std::string::npos) << klucz << polski;
  EXPECT_EQ(angielski.find("pasy"), std::string::npos) << angielski;
}

TEST(ScenariuszTest, FloatsArePrintedAsPeopleWriteThem) {
  Parametry p;
  p.samolotowNaGodzine = 8.4f;
  std::string tekst = tekstScenariusza(p);
  // The nearest float to 8.4 is about 8.3999996; printing it as a double would show that tail. The
  // line break in front ties the match to the start of a line, so the key is matched whole.
  EXPECT_NE(tekst.find("\nna-godzine = 8.4  #"), std::string::npos) << tekst;
  // Floating-point values keep a .0 even when whole, while the integer pasy below is printed
  // without one.
  EXPECT_NE(tekst.find("\nlimit-czasu = 1000000.0  #"), std::string::npos);
  EXPECT_NE(tekst.find("\npasy = 2  #"), std::string::npos);
  EXPECT_NE(tekst.find("\nrozbieg-srednia = 7.0  #"), std::string::npos);
}

TEST(ScenariuszTest, KeysLeftOutKeepTheirValues) {
  Parametry p;
  p.liczbaBram = 3;
  // A whole number is accepted for the float na-godzine, whereas a later test has 2.0 refused for
  // the integer pasy.
  ASSERT_EQ(odmowa("# tylko pasy\npasy = 4\nna-godzine = 12\n", p), "");
  EXPECT_EQ(p.liczbaPasow, 4);
  EXPECT_EQ(p.samolotowNaGodzine, 12.0f);
  EXPECT_EQ(p.liczbaBram, 3);
  EXPECT_EQ(odmowa("", p), "");
  EXPECT_EQ(p.liczbaPasow, 4);
}

// The day reads as a new user writes it: clock times on the day's start, a
// time before it on the next day, the compact profile too; a day's end
// with no take-offs given lets the day alone end the run.
TEST(ScenariuszTest, TheDayReadsInClockTime) {
  Parametry p;
  ASSERT_EQ(odmowa("poczatek = \"05:00\"\nkoniec = \"02:00\"\n"
                   "[[przyloty]]\nod = \"06:00\"\nna-godzine = 16\n"
                   "[[przyloty]]\nod = 180\nna-godzine = 5.5\n",
                   p),
            "");
  EXPECT_EQ(p.poczatekDnia, 300);
  EXPECT_EQ(p.koniecDnia, 21 * 60);
  EXPECT_EQ(p.startowDoKonca, 2'147'483'647);
  EXPECT_EQ(p.przyloty, (std::vector<OkresPrzylotow>{{60, 16.0}, {180, 5.5}}));
  Parametry zwarty;
  ASSERT_EQ(odmowa("startow = 50\nkoniec = 600\n"
                   "przyloty = \"01:00=16,03:00=5.5\"\n",
                   zwarty),
            "");
  EXPECT_EQ(zwarty.startowDoKonca, 50);
  EXPECT_EQ(zwarty.przyloty, p.przyloty);
  for (const char* klucz : {"[[przyloty]]", "przyloty =", "poczatek =",
                            "koniec =", "skala-przylotow ="})
    EXPECT_EQ(tekstScenariusza(Parametry{}).find(klucz), std::string::npos);
}

// Each bad file names its line and its reason, and changes nothing.
TEST(ScenariuszTest, BadFilesAreRefusedWithTheirLine) {
  struct Przypadek {
    const char* tekst;
    const char* komunikat;
  } const przypadki[] = {
      {"pasy = 3\nwiatr = 2\n", "s.toml:2: nieznany klucz 'wiatr' (sa: pasy,"},
      {"pasy = 3\n\nna_godzine = 2.0\n",
       "s.toml:3: nieznany klucz 'na_godzine'"},
      {"[lotnisko]\npasy = 2\n", "s.toml:1: nieznany klucz 'lotnisko'"},
      {"pasy = 3\nbramy = \"duzo\"\n", "s.toml:2: bramy: zly typ"},
      {"pasy = true\n", "s.toml:1: pasy: zly typ: oczekiwano liczby"},
      {"pasy = [2, 3]\n", "s.toml:1: pasy: zly typ"},
      {"pasy = 2.0\n", "s.toml:1: pasy: zly typ: oczekiwano liczby calkowitej"},
      {"pasy.x = 2\n", "s.toml:1: pasy: zly typ"},
      {"pasy = 0\n", "s.toml:1: pasy: liczba pasow musi byc co najmniej 1"},
      {"\n\nkolowanie = 0\n", "s.toml:3: kolowanie: czas kolowania"},
      {"rozbieg-odchylenie = -1.0\n", "s.toml:1: rozbieg-odchylenie: odchyl"},
      {"na-godzine = nan\n", "s.toml:1: na-godzine: liczba samolotow"},
      {"limit-czasu = inf\n", "s.toml:1: limit-czasu: limit czasu"},
      {"paliwo-do = 10000000000\n", "s.toml:1: paliwo-do: paliwo na przylocie"},
      {"pasy = \n", "s.toml:1: to nie jest poprawny TOML"},
      {"pasy = 1\npasy = 2\n", "s.toml:2: to nie jest poprawny TOML"},
      {"pasy = 1\nbramy 2\n", "s.toml:2: to nie jest poprawny TOML"},
      {"pasy =\nbramy = 2\n", "s.toml:1: to nie jest poprawny TOML"},
      {"pasy = 1\n[a.a.a.a.a.a.a.a.a.a]\n", "s.toml:2: za duzo poziomow"},
      {"a.a.a.a.a.a.a.a.a.a = 1\n", "s.toml:1: za duzo poziomow"},
      {"[[a.a.a.a.a.a.a.a.a.a]]\n", "s.toml:1: za duzo poziomow"},
      {"pasy = [[[[[[[[[1]]]]]]]]]\n", "s.toml:1: za duzo poziomow"},
      {"pasy = [\n[\n[\n[\n[\n[\n[\n[\n[\n", "s.toml:9: za duzo poziomow"},
      {"pasy = {a={a={a={a={a={a={a={a={a=1}}}}}}}}}\n",
       "s.toml:1: za duzo poziomow"},
      // Quotes hide nothing from the count: a '#' or an escaped quote in a
      // key, a backslash in a literal one, lines of a multi-line string.
      {"\"#\".a.a.a.a.a.a.a.a.a = 1\n", "s.toml:1: za duzo poziomow"},
      {"\"\\\"#\".a.a.a.a.a.a.a.a.a = 1\n", "s.toml:1: za duzo poziomow"},
      {"'\\'.a.a.a.a.a.a.a.a.a = 1\n", "s.toml:1: za duzo poziomow"},
      {"a = \"\"\"\n#\n\"\"\"\nb = [[[[[[[[[1]]]]]]]]]\n",
       "s.toml:4: za duzo poziomow"},
      {"a = '''\n'\n'''\n\"\".a.a.a.a.a.a.a.a.a = 1\n",
       "s.toml:4: za duzo poziomow"},
      {"pasy = 2\n\xc5\xbc\xc3\xb3\xc5\x82w = 1\n",
       "s.toml:2: bajt 0xc5 poza napisem"},
      {"pasy = 2 \x01\n", "s.toml:1: bajt 0x01 poza napisem"},
      {"pasy = 2 \xff\n", "s.toml:1: bajt 0xff poza napisem"},
      // Where the parser reaches a point it takes for unreachable, or fails
      // its own assertions: letters in strings, a table with no name, a
      // '}' for a value, a date with no time.
      {"pasy = \"\xc5\x82\"\n", "s.toml:1: bajt 0xc5 w napisie"},
      {"[\"\xc5\x82\"]\n", "s.toml:1: bajt 0xc5 w napisie"},
      {"a = \"\"\"\\\n\n\xc5\x82\"\"\"\n", "s.toml:3: bajt 0xc5 w napisie"},
      {"aM=40\"\xc5\x82ne\"#\n", "s.toml:1: bajt 0xc5 w napisie"},
      {"[[[[\n", "s.toml:1: naglowek tabeli bez nazwy"},
      {"pasy = 1\n[ ;\n", "s.toml:2: naglowek tabeli bez nazwy"},
      {"[ =\n", "s.toml:1: naglowek tabeli bez nazwy"},
      {"n=3oi^----@m 3]\n", "s.toml:1: znak '^' poza napisem"},
      {"a = [\n}\n", "s.toml:2: '}' zaraz po '['"},
      {"a = {b = 1,}\n", "s.toml:1: '}' zaraz po ','"},
      {"a = 1979-05-27Tx\n", "s.toml:1: data lub godzina"},
      {"k=[1979-09-75 11b\n", "s.toml:1: data lub godzina"},
      {"pasy = 07:32:00\n", "s.toml:1: data lub godzina"},
      // A bare value that is no number, true or false: the parser reads it
      // for a date with a space and asserts where it ends.
      {"r=16=r-l[--l 4\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
       "s.toml:1: wartosc '16=r-l[--l' to nie liczba"},
      {"pasy = 1aaa-aa-aa 4\n", "s.toml:1: wartosc '1aaa-aa-aa' to nie"},
      {"pasy = 1\"aa-aa-aa 4\"\n", "s.toml:1: wartosc '1\"aa-aa-aa' to nie"},
      {"a = [1, 2x]\n", "s.toml:1: wartosc '2x' to nie liczba"},
      {"a = [\n1, # x\nzz\n]\n", "s.toml:3: wartosc 'zz' to nie liczba"},
      {"a = {b = 1, c = 0xg}\n", "s.toml:1: wartosc '0xg' to nie liczba"},
      {"pasy = 1.\n", "s.toml:1: wartosc '1.' to nie liczba"},
      {"pasy = yes\n", "s.toml:1: wartosc 'yes' to nie liczba"},
      {"a = 1\"\"\"\n\n\"\"\"\n", "s.toml:1: wartosc '1\"\"\"'"},
      // What strings and comments hold is theirs, for the parser to read.
      {"pasy = 2 # [[[[[[[[[ a.a.a.a.a.a.a.a.a \xc5\x82\n"
       "\"a.a.a.a.a.a.a.a.a\" = 1\n",
       "s.toml:2: nieznany klucz 'a.a.a.a.a.a.a.a.a'"},
      {"\"[[[[[[[[[\" = 1\n", "s.toml:1: nieznany klucz '[[[[[[[[['"},
      {"'.a.a.a.a.a.a.a.a.a' = 1\n", "s.toml:1: nieznany klucz"},
      {"# \xc5\x82\xc3\xb3"
       "d\xc5\xba\npasy = [\n1, # \xc4\x85\n]\n",
       "s.toml:2: pasy: zly typ"},
      {"[[a]]\n[b]\n", "s.toml:1: nieznany klucz 'a'"},
      {"a = [[1], {}, [], \"x\"]\n", "s.toml:1: nieznany klucz 'a'"},
      {"a-1 = -1\nb = 1e-5\nc = -0.5e-3\n", "s.toml:1: nieznany klucz 'a-1'"},
      // Every shape of a number, true and false, in arrays and tables.
      {"a = [0x1F, 0o7, 0b1, +inf, -nan, nan, true, false, 1_000, 6.02E+23,"
       "\n  -0.0, [], [[1], 2], {b = 1, c = [3, {d = 4}]},]\n",
       "s.toml:1: nieznany klucz 'a'"},
      {"a = {b = \"x\", c = 'y'} # 1x\nb = [ \"06:00\" , 1 ]\n",
       "s.toml:1: nieznany klucz 'a'"},
      {"pasy=19B9-05-2\" 1\t7:30\n", "s.toml:1: data lub godzina"},
      {"a = \"\"\"\\\n  \\\"\"\"\" # \\\"\"\"\nb = 1\n",
       "s.toml:1: nieznany klucz 'a'"},
      {"poczatek = \"25:00\"\n", "s.toml:1: poczatek: poczatek dnia musi"},
      {"poczatek = 300\n", "s.toml:1: poczatek: poczatek dnia musi"},
      {"\nkoniec = \"jutro\"\n", "s.toml:2: koniec: koniec dnia musi"},
      {"skala-przylotow = -1.0\n", "s.toml:1: skala-przylotow: skala"},
      {"przyloty-w-minucie = \"dwa\"\n",
       "s.toml:1: przyloty-w-minucie: musi byc jeden albo wszystkie"},
      {"[[przyloty]]\nod = \"06:00\"\nna-godzine = 3\n[[przyloty]]\n"
       "od = \"05:00\"\nna-godzine = 3\n",
       "s.toml:1: przyloty: okres przylotow od minuty 300: okresy musza isc"},
      {"[[przyloty]]\nod = \"6:7\"\nna-godzine = 3\n",
       "s.toml:1: przyloty: okres '6:7=3': pora musi byc"},
      {"[[przyloty]]\nod = 60\n",
       "s.toml:1: przyloty: brak klucza 'na-godzine'"},
      {"[[przyloty]]\nod = 60\nna-godzine = \"duzo\"\n",
       "s.toml:1: przyloty: okres '60=duzo': przyloty na godzine to nie"},
      {"[[przyloty]]\nod = 60\ntempo = 3\n",
       "s.toml:3: przyloty: nieznany klucz 'tempo'"},
      {"[[zamkniecie]]\nod = \"14:00\"\ndo = \"13:00\"\npasy = 1\n",
       "s.toml:1: zamkniecie: zamkniecie od minuty 840: musi konczyc"},
      {"[[zamkniecie]]\nod = 10\ndo = 20\npasy = 1.5\n",
       "s.toml:1: zamkniecie: zamkniecie '10-20=1.5/0': pasy i bramy to "
       "liczby"},
      {"[[zamkniecie]]\nod = 10\ndo = 20\n",
       "s.toml:1: zamkniecie: zamkniecie '10-20=0/0': zamyka co najmniej"},
      {"[[zamkniecie]]\nod = 10\ndo = 20\nbramy = -2\n",
       "s.toml:1: zamkniecie: zamkniecie '10-20=0/-2': pasy i bramy to"},
      {"[[zamkniecie]]\nod = 10\ndo = 20\npasy = 1\nwieze = 2\n",
       "s.toml:5: zamkniecie: nieznany klucz 'wieze'"},
      {"opoznienie-odchylenie = -4\n",
       "s.toml:1: opoznienie-odchylenie: odchylenie opoznienia"},
      {"rozklad = \"brak-takiego.csv\"\n",
       "s.toml:1: rozklad: nie mozna odczytac rozkladu 'brak-takiego.csv'"},
      {"[[przyloty]]\nod = 60\nna-godzine = -3\n",
       "s.toml:1: przyloty: okres przylotow od minuty 60: przyloty na godzine"},
      // The English keys are refused as the Polish ones are, by the key
      // the file writes; one value under both its names at the later one.
      {"runways = 0\n", "s.toml:1: runways: liczba pasow musi byc co najmniej"},
      {"gates = 2.5\n", "s.toml:1: gates: zly typ: oczekiwano liczby calk"},
      {"per_hour = 3.0\n", "s.toml:1: nieznany klucz 'per_hour'"},
      {"start = \"25:00\"\n", "s.toml:1: start: poczatek dnia musi"},
      {"[[arrivals]]\nfrom = 60\n",
       "s.toml:1: arrivals: brak klucza 'na-godzine'"},
      {"[[closure]]\nfrom = 10\nto = 20\nrunways = 1\nstands = 2\n",
       "s.toml:5: closure: nieznany klucz 'stands'"},
      {"[[closure]]\nfrom = 10\nto = 20\nbramy = 1\ngates = 2\n",
       "s.toml:5: klucze bramy i gates to jedna wartosc pod dwiema nazwami"},
      {"pasy = 2\nbramy = 3\nrunways = 3\n",
       "s.toml:3: klucze pasy i runways to jedna wartosc pod dwiema nazwami; "
       "podaj ja raz"},
      {"taxi = 2\nkolowanie = 3\n", "s.toml:2: klucze taxi i kolowanie"},
      {"start = \"05:00\"\npoczatek = \"06:00\"\n",
       "s.toml:2: klucze start i poczatek"},
      {"przyloty = \"06:00=3\"\n[[arrivals]]\nfrom = 60\nper-hour = 2\n",
       "s.toml:2: klucze przyloty i arrivals"},
      {"[[przyloty]]\nod = 60\nna-godzine = 3\nper-hour = 4\n",
       "s.toml:4: klucze na-godzine i per-hour"},
  };
  for (const Przypadek& c : przypadki) {
    Parametry p;
    std::string blad = odmowa(c.tekst, p);
    EXPECT_EQ(blad.rfind(c.komunikat, 0), 0u) << c.tekst << "-> " << blad;
    EXPECT_TRUE(p == Parametry{}) << c.tekst;
  }
}

class PlikScenariuszaTest : public ::testing::Test {
 protected:
  std::string odmowaPliku(const std::string& sciezka) {
    Parametry p;
    try {
      czytajPlikScenariusza(sciezka, p);
    } catch (const BladWejscia& b) {
      return b.what();
    }
    return {};
  }

  // GoogleTest builds a new fixture object for each test, and this member is made anew with it.
  KatalogTestu katalog{"scenariusz_test"};
};

TEST_F(PlikScenariuszaTest, OnlyARegularFileOfAtMostAMegabyteIsRead) {
  std::string dobry = (katalog / "dobry.toml").string();
  std::ofstream(dobry) << "pasy = 3\n";
  Parametry p;
  czytajPlikScenariusza(dobry, p);
  EXPECT_EQ(p.liczbaPasow, 3);

  std::string duzy = (katalog / "duzy.toml").string();
  // 2 << 20 is 2,097,152 characters, twice the limit. They form one long TOML comment, so size is
  // the reason for refusal, not content.
  std::ofstream(duzy) << std::string(2 << 20, '#') << "\n";
  std::string fifo = (katalog / "fifo").string();
  // Opening a FIFO to read normally waits for a writer, and none comes here, so a reader that
  // simply opened the path would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string link = (katalog / "link.toml").string();
  fs::create_symlink(dobry, link);
  // A link is judged by what it leads to, here a regular file.
  EXPECT_EQ(odmowaPliku(link), "");
  struct Przypadek {
    std::string sciezka;
    const char* komunikat;
  } const przypadki[] = {
      {(katalog / "brak.toml").string(), "nie ma takiego pliku"},
      {katalog.sciezka().string(), "to jest katalog"},
      {fifo, "nie jest zwyklym plikiem"},
      {duzy, "jest wiekszy niz megabajt"},
  };
  for (const Przypadek& c : przypadki) {
    std::string blad = odmowaPliku(c.sciezka);
    // The message has to name the path as well as the reason.
    EXPECT_NE(blad.find(c.sciezka), std::string::npos) << blad;
    EXPECT_NE(blad.find(c.komunikat), std::string::npos) << blad;
  }
}

// Chains that took the parser's stack with it, and letters outside strings
// that took it where it had no way on, are refused naming the file and the
// line. A chain in a string is a string.
TEST_F(PlikScenariuszaTest, WhatBrokeTheParserIsRefusedAtItsLine) {
  std::string lancuch;
  for (int i = 0; i < 32000; ++i) lancuch += ".a";
  struct Przypadek {
    std::string tekst;
    const char* komunikat;
  } const przypadki[] = {
      {"pasy = 2\n\"#\"" + lancuch + " = 1\n", ":2: za duzo poziomow"},
      {"pasy = 2\n'#'" + lancuch + " = 1\n", ":2: za duzo poziomow"},
      {"x = \"\"\"\n\"\"\"\n\"\"" + lancuch + " = 1\n", ":3: za duzo poziomow"},
      {"pasy = 2\nbramy = 3 \xc5\x82\n", ":2: bajt 0xc5 poza napisem"},
      {"\xc4\x85 = 1\n", ":1: bajt 0xc4 poza napisem"},
      {"x = '''" + lancuch + "'''\n", ":1: nieznany klucz 'x'"},
  };
  std::string sciezka = (katalog / "h.toml").string();
  for (const Przypadek& c : przypadki) {
    std::ofstream(sciezka, std::ios::trunc) << c.tekst;
    EXPECT_EQ(odmowaPliku(sciezka).rfind(sciezka + c.komunikat, 0), 0u)
        << c.tekst.substr(0, 40) << " -> " << odmowaPliku(sciezka);
  }
}

// A chain of forty thousand dotted parts took the parser's stack with it.
TEST_F(PlikScenariuszaTest, ADeepChainOfKeysIsRefusedNotParsed) {
  std::string sciezka = (katalog / "h.toml").string();
  std::string lancuch = "a";
  for (int i = 1; i < 40000; ++i) lancuch += ".a";
  std::ofstream(sciezka) << "pasy = 2\n[" << lancuch << "]\n";
  EXPECT_EQ(odmowaPliku(sciezka).rfind(sciezka + ":2: za duzo poziomow", 0),
            0u);
}

}  // namespace

}  // namespace lotnisko
