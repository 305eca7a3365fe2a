// The table of options against the program that reads it: every option has
// its row, the modes and studies a row names take it and the others refuse
// it, and a Slurm task and the merge get exactly the options their rows
// give them.
#include "cli/tabela_opcji.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/opcje.h"
#include "katalog_testu.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

using namespace tabela;

using Slowa = std::vector<std::string>;

// A value each option takes, by long name; a set-up option stands for
// its block. An option of the table with no sample here fails the tests.
const std::map<std::string, Slowa> PROBKI = {
    {"--przebiegi", {"--przebiegi", "100"}},
    {"--baza", {"--baza", "1"}},
    {"--watki", {"--watki", "2"}},
    {"--przeglad", {"--przeglad", "bramy=1,2"}},
    {"--scenariusze", {"--scenariusze", "a.toml"}},
    {"--punkty", {"--punkty", "p.toml"}},
    {"--koszt", {"--koszt", "80*pasy"}},
    {"--wznow", {"--wznow"}},
    {"--bez-sumy-kontrolnej", {"--bez-sumy-kontrolnej"}},
    {"--pasy", {"--pasy", "3"}},
    {"--csv", {"--csv", "c.csv"}},
    {"--json", {"--json", "j.json"}},
    {"--wykres", {"--wykres", "w.svg"}},
    {"--strona", {"--strona", "s.html"}},
    {"--godziny", {"--godziny", "g.csv"}},
    {"--okres", {"--okres", "30"}},
    {"--wykres-osie", {"--wykres-osie", "bramy"}},
    {"--miara", {"--miara", "starty"}},
    {"--ufnosc", {"--ufnosc", "0.9"}},
    {"--jednostronnie", {"--jednostronnie"}},
    {"--kwantyle", {"--kwantyle", "0.5"}},
    {"--wzgledem", {"--wzgledem", "bramy=1"}},
    {"--bez-postepu", {"--bez-postepu"}},
    {"--dokladnosc", {"--dokladnosc", "0.1"}},
    {"--dokladnosc-bezwzgledna", {"--dokladnosc-bezwzgledna"}},
    {"--maks-przebiegow", {"--maks-przebiegow", "4000"}},
    {"--cel", {"--cel", "katastrofy<0.1"}},
    {"--najlepszy", {"--najlepszy", "min:katastrofy"}},
    {"--strefa", {"--strefa", "1"}},
    {"--przebiegi-wstepne", {"--przebiegi-wstepne", "12"}},
    {"--czesc", {"--czesc", "1/2"}},
    {"--polacz", {"--polacz", "a.csv"}},
    {"--polacz-godziny", {"--polacz-godziny", "h.csv"}},
    {"--slurm", {"--slurm", "2"}},
    {"--katalog", {"--katalog", "k"}},
    {"--sbatch", {"--sbatch", "--partition=p --time=5"}},
    {"--sbatch-polacz", {"--sbatch-polacz", "--mem=2G"}},
};

std::string dlugaNazwa(const OpisOpcji& w) {
  if (w.rodzaj == Rodzaj::Ustawienia) return "--pasy";
  return w.nazwy.substr(w.nazwy.find_last_of(',') + 1);
}

// The options that end the program before any mode is chosen.
bool konczy(const OpisOpcji& w) {
  return w.rodzaj == Rodzaj::Pomoc || dlugaNazwa(w) == "--version";
}

Slowa slowaOpcji(const std::vector<std::string>& nazwy) {
  Slowa s;
  for (const std::string& n : nazwy) {
    const Slowa& p = PROBKI.at(n);
    s.insert(s.end(), p.begin(), p.end());
  }
  return s;
}

std::optional<Opcje> czytaj(const Slowa& slowa) {
  std::vector<const char*> argv = {"lotnisko-eksperyment"};
  for (const std::string& s : slowa) argv.push_back(s.c_str());
  std::ostringstream wyjscie;
  return czytajOpcje(static_cast<int>(argv.size()), argv.data(), wyjscie);
}

// What the refusal says, empty when the command line is taken.
std::string odmowa(const Slowa& slowa) {
  try {
    czytaj(slowa);
  } catch (const BladWejscia& b) {
    return b.what();
  }
  return "";
}

