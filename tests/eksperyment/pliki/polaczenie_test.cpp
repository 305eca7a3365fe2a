#include "pliki/polaczenie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plan/przeglad.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

namespace {

// A figure of run r that its measure can take, in a text form that is
// awkward to read back: thirds, tiny and huge numbers, floats, and none at
// all (an empty cell) where a run can lack it.
double trudnaWartosc(const Miara& m, std::size_t r) {
  if (m.brak != nullptr && r % 3 == 1) return std::nan("");
  double x = static_cast<double>(r + 1);
  const double liczby[] = {2147483647, 0, 7, 123456};
  const double rzeczywiste[] = {x / 3.0, 1e-300 * x, static_cast<double>(1.1f),
                                1e300};
  const double wZasobie[] = {1.0 / 3.0, 1e-300 * x, static_cast<double>(1.1f),
                             2.0};
  if (m.dziedzina == Dziedzina::Flaga) return static_cast<double>(r % 2);
  if (m.dziedzina == Dziedzina::Liczba)
    return m.zasob ? static_cast<double>(r % 2) : liczby[r % 4];
  // A sum passes an int: 4 * 2147483647 is whole, and far beyond.
  if (m.dziedzina == Dziedzina::Suma) return 4.0 * liczby[r % 4];
  return m.zasob ? wZasobie[r % 4] : rzeczywiste[r % 4];
}

void ustaw(std::span<double> wiersz, const char* klucz, double x) {
  wiersz[static_cast<std::size_t>(znajdzMiare(klucz) - miary().data())] = x;
}

// Makes the counts of run r hold together as in a finished run of 100
// take-offs, keeping awkward sums, their awkward means and an awkward end
// clock; the occupancies of gates and stands stay as awkward as they were.
void uzgodnij(std::span<double> wiersz, std::size_t r) {
  const double sumy[] = {2147, 0, 7, 1234};
  double suma = sumy[r % 4];
  double maks = std::min(suma, 119.0);
  const std::pair<const char*, double> wartosci[] = {
      {"ukonczony", 1},
      {"katastrofy", 0},
      {"pilne_ladowania", 0},
      {"wyladowane", 100},
      {"wszystkie_ladowania", 100},
      {"starty", 100},
      {"dodano_samolotow", 103},
      {"samolotow_na_liscie", 3},
      {"maks_oczekujacych", 3},
      {"zajete_pasy", 0},
      {"zajete_bramy", 0},
      {"zajete_miejsca", 0},
      {"czas_konca", static_cast<double>(1000.1f + static_cast<float>(r))},
      {"srednio_zajetych_pasow", 5.0 / 3.0},
      {"suma_czekania", suma},
      {"maks_czekania", maks},
      {"maks_czekania_wszystkich", maks},
      {"czekanie_wyladowanych", std::min(suma, 7.0) / 100},
      {"katastrofy_przez_miejsca", 0},
      {"katastrofy_przez_starty", 0},
      {"katastrofy_wyprzedzonych", 0},
      {"katastrofy_przez_pasy", 0},
      {"sredni_czas_oczekiwania", suma / 103},
      {"minimalne_paliwo",
       suma == 0 ? std::nan("") : static_cast<double>(r % 2)}};
  for (const auto& [klucz, x] : wartosci) ustaw(wiersz, klucz, x);
}

// Two points of a sweep of the arrival rate, runs 5..7.
Wyniki przykladoweWyniki() {
  Wyniki w;
  dodajCzynnik(w.plan, czytajPrzeglad("na-godzine=8.4,0.3"));
  Parametry p;
  p.samolotowNaGodzine = 8.4f;
  w.punkty.push_back(p);
  p.samolotowNaGodzine = 0.3f;
  w.punkty.push_back(p);
  w.baza = 5;
  w.wszystkie = 3;
  w.numery = {5, 6, 7};
  for (std::size_t r = 0; r < 2 * 3; ++r) {
    for (const Miara& m : miary()) w.dane.push_back(trudnaWartosc(m, r));
    uzgodnij(std::span(w.dane).last(miary().size()), r);
  }
  return w;
}

std::string csv(const Wyniki& w) {
  std::ostringstream s;
  zapiszCsv(s, w);
  return s.str();
}

WczytaneCsv wiersze(const std::string& tekst) {
  WczytaneCsv w;
  std::istringstream s(tekst);
  czytajCsv(s, "plik.csv", w);
  return w;
}

TEST(PolaczenieTest, CsvReadBackGivesTheSameResultsBitForBit) {
  Wyniki w = przykladoweWyniki();
  Wyniki z = polaczWiersze(wiersze(csv(w)));
  ASSERT_EQ(z.plan.czynniki.size(), 1u);
  EXPECT_EQ(z.plan.czynniki[0].ustawienie, w.plan.czynniki[0].ustawienie);
  EXPECT_EQ(z.plan.czynniki[0].wartosci, w.plan.czynniki[0].wartosci);
  EXPECT_EQ(z.punkty, w.punkty);
  EXPECT_EQ(z.baza, w.baza);
  EXPECT_EQ(z.wszystkie, w.wszystkie);
  EXPECT_EQ(z.numery, w.numery);
  ASSERT_EQ(z.dane.size(), w.dane.size());
  for (std::size_t i = 0; i < w.dane.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(z.dane[i]),
              std::bit_cast<std::uint64_t>(w.dane[i]))
        << i << ": " << z.dane[i] << " != " << w.dane[i];
}

// Slices come from different files, in any order: the merge sorts runs by
// number and keeps the points in the order they appear.
TEST(PolaczenieTest, RowsInAnyOrderMergeIntoRunOrder) {
  std::string tekst = csv(przykladoweWyniki());
  std::istringstream s(tekst);
  std::string naglowek, linia;
  std::getline(s, naglowek);
  std::vector<std::string> linie;
  while (std::getline(s, linia)) linie.push_back(linia);
  std::string odwrocone = naglowek + "\n";
  odwrocone += linie[2] + "\n" + linie[0] + "\n" + linie[1] + "\n";
  odwrocone += linie[4] + "\n" + linie[3] + "\n" + linie[5] + "\n";
  EXPECT_EQ(csv(polaczWiersze(wiersze(odwrocone))), tekst);
}

// Where column `nazwa` of a header line is, from 1 (0 when it has none).
std::size_t numerKolumny(const std::string& naglowek, std::string_view nazwa) {
  std::istringstream s(naglowek);
  std::size_t numer = 1;
  for (std::string k; std::getline(s, k, ','); ++numer) {
    if (!k.empty() && k.back() == '\n') k.pop_back();
    if (k == nazwa) return numer;
  }
  return 0;
}

std::string naglowekCsv() {
  std::string tekst = csv(przykladoweWyniki());
  return tekst.substr(0, tekst.find('\n') + 1);
}

// The figures of a finished run that hold together: nobody held, every
// arrival but the last landed and took off, by the 999th minute.
std::string mozliweMiary(const std::string& ustawienia) {
  std::string startow = ustawienia;
  for (int i = 0; i < 4; ++i) startow.erase(0, startow.find(',') + 1);
  startow.erase(startow.find(','));
  std::string s = startow, n = std::to_string(std::stoll(startow) + 1);
  return ",1,0,,0,0," + n + ",0," + s + "," + s +
         ",0,1,0,0,0,999,1,1.5,1,1,0,0," + s + ",0,0,0,0";
}

// Rows of runs od .. po of point `punkt` of `punkty` of an experiment of
// runs baza .. baza + n - 1.
// The first six set-up values are given; the rules after them keep their
// defaults.
std::string przebiegi(const char* ustawienia, long long baza, int n, int od,
                      int po, int punkt = 1, int punkty = 1) {
  std::string pola = ustawienia;
  for (std::size_t j = 6; j < lotnisko::ustawienia().size(); ++j)
    pola += "," + tekstLiczby(lotnisko::ustawienia()[j].odczytaj(Parametry{}));
  std::string tekst;
  for (int numer = od; numer <= po; ++numer) {
    tekst += pola + "," + std::to_string(baza) + "," + std::to_string(n) + "," +
             std::to_string(punkty) + "," + std::to_string(punkt) + "," +
             std::to_string(numer);
    tekst += mozliweMiary(pola) + "\n";
  }
  return tekst;
}

TEST(PolaczenieTest, RowsThatAreNotOneExperimentAreRefused) {
  const char* a = "2,25,5,4,100,1000";
  const char* c = "2,25,5,5,100,1000";
  struct Przypadek {
    std::string tekst;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {"", "pliki plik.csv nie maja zadnego przebiegu"},
      // Runs until a precision: 0 runs in every row, each point as many as
      // it needed; a whole file and one cut short look the same.
      {przebiegi(a, 1, 0, 1, 3, 1, 2) + przebiegi(c, 1, 0, 1, 2, 2, 2),
       "plik.csv:2: wiersz eksperymentu az do dokladnosci (--dokladnosc; "
       "przebiegi 0)"},
      {przebiegi(a, 1, 4, 1, 4) + przebiegi(a, 1, 0, 5, 5),
       "plik.csv:6: wiersz eksperymentu az do dokladnosci"},
      {przebiegi(a, 1, 2, 1, 2) + przebiegi(a, 1, 2, 1, 1),
       "przebieg 1 punktu 1 wystepuje dwa razy: plik.csv:2 i plik.csv:4"},
      // The first, a middle and the last slice of runs 1..4 left out.
      {przebiegi(a, 1, 4, 3, 4),
       "brakuje przebiegow 1..2 punktu 1, przed plik.csv:2"},
      {przebiegi(a, 1, 4, 1, 1) + przebiegi(a, 1, 4, 4, 4),
       "brakuje przebiegow 2..3 punktu 1, miedzy plik.csv:2 a plik.csv:3"},
      {przebiegi(a, 1, 4, 1, 2),
       "brakuje przebiegow 3..4 punktu 1, po plik.csv:3"},
      {przebiegi(a, 1, 4, 1, 3), "brakuje przebiegu 4 punktu 1"},
      // Slices of an experiment with another -n, --baza or design.
      {przebiegi(a, 1, 4, 1, 2) + przebiegi(a, 1, 5, 3, 4),
       "roznych eksperymentow: plik.csv:2 (przebiegi 1..4, punkty 1) i "
       "plik.csv:4 (przebiegi 1..5, punkty 1)"},
      {przebiegi(a, 1, 4, 1, 2) + przebiegi(a, 0, 5, 3, 4),
       "(przebiegi 0..4, punkty 1)"},
      {przebiegi(a, 1, 2, 1, 2, 1, 2) + przebiegi(c, 1, 2, 1, 2, 2, 3) +
           przebiegi(a, 1, 2, 1, 2, 1, 3),
       "(przebiegi 1..2, punkty 2) i plik.csv:4 (przebiegi 1..2, punkty 3)"},
      // Two whole experiments that differ in one set-up value are no sweep.
      {przebiegi(a, 1, 1, 1, 1) + przebiegi(c, 1, 1, 1, 1),
       "punkt 1 ma inne ustawienia w plik.csv:2 i w plik.csv:3"},
      {przebiegi(a, 1, 1, 1, 1, 1, 2) +
           przebiegi("3,25,5,5,100,1000", 1, 1, 1, 1, 2, 2),
       "nie sa pelnym planem czynnikowym: punkt 2 (plik.csv:3) powinien byc "
       "pasy=2,na-godzine=5"},
      {przebiegi(a, 1, 1, 1, 1, 1, 2) + przebiegi(a, 1, 1, 1, 1, 2, 2),
       "punkty 1 i 2 maja te same ustawienia: plik.csv:2 i plik.csv:3"},
      // A file cut where a point ends: every point needs every run.
      {przebiegi(a, 1, 2, 1, 2, 1, 3) + przebiegi(c, 1, 2, 1, 2, 2, 3),
       "brakuje punktu 3 z 3 w plikach plik.csv (plik uciety?)"},
      {przebiegi(a, 1, 2, 1, 2, 1, 2) + przebiegi(c, 1, 2, 1, 1, 2, 2),
       "brakuje przebiegu 2 punktu 2, po plik.csv:4"},
  };
  for (const Przypadek& p : przypadki) {
    try {
      polaczWiersze(wiersze(naglowekCsv() + p.tekst));
      ADD_FAILURE() << p.powod << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.powod), std::string::npos)
          << b.what();
    }
  }
}

