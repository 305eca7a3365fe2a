// The options of choosing the best point, read as the program reads them.
#include "cli/opcje_najlepszego.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/opcje.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

// Puts the program's name at index 0, as main would receive it, and reads the rest as options. The
// name must go in before the pointers are taken, since inserting moves the strings; slowa then
// outlives the call that uses them. Text the reader prints lands in wyjscie and is dropped.
std::optional<Opcje> czytaj(std::vector<std::string> slowa) {
  slowa.insert(slowa.begin(), "lotnisko-eksperyment");
  std::vector<const char*> argv;
  for (const std::string& s : slowa) argv.push_back(s.c_str());
  std::ostringstream wyjscie;
  return czytajOpcje(static_cast<int>(argv.size()), argv.data(), wyjscie);
}

// Gives the refusal's message, or an empty string when the options are accepted. A search for any
// expected text in an empty string fails, so options wrongly accepted show up as a failure.
// Exceptions of other types pass through and fail the test.
std::string blad(std::vector<std::string> slowa) {
  try {
    czytaj(std::move(slowa));
  } catch (const BladWejscia& b) {
    return b.what();
  }
  return "";
}

TEST(OpcjeNajlepszego, AcceptedChoiceCarriesEverySetting) {
  // The first stage of 12 and the level of 0.9 differ from the defaults of 20 and 0.95, so a
  // setting that got lost on the way would be noticed.
  std::optional<Opcje> o =
      czytaj({"--przeglad", "pasy=1,2", "--najlepszy", "max:starty", "--strefa",
              "0.5", "--przebiegi-wstepne", "12", "--ufnosc", "0.9",
              "--maks-przebiegow", "300"});
  ASSERT_TRUE(o && o->najlepszy);
  const ZadanieNajlepszego& z = *o->najlepszy;
  EXPECT_EQ(z.wybor.kierunek, Kierunek::Max);
  // z.miara is an index into miary(); comparing the key keeps the test independent of the order of
  // that list.
  EXPECT_STREQ(miary()[z.miara].klucz, "starty");
  EXPECT_EQ(z.wybor.strefa, 0.5);
  EXPECT_EQ(z.wybor.wstepne, 12u);
  EXPECT_EQ(z.wybor.ufnosc, 0.9);
  EXPECT_EQ(z.wybor.maksPrzebiegow, 300u);
  // The runs of every point are bounded by the maximum, not by -n.
  EXPECT_EQ(o->przebiegi, 300u);
}

TEST(OpcjeNajlepszego, DefaultsOfTheFirstStageAndTheLevel) {
  std::optional<Opcje> o = czytaj({"--najlepszy", "min:katastrofy", "--strefa",
                                   "1", "--przeglad", "pasy=1,2"});
  ASSERT_TRUE(o && o->najlepszy);
  EXPECT_EQ(o->najlepszy->wybor.kierunek, Kierunek::Min);
  EXPECT_EQ(o->najlepszy->wybor.wstepne, 20u);
  EXPECT_EQ(o->najlepszy->wybor.ufnosc, 0.95);
}

TEST(OpcjeNajlepszego, RefusalsNameTheOption) {
  // A sweep of two points goes before each row's words, so there is something to choose between
  // and the refusal comes from the row itself.
  const std::vector<std::string> p = {"--przeglad", "pasy=1,2"};
  struct Przypadek {
    std::vector<std::string> slowa;
    const char* oczekiwany;
  };
  // The zone must be positive and finite: 0, -1 and inf get the same answer. "-n 100" is refused
  // under the long name --przebiegi, whichever form was typed.
  const std::vector<Przypadek> przypadki = {
      {{"--najlepszy", "max:starty"}, "potrzebuje opcji --strefa"},
      {{"--najlepszy", "starty", "--strefa", "1"}, "min:MIARA albo max:MIARA"},
      {{"--najlepszy", "sredni:starty", "--strefa", "1"}, "min:MIARA"},
      {{"--najlepszy", "max:nic", "--strefa", "1"}, "nieznana miara"},
      {{"--najlepszy", "max:starty", "--strefa", "0"}, "liczba dodatnia"},
      {{"--najlepszy", "max:starty", "--strefa", "-1"}, "liczba dodatnia"},
      {{"--najlepszy", "max:starty", "--strefa", "inf"}, "liczba dodatnia"},
      {{"--najlepszy", "max:starty", "--strefa", "1", "--przebiegi-wstepne",
        "1"},
       "--przebiegi-wstepne"},
      {{"--strefa", "1"}, "--strefa dziala tylko z --najlepszy"},
      {{"--przebiegi-wstepne", "10"}, "dziala tylko z --najlepszy"},
      {{"--najlepszy", "max:starty", "--strefa", "1", "-n", "100"},
       "--przebiegi i --najlepszy wykluczaja sie"},
      {{"--najlepszy", "max:starty", "--strefa", "1", "--dokladnosc", "0.1"},
       "--dokladnosc i --najlepszy wykluczaja sie"},
      {{"--maks-przebiegow", "100"}, "--dokladnosc, --cel albo --najlepszy"},
      {{"--najlepszy", "max:starty", "--strefa", "1", "--czesc", "1/2"},
       "--baza"},
  };
  for (const Przypadek& c : przypadki) {
    std::vector<std::string> slowa = p;
    slowa.insert(slowa.end(), c.slowa.begin(), c.slowa.end());
    EXPECT_NE(blad(slowa).find(c.oczekiwany), std::string::npos)
        << blad(slowa) << " / " << c.oczekiwany;
  }
}

// A merge takes the choice from its own options: the runs are in the files.
TEST(OpcjeNajlepszego, MergeTakesTheChoiceButNotTheMaximum) {
  // No a.csv is made, so this passes only while reading the options does not need the file.
  std::optional<Opcje> o = czytaj(
      {"--polacz", "a.csv", "--najlepszy", "min:czas_konca", "--strefa", "2"});
  ASSERT_TRUE(o && o->najlepszy);
  // The same words plus --maks-przebiegow: as they were accepted without it, the refusal can only
  // be due to that option.
  EXPECT_NE(blad({"--polacz", "a.csv", "--najlepszy", "min:czas_konca",
                  "--strefa", "2", "--maks-przebiegow", "50"})
                .find("nie dotyczy --polacz"),
            std::string::npos);
}

}  // namespace

}  // namespace lotnisko
