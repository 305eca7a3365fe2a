// The glossary's page and the man pages' FIGURES sections are made from the
// glossary's table; these tests fail when a copy drifts from it, and write
// what the copy should be beside the build.
#include "wspolne/slownik.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace lotnisko {

namespace {

std::string czytaj(const std::string& sciezka) {
  std::ifstream f(sciezka, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The text of one [SECTION] of a help2man include file.
std::string sekcja(const std::string& h2m, const std::string& nazwa) {
  std::size_t od = h2m.find("[" + nazwa + "]\n");
  if (od == std::string::npos) return {};
  od = h2m.find('\n', od) + 1;
  std::size_t koniec = h2m.find("\n[", od);
  return h2m.substr(
      od, koniec == std::string::npos ? std::string::npos : koniec + 1 - od);
}

void zapiszObok(const std::string& nazwa, const std::string& tresc) {
  std::ofstream(nazwa, std::ios::binary) << tresc;
}

TEST(SlownikTest, GlossaryPagesAsTheTable) {
  const std::pair<const char*, JezykSlownika> strony[] = {
      {"SLOWNIK.md", JezykSlownika::POLSKI},
      {"GLOSSARY.md", JezykSlownika::ANGIELSKI}};
  for (const auto& [nazwa, jezyk] : strony) {
    std::string oczekiwana = slownikMarkdown(jezyk);
    zapiszObok(nazwa, oczekiwana);
    EXPECT_EQ(czytaj(std::string(ZRODLA_PROJEKTU "/") + nazwa), oczekiwana)
        << nazwa << " odbiega od tabeli: nowa tresc jest w " << nazwa
        << " w katalogu testu";
  }
}

// Each man page in each language: the Polish include file beside the
// English one (.en.h2m).
TEST(SlownikTest, FiguresSectionsOfTheManPagesAsTheTable) {
  const std::vector<Plik> lotnisko = {Plik::RAPORT, Plik::ZDARZENIA,
                                      Plik::SAMOLOTY, Plik::PRZYCZYNY};
  const std::vector<Plik> eksperyment = {Plik::WYNIKI, Plik::PRZYCZYNY,
                                         Plik::PODSUMOWANIA, Plik::GODZINY};
  const std::tuple<const char*, std::vector<Plik>, JezykSlownika> strony[] = {
      {"/program/lotnisko.h2m", lotnisko, JezykSlownika::POLSKI},
      {"/program/lotnisko.en.h2m", lotnisko, JezykSlownika::ANGIELSKI},
      {"/eksperyment/lotnisko-eksperyment.h2m", eksperyment,
       JezykSlownika::POLSKI},
      {"/eksperyment/lotnisko-eksperyment.en.h2m", eksperyment,
       JezykSlownika::ANGIELSKI},
  };
  for (const auto& [plik, pliki, jezyk] : strony) {
    std::string oczekiwana = slownikRoff(pliki, jezyk);
    std::string nazwa = plik;
    zapiszObok("FIGURES-" + nazwa.substr(nazwa.rfind('/') + 1), oczekiwana);
    EXPECT_EQ(sekcja(czytaj(std::string(ZRODLA_PROJEKTU) + plik), "FIGURES"),
              oczekiwana)
        << plik;
  }
}

// Every entry says the same in both languages: words and a definition in
// each, and a unit in English exactly where it has one in Polish.
TEST(SlownikTest, EveryEntryInBothLanguages) {
  for (const Haslo& h : slownik()) {
    OpisHasla en = opisHasla(h, JezykSlownika::ANGIELSKI);
    OpisHasla pl = opisHasla(h, JezykSlownika::POLSKI);
    EXPECT_NE(std::string(en.krotko), "") << h.klucz;
    EXPECT_NE(std::string(en.definicja), "") << h.klucz;
    EXPECT_NE(std::string(en.definicja), pl.definicja) << h.klucz;
    EXPECT_EQ(*en.jednostka == '\0', *pl.jednostka == '\0') << h.klucz;
    EXPECT_EQ(std::string(pl.definicja), h.definicja) << h.klucz;
  }
}

// Each word once in its output, with a definition; a unit where it counts.
TEST(SlownikTest, EveryEntryOnceWithADefinition) {
  std::set<std::pair<Plik, std::string>> widziane;
  for (const Haslo& h : slownik()) {
    EXPECT_TRUE(widziane.insert({h.plik, h.klucz}).second) << h.klucz;
    EXPECT_NE(std::string(h.definicja), "") << h.klucz;
    EXPECT_NE(std::string(h.krotko), "") << h.klucz;
    EXPECT_EQ(znajdzHaslo(h.plik, h.klucz), &h);
  }
  EXPECT_EQ(znajdzHaslo(Plik::WYNIKI, "nie_ma_takiej"), nullptr);
}

TEST(SlownikTest, LowestFuelIsTheFuelOfAHoldingAircraft) {
  const Haslo* h = znajdzHaslo(Plik::WYNIKI, "minimalne_paliwo");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(std::string(h->krotko).find("ladowani"), std::string::npos);
  EXPECT_NE(std::string(h->krotko).find("czekajacego"), std::string::npos);
}

}  // namespace

}  // namespace lotnisko