TEST(PolaczenieTest, MalformedCsvNamesTheFileAndLine) {
  std::string tekst = csv(przykladoweWyniki());
  std::string naglowek = tekst.substr(0, tekst.find('\n') + 1);
  std::string dobry = tekst.substr(
      naglowek.size(), tekst.find('\n', naglowek.size()) + 1 - naglowek.size());
  // Columns are named by their place in the header, as the table of
  // figures and set-up values puts them.
  auto kolumna = [&](std::string_view nazwa) {
    return std::to_string(numerKolumny(naglowek, nazwa));
  };
  std::string ostatnia = kolumna(miary().back().klucz);
  struct Przypadek {
    std::string tekst;
    std::string powod;
  };
  const Przypadek przypadki[] = {
      {"", "plik.csv: to nie jest plik CSV"},
      {"a,b,c\n1,2,3\n", "plik.csv: to nie jest plik CSV"},
      {naglowek + dobry + "1,2,3\n",
       "plik.csv:3: zla liczba kolumn (3 zamiast " + ostatnia + ")"},
      {naglowek + "x" + dobry, "plik.csv:2:1: pasy nie jest liczba"},
      {naglowek + "0" + dobry.substr(1), "plik.csv:2:1: liczba pasow"},
      {naglowek + dobry.substr(0, dobry.rfind(',') + 1) + "nan\n",
       "plik.csv:2:" + ostatnia + ": " + miary().back().klucz +
           " nie jest liczba"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 4294967295, 2, 1, 1),
       "plik.csv:2:" + kolumna("przebiegi") + ": zla liczba przebiegow"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 1, 2, 3, 3),
       "plik.csv:2:" + kolumna("numer") + ": zly numer przebiegu"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 1, 2, 1, 1, 0, 2),
       "plik.csv:2:" + kolumna("punkt") + ": zly numer punktu"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 1, 2, 1, 1, 3, 2),
       "plik.csv:2:" + kolumna("punkt") + ": zly numer punktu"},
      {naglowek + przebiegi("2,25,5,4,100,1000", 1, 2, 1, 1, 1, 0),
       "plik.csv:2:" + kolumna("punkty") + ": zla liczba punktow"},
      // A line longer than any row is refused before it is read whole, and
      // a last line without its end is a file cut short.
      {naglowek + dobry + std::string(70000, '1') + "\n",
       "plik.csv:3: linia dluzsza niz 65536 bajtow"},
      {naglowek + dobry + dobry.substr(0, dobry.size() - 1),
       "plik.csv:3: ostatnia linia bez konca (plik uciety?)"},
  };
  for (const Przypadek& p : przypadki) {
    try {
      wiersze(p.tekst);
      ADD_FAILURE() << p.powod << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.powod), std::string::npos)
          << b.what();
    }
  }
}

