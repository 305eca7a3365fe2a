// The glossary's page and the man pages' FIGURES sections are made from the
// glossary's table; these tests fail when a copy drifts from it, and write
// what the copy should be beside the build.
#include "wspolne/slownik.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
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

TEST(SlownikTest, GlossaryPageAsTheTable) {
  std::string oczekiwana = slownikMarkdown();
  zapiszObok("SLOWNIK.md", oczekiwana);
  EXPECT_EQ(czytaj(ZRODLA_PROJEKTU "/SLOWNIK.md"), oczekiwana)
      << "SLOWNIK.md odbiega od tabeli: nowa tresc jest w SLOWNIK.md "
         "w katalogu testu";
}

TEST(SlownikTest, FiguresSectionsOfTheManPagesAsTheTable) {
  const std::pair<const char*, std::vector<Plik>> strony[] = {
      {"/program/lotnisko.h2m",
       {Plik::RAPORT, Plik::ZDARZENIA, Plik::SAMOLOTY, Plik::PRZYCZYNY}},
      {"/eksperyment/lotnisko-eksperyment.h2m",
       {Plik::WYNIKI, Plik::PRZYCZYNY, Plik::PODSUMOWANIA, Plik::GODZINY}},
  };
  for (const auto& [plik, pliki] : strony) {
    std::string oczekiwana = slownikRoff(pliki);
    std::string nazwa = plik;
    zapiszObok("FIGURES-" + nazwa.substr(nazwa.rfind('/') + 1), oczekiwana);
    EXPECT_EQ(sekcja(czytaj(std::string(ZRODLA_PROJEKTU) + plik), "FIGURES"),
              oczekiwana)
        << plik;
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
