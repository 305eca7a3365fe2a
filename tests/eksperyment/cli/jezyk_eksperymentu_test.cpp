// lotnisko-eksperyment in English and in Polish, chosen by the locale a
// user's shell gives it, and its options under either language's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "w_jezyku.h"

namespace lotnisko {
namespace {

// Hands both lists on unchanged to uruchomWJezyku, so both tests start the program the same way.
// srodowisko holds NAME=value entries and may be empty, as in the "help, unset" row; opcje holds
// the options alone, without the program's name.
WynikProcesu uruchom(const std::vector<std::string>& srodowisko,
                     const std::vector<std::string>& opcje) {
  return uruchomWJezyku(srodowisko, opcje);
}

// One start of the program and what must come of it. All rows run inside a single test, so co is
// put in each failure message to tell which row failed.
struct Przypadek {
  const char* co;
  std::vector<std::string> srodowisko;
  std::vector<std::string> opcje;
  // 0 where the help is printed, 2 where the options are refused.
  int status;
  std::vector<std::string> wyjscie;  // each somewhere in stdout + stderr
};

TEST(JezykEksperymentuTest, HelpAndRefusalsSpeakTheLocalesLanguage) {
  // Several rows give an option by its name in the other language: "--ufnosc 2" under ANGIELSKI
  // must still answer "must be in (0, 1)". That shows the message follows the locale and not the
  // spelling typed. A quoted value stays as typed, so 'pasy=1,2' appears beside the translated
  // --runways.
  const std::vector<Przypadek> przypadki = {
      {"help, unset",
       {},
       {"--help"},
       0,
       {"Runs:\n", "-n,--runs,--przebiegi N",
        "Examples of studies:", "show this help and exit"}},
      {"help, C", ANGIELSKI, {"--help"}, 0, {"Choosing the best point:\n"}},
      {"help, en_US", {"LANG=en_US.UTF-8"}, {"--help"}, 0, {"Runs:\n"}},
      {"help, pl_PL",
       POLSKI,
       {"--help"},
       0,
       {"Przebiegi:\n", "-n,--przebiegi,--runs N",
        "Przyklady badan:", "pokaz te pomoc i zakoncz"}},
      {"help, LANGUAGE=pl",
       {"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
       {"--help"},
       0,
       {"Wybor najlepszego punktu:\n"}},
      {"refusal, English",
       ANGIELSKI,
       {"--ufnosc", "2"},
       2,
       {"must be in (0, 1)\n"}},
      {"refusal, Polish",
       POLSKI,
       {"--confidence", "2"},
       2,
       {"musi byc w (0, 1)\n"}},
      {"exclusion, English",
       ANGIELSKI,
       {"--runs", "5", "--precision", "0.1"},
       2,
       {"options --runs and --precision exclude each other"}},
      {"exclusion, Polish",
       POLSKI,
       {"--przebiegi", "5", "--dokladnosc", "0.1"},
       2,
       {"opcje --przebiegi i --dokladnosc wykluczaja sie"}},
      // A set-up value's names in a refusal are those of the language.
      {"swept and fixed, English",
       ANGIELSKI,
       {"--sweep", "pasy=1,2", "--pasy", "3"},
       2,
       {"bad value 'pasy=1,2': the value is already given by option "
        "--runways\n"}},
      {"swept and fixed, Polish",
       POLSKI,
       {"--sweep", "runways=1,2", "--runways", "3"},
       2,
       {"zla wartosc 'runways=1,2': ", "--pasy\n"}},
      {"unknown sweep, English",
       ANGIELSKI,
       {"--sweep", "x=1"},
       2,
       {"unknown set-up value 'x' (there are: runways, gates, stands, "
        "per-hour,"}},
      {"the core's refusal in a sweep, English",
       ANGIELSKI,
       {"--sweep", "runways=0,1"},
       2,
       {"bad value 'runways=0,1': the number of runways must be at least 1, "
        "is 0\n"}},
  };
  for (const Przypadek& p : przypadki) {
    WynikProcesu w = uruchom(p.srodowisko, p.opcje);
    EXPECT_EQ(w.status, p.status) << p.co << ": " << w.bledy;
    // The help comes on standard output and a refusal on standard error; searching both joined
    // spares each row from saying which.
    for (const std::string& tekst : p.wyjscie)
      EXPECT_NE((w.wyjscie + w.bledy).find(tekst), std::string::npos)
          << p.co << ": no '" << tekst << "' in\n"
          << w.wyjscie << w.bledy;
  }
}

// An English name is the same option as its Polish one in any locale: the
// same runs (the same CSV rows), and given under both names it is refused,
// naming both.
TEST(JezykEksperymentuTest, EnglishNamesAreTheSameOptionsAndNotBothAtOnce) {
  // clang-format off
  const std::vector<std::string> polskie = {
      "--przebiegi", "20", "--baza", "3", "--ufnosc", "0.9",
      "--kwantyle", "0.5", "--bez-postepu", "--csv", "-"};
  // The same values in the same order as polskie, so only the names differ. The fixed base makes
  // both commands do runs 3 to 22, without which their rows could not be compared.
  const std::vector<std::string> angielskie = {
      "--runs", "20", "--base", "3", "--confidence", "0.9",
      "--quantiles", "0.5", "--no-progress", "--csv", "-"};
  // clang-format on
  for (const auto& srodowisko : {ANGIELSKI, POLSKI}) {
    WynikProcesu a = uruchom(srodowisko, polskie);
    WynikProcesu b = uruchom(srodowisko, angielskie);
    // Checked first, as two refused commands would both leave standard output empty and so compare
    // equal.
    ASSERT_EQ(a.status, 0) << a.bledy;
    // With "--csv -" standard output holds the rows alone; the table, whose words may depend on
    // the locale, goes to standard error and cannot disturb this comparison.
    EXPECT_EQ(a.wyjscie, b.wyjscie);
  }
  // One command with an option under both names, and the part of the refusal expected in each
  // locale.
  struct Dwie {
    std::vector<std::string> opcje;
    const char* angielski;
    const char* polski;
  };
  // The pairs cover a plain value, a value joined with "=" against one given as the next word, and
  // a flag without a value. The English name comes first in both languages' messages.
  const std::vector<Dwie> dwie = {
      {{"--runs", "5", "--przebiegi", "6"},
       "options --runs and --przebiegi are one value under two names",
       "opcje --runs i --przebiegi to jedna wartosc pod dwiema nazwami"},
      {{"--best=min:katastrofy", "--najlepszy", "min:starty"},
       "options --best and --najlepszy are one value under two names",
       "opcje --best i --najlepszy to jedna wartosc pod dwiema nazwami"},
      {{"--no-progress", "--bez-postepu"},
       "options --no-progress and --bez-postepu are one value under two",
       "opcje --no-progress i --bez-postepu to jedna wartosc pod dwiema"},
  };
  for (const Dwie& d : dwie) {
    WynikProcesu en = uruchom(ANGIELSKI, d.opcje);
    WynikProcesu pl = uruchom(POLSKI, d.opcje);
    EXPECT_EQ(en.status, 2);
    EXPECT_EQ(pl.status, 2);
    // Only standard error is searched here, so a refusal printed on standard output would fail.
    EXPECT_NE(en.bledy.find(d.angielski), std::string::npos) << en.bledy;
    EXPECT_NE(pl.bledy.find(d.polski), std::string::npos) << pl.bledy;
  }
}

}  // namespace
}  // namespace lotnisko