std::string bezKonca(std::string linia) {
  while (!linia.empty() && linia.back() == '\n') linia.pop_back();
  return linia;
}

// The column (from 1) of a key in the header.
std::size_t kolumna(const std::string& klucz) {
  std::string naglowek = "," + bezKonca(naglowekCsv()) + ",";
  std::size_t gdzie = naglowek.find("," + klucz + ",");
  std::string przed = naglowek.substr(0, gdzie + 1);
  return static_cast<std::size_t>(std::count(przed.begin(), przed.end(), ','));
}

// A row of run 1 of a one-point experiment with one field forged.
std::string podrobiony(
    const std::string& klucz, const std::string& wartosc,
    std::string wiersz = bezKonca(przebiegi("2,25,5,4,100,1000", 1, 1, 1, 1))) {
  std::size_t od = 0;
  for (std::size_t k = 1; k < kolumna(klucz); ++k)
    od = wiersz.find(',', od) + 1;
  std::size_t po = wiersz.find(',', od);
  return wiersz.replace(od, po == std::string::npos ? po : po - od, wartosc) +
         "\n";
}

// Figures that no run can give: each names its file, line and column.
// A row of run 1 of a one-point experiment with several fields forged.
std::string podrobiony(
    std::initializer_list<std::pair<const char*, std::string>> zmiany) {
  std::string wiersz = bezKonca(przebiegi("2,25,5,4,100,1000", 1, 1, 1, 1));
  for (const auto& [klucz, wartosc] : zmiany)
    wiersz = bezKonca(podrobiony(klucz, wartosc, wiersz));
  return wiersz + "\n";
}

