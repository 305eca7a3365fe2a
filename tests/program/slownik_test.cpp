// Every column lotnisko writes, and every line of its report, has its
// definition in the glossary; the glossary defines nothing it does not
// write.
#include "wspolne/slownik.h"

#include <gtest/gtest.h>
#include <lotnisko/lotnisko.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "samoloty_csv.h"
#include "zdarzenia_csv.h"

namespace lotnisko {

namespace {

// Splits just the header line at its commas. Text without a newline is taken whole as the header,
// since substr up to npos runs to the end.
std::vector<std::string> kolumny(const std::string& csv) {
  std::vector<std::string> k;
  std::istringstream naglowek(csv.substr(0, csv.find('\n')));
  for (std::string kolumna; std::getline(naglowek, kolumna, ',');)
    k.push_back(kolumna);
  return k;
}

std::set<std::string> hasla(Plik plik) {
  std::set<std::string> s;
  for (const Haslo& h : slownik())
    if (h.plik == plik) s.insert(h.klucz);
  return s;
}

// The files of a run of a schedule, which have every column.
TEST(SlownikProgramuTest, EveryColumnIsDefined) {
  const std::vector<Lot> rozklad = {{0, -1, "LO1"}};
  // Both writers get an empty first argument, because only the header line of each text is read.
  const std::pair<Plik, std::string> pliki[] = {
      {Plik::SAMOLOTY, samolotyCsv({}, true)},
      {Plik::ZDARZENIA, zdarzeniaCsv({}, rozklad)}};
  for (const auto& [plik, csv] : pliki) {
    std::vector<std::string> k = kolumny(csv);
    for (const std::string& kolumna : k)
      EXPECT_NE(znajdzHaslo(plik, kolumna), nullptr) << kolumna;
    // The loop above names a column the glossary lacks; comparing the sets also catches a glossary
    // key that no column uses.
    EXPECT_EQ(std::set<std::string>(k.begin(), k.end()), hasla(plik));
  }
}

// An empty text is refused, so "..." must stand for at least one digit. The cast matters because
// isdigit is undefined for a negative char.
bool cyfry(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char z) {
    return std::isdigit(static_cast<unsigned char>(z));
  });
}

// A report line "L: <words> <number>...": the glossary's key, with "..."
// where a number stands in the middle.
bool pasuje(const std::string& linia, const std::string& klucz) {
  std::size_t kropki = klucz.find("...");
  // A key without "..." must be followed by a space and a digit. A line that ends right after the
  // space reads the string's terminating null, which is no digit.
  if (kropki == std::string::npos)
    return linia.starts_with(klucz + " ") &&
           std::isdigit(static_cast<unsigned char>(linia[klucz.size() + 1]));
  std::string przed = klucz.substr(0, kropki), po = klucz.substr(kropki + 3);
  // The size test comes first so that the subtraction below cannot wrap. With key "x ... y" and
  // line "x 12 y", 6 > 2 + 2 and the middle is "12".
  return linia.size() > przed.size() + po.size() && linia.starts_with(przed) &&
         linia.ends_with(po) &&
         cyfry(std::string_view(linia).substr(
             przed.size(), linia.size() - przed.size() - po.size()));
}

TEST(SlownikProgramuTest, EveryReportLineIsDefined) {
  std::ostringstream raport;
  Lotnisko lotnisko(Parametry{}, &raport);
  lotnisko.statystykiKonca(0);
  std::set<std::string> uzyte;
  std::istringstream linie(raport.str());
  for (std::string linia; std::getline(linie, linia);) {
    // Lines that carry no label, such as the blank separators, need no definition.
    if (!linia.starts_with("L: ") || linia == "L: ") continue;
    int ile = 0;
    for (const std::string& klucz : hasla(Plik::RAPORT))
      if (pasuje(linia.substr(3), klucz)) {
        ++ile;
        uzyte.insert(klucz);
      }
    // Two matches are as wrong as none: each report line must belong to a single key.
    EXPECT_EQ(ile, 1) << linia;
  }
  // A key that matched no line would be a definition of something the report does not write.
  EXPECT_EQ(uzyte, hasla(Plik::RAPORT));
}

TEST(SlownikProgramuTest, EveryCauseIsDefined) {
  std::set<std::string> nazwy;
  for (int i = 0; i < LICZBA_PRZYCZYN; ++i)
    nazwy.insert(nazwaPrzyczyny(static_cast<PrzyczynaKatastrofy>(i)));
  EXPECT_EQ(nazwy, hasla(Plik::PRZYCZYNY));
}

}  // namespace

}  // namespace lotnisko