TEST(TabelaOpcji, EveryOptionOfTheProgramHasOneRowAndASample) {
  CLI::App app;
  TekstyOpcji t;
  dodajOpcjeEksperymentu(app, t);
  for (const CLI::Option* o : app.get_options())
    EXPECT_NE(opisOpcji(o->get_name()), nullptr) << o->get_name();
  std::set<std::string> nazwy;
  for (const OpisOpcji& w : tabelaOpcji()) {
    EXPECT_TRUE(nazwy.insert(dlugaNazwa(w)).second) << w.nazwy;
    EXPECT_EQ(opisOpcji(dlugaNazwa(w)), &w) << w.nazwy;
    EXPECT_TRUE(konczy(w) || PROBKI.count(dlugaNazwa(w)) == 1) << w.nazwy;
  }
  EXPECT_EQ(opisOpcji("--scenariusz")->rodzaj, Rodzaj::Ustawienia);
  EXPECT_EQ(opisOpcji("--nieznana"), nullptr);
}

// Every option but the few already English has an English name of its
// own, and the options a task or the merge receives are named as in their
// rows whichever name was typed, so that the jobs do not depend on it.
TEST(TabelaOpcji, EnglishNamesAreOwnAndJobsGetTheRowsNames) {
  const std::set<std::string> angielskie = {"--csv",    "--json", "--slurm",
                                            "--sbatch", "--help", "--version"};
  std::set<std::string> nazwy;
  for (const OpisOpcji& w : tabelaOpcji()) {
    if (w.rodzaj == Rodzaj::Ustawienia) continue;
    const std::string n = dlugaNazwa(w);
    EXPECT_EQ(w.angielska.empty(), angielskie.count(n) == 1) << n;
    if (w.angielska.empty()) continue;
    EXPECT_TRUE(nazwy.insert(w.angielska).second) << w.angielska;
    EXPECT_EQ(opisOpcji(w.angielska), &w) << w.angielska;
    EXPECT_EQ(opisOpcji(n), &w) << n;
  }
  std::optional<Opcje> o =
      czytaj({"--runs", "100", "--base", "1", "--sweep", "bramy=1,2",
              "--target", "katastrofy<0.1", "--slurm", "2", "--dir", "k"});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->opcjeZadan,
            (Slowa{"--przebiegi=100", "--baza=1", "--przeglad=bramy=1,2",
                   "--cel=katastrofy<0.1"}));
  EXPECT_EQ(o->opcjePolaczenia,
            (Slowa{"--przebiegi=100", "--cel=katastrofy<0.1"}));
}

// The samples' named points, in a folder of the test's own made the
// current one while the test reads them.
class WKataloguProbek {
 public:
  WKataloguProbek() {
    std::ofstream(katalog / "a.toml") << "pasy = 2\n";
    std::ofstream(katalog / "p.toml") << "[[punkt]]\nnazwa = \"p\"\n";
    std::filesystem::current_path(katalog);
  }
  ~WKataloguProbek() { std::filesystem::current_path(byl); }

 private:
  KatalogTestu katalog{"tabela_opcji_test"};
  std::filesystem::path byl = std::filesystem::current_path();
};

// The command lines, together giving every option of each mode.
const std::map<unsigned, std::vector<std::vector<std::string>>> W_TRYBIE = {
    {SLURM,
     {{"--przebiegi", "--baza", "--watki", "--przeglad", "--pasy", "--wykres",
       "--strona", "--wykres-osie", "--miara", "--ufnosc", "--jednostronnie",
       "--kwantyle", "--wzgledem", "--bez-postepu", "--slurm", "--katalog",
       "--sbatch", "--sbatch-polacz"},
      {"--przebiegi", "--baza", "--przeglad", "--cel", "--maks-przebiegow",
       "--slurm", "--katalog"},
      {"--baza", "--przeglad", "--najlepszy", "--strefa", "--przebiegi-wstepne",
       "--maks-przebiegow", "--slurm", "--katalog"},
      {"--przebiegi", "--punkty", "--koszt", "--slurm", "--katalog"},
      {"--baza", "--scenariusze", "--slurm", "--katalog"},
      {"--przebiegi", "--godziny", "--okres", "--slurm", "--katalog"}}},
    {POLACZ,
     {{"--polacz", "--csv", "--json", "--wykres", "--strona", "--wykres-osie",
       "--miara", "--ufnosc", "--jednostronnie", "--kwantyle", "--wzgledem",
       "--bez-postepu", "--bez-sumy-kontrolnej"},
      {"--polacz", "--godziny", "--okres", "--polacz-godziny"},
      {"--polacz", "--cel", "--przebiegi", "--koszt"},
      {"--polacz", "--najlepszy", "--strefa", "--przebiegi-wstepne"}}},
};