TEST(PolaczenieTest, FiguresNoRunCanGiveAreRefusedWithTheirColumn) {
  struct Przypadek {
    const char* klucz;
    const char* wartosc;
    const char* powod;
  };
  const Przypadek przypadki[] = {
      {"katastrofy", "-5", "katastrofy musi byc liczba calkowita w [0, "},
      {"katastrofy", "2.5", "katastrofy musi byc liczba calkowita"},
      {"katastrofy", "1e300", "katastrofy musi byc liczba calkowita"},
      {"ukonczony", "7", "ukonczony musi byc 0 lub 1"},
      {"ukonczony", "0.5", "ukonczony musi byc 0 lub 1"},
      {"starty", "-100", "starty musi byc liczba calkowita"},
      {"czas_konca", "-1e308", "czas_konca musi byc liczba od 0"},
      {"czas_konca", "inf", "czas_konca nie jest liczba"},
      {"dodano_samolotow", "1e21", "dodano_samolotow musi byc liczba calk"},
      {"dodano_samolotow", "2147483648", "dodano_samolotow musi byc liczba"},
      {"suma_czekania", "1e300", "suma_czekania musi byc liczba calkowita"},
      {"suma_czekania", "-1", "suma_czekania musi byc liczba calkowita"},
      {"samolotow_na_liscie", ".33", "samolotow_na_liscie musi byc liczba"},
      {"zajete_pasy", "3",
       "zajete_pasy musi byc liczba calkowita w [0, 2] "
       "(pasy)"},
      {"zajete_miejsca", "6",
       "zajete_miejsca musi byc liczba calkowita w [0, 5] (miejsca)"},
      {"srednio_zajetych_bram", "25.5",
       "srednio_zajetych_bram musi byc liczba w [0, 25] (bramy)"},
      {"srednio_zajetych_pasow", "-0.1",
       "srednio_zajetych_pasow musi byc liczba w [0, 2] (pasy)"},
      {"sredni_czas_oczekiwania", "nan",
       "sredni_czas_oczekiwania nie jest liczba"},
      // Only a figure that a run can lack may be empty; fuel is drawn
      // below paliwo_do, so 999 (the airport report's mark for "nobody
      // held") is no fuel anybody had.
      {"katastrofy", "", "katastrofy nie jest liczba"},
      {"srednio_zajetych_miejsc", "", "srednio_zajetych_miejsc nie jest"},
      {"minimalne_paliwo", "999",
       "minimalne_paliwo musi byc liczba calkowita w [0, 120] (paliwo_do)"},
      {"minimalne_paliwo", "nan", "minimalne_paliwo nie jest liczba"},
      {"bramy", "2.5", "liczba bram musi byc liczba calkowita"},
      {"numer", "2", "zly numer przebiegu"},
  };
  for (const Przypadek& p : przypadki) {
    std::string gdzie = "plik.csv:2:" + std::to_string(kolumna(p.klucz)) + ": ";
    try {
      wiersze(naglowekCsv() + podrobiony(p.klucz, p.wartosc));
      ADD_FAILURE() << p.klucz << "=" << p.wartosc << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(gdzie + p.powod), std::string::npos)
          << b.what();
    }
  }
  // The same row unforged, and the largest values a run can give, are read.
  std::string rozbity =
      podrobiony({{"katastrofy", "1"},
                  {"katastrofy_przez_pasy", "1"},
                  {"minimalne_paliwo", "0"},
                  {"suma_czekania", "16"},
                  {"maks_czekania_wszystkich", "15"},
                  {"sredni_czas_oczekiwania", tekstLiczby(16.0 / 101)}});
  EXPECT_EQ(wiersze(naglowekCsv() + rozbity).wiersze.size(), 1u);
  WczytaneCsv bezPaliwa =
      wiersze(naglowekCsv() + podrobiony("minimalne_paliwo", ""));
  ASSERT_EQ(bezPaliwa.wiersze.size(), 1u);
  std::size_t paliwo = static_cast<std::size_t>(
      znajdzMiare("minimalne_paliwo") - miary().data());
  EXPECT_TRUE(std::isnan(bezPaliwa.wiersze[0].miary[paliwo]));
  std::string pasy = podrobiony({{"zajete_pasy", "2"},
                                 {"dodano_samolotow", "102"},
                                 {"wyladowane", "102"},
                                 {"wszystkie_ladowania", "102"},
                                 {"samolotow_na_liscie", "2"}});
  EXPECT_EQ(wiersze(naglowekCsv() + pasy).wiersze.size(), 1u);
  // The clock reaches the longest limit and one jump beyond, an arrival in
  // every minute of it.
  std::string najwiecej = podrobiony({{"limit_czasu", "16000000"},
                                      {"czas_konca", "16010001"},
                                      {"dodano_samolotow", "16010001"},
                                      {"maks_oczekujacych", "16010001"},
                                      {"samolotow_na_liscie", "16009901"}});
  EXPECT_EQ(wiersze(naglowekCsv() + najwiecej).wiersze.size(), 1u);
}

