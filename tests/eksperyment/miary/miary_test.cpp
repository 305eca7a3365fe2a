// Every figure of the experiment's CSV, JSON and table, and every column of
// its CSV file, is defined in the glossary, and takes its unit and words
// from there.
#include "miary/miary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "miary/kolumny_csv.h"
#include "wspolne/slownik.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

TEST(MiaryTest, EveryCsvColumnIsDefined) {
  std::istringstream naglowek(naglowekCsv());
  std::set<std::string> zCsv;
  for (std::string k; std::getline(naglowek, k, ',');) {
    if (!k.empty() && k.back() == '\n') k.pop_back();
    zCsv.insert(k);
    bool ustawienie = znajdzUstawienie(k) != nullptr;
    EXPECT_TRUE(ustawienie || znajdzHaslo(Plik::WYNIKI, k) != nullptr) << k;
  }
  for (const Haslo& h : slownik()) {
    if (h.plik != Plik::WYNIKI) continue;
    EXPECT_TRUE(zCsv.contains(h.klucz)) << h.klucz;
  }
}

TEST(MiaryTest, UnitAndDescriptionFromTheGlossary) {
  for (const Miara& m : miary()) {
    const Haslo* h = znajdzHaslo(Plik::WYNIKI, m.klucz);
    ASSERT_NE(h, nullptr) << m.klucz;
    EXPECT_EQ(m.jednostka, h->jednostka);
    EXPECT_EQ(m.opis, h->krotko);
    EXPECT_EQ(m.definicja, h->definicja);
    EXPECT_EQ(m.angielski.definicja, h->angielski.definicja);
    EXPECT_NE(std::string(m.angielski.krotko), "") << m.klucz;
    EXPECT_NE(std::string(m.angielski.krotko), m.opis) << m.klucz;
    // The tests speak Polish: people read the Polish words.
    EXPECT_EQ(opisMiary(m).krotko, m.opis);
  }
}

TEST(MiaryTest, NewFiguresFromTheResult) {
  WynikPrzebiegu w;
  w.sumaWyladowanych = 3;
  w.sumaPilnych = 1;
  w.sumaCzekaniaWyladowanych = 10;
  w.maksCzekaniaWszystkich = 7;
  w.katastrofyPrzez = {1, 2, 3, 4};
  const std::pair<const char*, double> oczekiwane[] = {
      {"czekanie_wyladowanych", 2.5}, {"maks_czekania_wszystkich", 7},
      {"wszystkie_ladowania", 4},     {"katastrofy_przez_miejsca", 1},
      {"katastrofy_przez_starty", 2}, {"katastrofy_wyprzedzonych", 3},
      {"katastrofy_przez_pasy", 4}};
  for (const auto& [klucz, x] : oczekiwane)
    EXPECT_EQ(znajdzMiare(klucz)->wartosc(w), x) << klucz;
  // Without a landing the mean has no value, as an empty cell.
  EXPECT_TRUE(std::isnan(znajdzMiare("czekanie_wyladowanych")->wartosc({})));
}

}  // namespace

}  // namespace lotnisko