// The options a mode takes are taken together; every option it lacks is
// refused in it.
TEST(TabelaOpcji, EachModeTakesItsRowsAndRefusesTheOthers) {
  WKataloguProbek probki;
  const std::map<unsigned, Slowa> podstawa = {
      {SLURM, {"--slurm", "2", "--katalog", "k"}},
      {POLACZ, {"--polacz", "a.csv"}}};
  for (const auto& [tryb, wiersze] : W_TRYBIE) {
    std::set<std::string> podane;
    for (const std::vector<std::string>& nazwy : wiersze) {
      EXPECT_EQ(odmowa(slowaOpcji(nazwy)), "") << nazwy.front();
      podane.insert(nazwy.begin(), nazwy.end());
    }
    for (const OpisOpcji& w : tabelaOpcji()) {
      if (konczy(w)) continue;
      const std::string n = dlugaNazwa(w);
      if ((w.tryby & tryb) != 0) {
        EXPECT_EQ(podane.count(n), 1u) << n << " nie sprawdzona";
        continue;
      }
      Slowa s = podstawa.at(tryb);
      s.insert(s.end(), PROBKI.at(n).begin(), PROBKI.at(n).end());
      EXPECT_NE(odmowa(s), "") << n << " przyjeta";
    }
  }
}

// "--name=value" of each option given whose row `odbiorca` receives, in the
// order of the table.
Slowa oczekiwane(const std::vector<std::string>& nazwy, Odbiorcy odbiorca) {
  const bool cele =
      std::find(nazwy.begin(), nazwy.end(), "--cel") != nazwy.end();
  Slowa s;
  for (const OpisOpcji& w : tabelaOpcji()) {
    const std::string n = dlugaNazwa(w);
    if (std::find(nazwy.begin(), nazwy.end(), n) == nazwy.end()) continue;
    bool dostaje = (w.odbiorcy & odbiorca) != 0 ||
                   (odbiorca == POLACZENIE && cele &&
                    (w.odbiorcy & POLACZENIE_Z_CELEM) != 0);
    Slowa p = PROBKI.at(n);
    // A task reads the named points' files wherever it runs.
    if (n == "--scenariusze" || n == "--punkty")
      p[1] = (std::filesystem::current_path() / p[1]).string();
    if (dostaje) s.push_back(p.size() == 1 ? p[0] : p[0] + "=" + p[1]);
  }
  return s;
}

TEST(TabelaOpcji, TasksAndTheMergeGetTheOptionsTheirRowsGive) {
  WKataloguProbek probki;
  for (const std::vector<std::string>& nazwy : W_TRYBIE.at(SLURM)) {
    std::optional<Opcje> o = czytaj(slowaOpcji(nazwy));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->opcjeZadan, oczekiwane(nazwy, ZADANIE));
    EXPECT_EQ(o->opcjePolaczenia, oczekiwane(nazwy, POLACZENIE));
  }
  // With targets, -n is the first batch, which the merge replays.
  std::optional<Opcje> o = czytaj(slowaOpcji(W_TRYBIE.at(SLURM)[1]));
  ASSERT_TRUE(o);
  EXPECT_EQ(o->opcjePolaczenia,
            (Slowa{"--przebiegi=100", "--cel=katastrofy<0.1"}));
  EXPECT_EQ(o->opcjeZadan.front(), "--przebiegi=100");
}

// The option that asks for each study.
const std::map<unsigned, std::vector<std::string>> BADANIA = {
    {DOKLADNOSC, {"--dokladnosc"}},
    {CELE, {"--cel"}},
    {NAJLEPSZY, {"--najlepszy", "--strefa", "--przeglad"}},
};

// An option of some studies is refused without them and taken with each.
TEST(TabelaOpcji, StudyOptionsWorkOnlyWithTheirStudies) {
  for (const OpisOpcji& w : tabelaOpcji()) {
    const std::string n = dlugaNazwa(w);
    if (w.badania == WSZYSTKIE) continue;
    bool zaczyna = false;
    for (const auto& [b, nazwy] : BADANIA)
      if (std::find(nazwy.begin(), nazwy.end(), n) != nazwy.end())
        zaczyna = true;
    if (zaczyna) continue;
    EXPECT_NE(odmowa(PROBKI.at(n)), "") << n;
    for (const auto& [b, nazwy] : BADANIA) {
      if ((w.badania & b) == 0) continue;
      std::vector<std::string> z = nazwy;
      z.push_back(n);
      EXPECT_EQ(odmowa(slowaOpcji(z)), "") << n << " z " << nazwy.front();
    }
  }
}

}  // namespace
}  // namespace lotnisko