// Figures each possible alone that no run gives together: forged rows name
// the file, line and the relation they break.
TEST(PolaczenieTest, RowsWhoseFiguresDoNotHoldTogetherAreRefused) {
  struct Przypadek {
    const char* klucz;
    const char* wartosc;
    const char* relacja;
  };
  const Przypadek przypadki[] = {
      {"starty", "150", "starty <= wyladowane + pilne_ladowania"},
      {"katastrofy", "2", "katastrofy + wyladowane + pilne_ladowania <= "},
      {"starty", "99", "samolotow_na_liscie = dodano_samolotow - starty"},
      {"samolotow_na_liscie", "0", "samolotow_na_liscie = dodano_samolotow"},
      {"maks_oczekujacych", "102", "maks_oczekujacych <= dodano_samolotow"},
      {"maks_czekania", "3", "maks_czekania <= suma_czekania"},
      {"minimalne_paliwo", "7", "minimalne_paliwo jest wtedy i tylko wtedy"},
      {"suma_czekania", "5", "minimalne_paliwo jest wtedy i tylko wtedy"},
      {"sredni_czas_oczekiwania", "0.5", "sredni_czas_oczekiwania = "},
      {"czas_konca", "999", "ukonczony = 0 tylko gdy czas_konca >= limit"},
  };
  for (const Przypadek& p : przypadki) {
    std::string wiersz = podrobiony(p.klucz, p.wartosc);
    if (std::string(p.klucz) == "czas_konca")
      wiersz = podrobiony("ukonczony", "0", bezKonca(wiersz));
    try {
      wiersze(naglowekCsv() + wiersz);
      ADD_FAILURE() << p.klucz << "=" << p.wartosc << ": accepted";
    } catch (const BladWejscia& b) {
      EXPECT_NE(
          std::string(b.what()).find(
              std::string("plik.csv:2: niemozliwy wiersz: nie zachodzi ") +
              p.relacja),
          std::string::npos)
          << b.what();
    }
  }
  // Finished with 50 of 100 take-offs: the other direction of `ukonczony`.
  std::string polowa =
      podrobiony("samolotow_na_liscie", "51",
                 bezKonca(podrobiony("wyladowane", "50",
                                     bezKonca(podrobiony("starty", "50")))));
  EXPECT_THROW(wiersze(naglowekCsv() + polowa), BladWejscia);
  // Unfinished at the time limit is a run like any other.
  std::string limit =
      podrobiony("ukonczony", "0", bezKonca(podrobiony("czas_konca", "1000")));
  EXPECT_EQ(wiersze(naglowekCsv() + limit).wiersze.size(), 1u);
  // Minutes of holding summed over a long run pass an int.
  std::string dlugo = podrobiony({{"limit_czasu", "16000000"},
                                  {"paliwo_do", "5000"},
                                  {"czas_konca", "15000000"},
                                  {"dodano_samolotow", "1000000"},
                                  {"wyladowane", "999900"},
                                  {"wszystkie_ladowania", "999900"},
                                  {"samolotow_na_liscie", "999900"},
                                  {"maks_oczekujacych", "1000"},
                                  {"suma_czekania", "3000000000"},
                                  {"maks_czekania", "1000"},
                                  {"maks_czekania_wszystkich", "1000"},
                                  {"minimalne_paliwo", "0"},
                                  {"sredni_czas_oczekiwania", "3000"}});
  EXPECT_EQ(wiersze(naglowekCsv() + dlugo).wiersze.size(), 1u);
}

}  // namespace

}  // namespace lotnisko
