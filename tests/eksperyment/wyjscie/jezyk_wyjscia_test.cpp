// The table and the page of an experiment in the language of the locale a
// user's shell gives it: English under C, unset or English, Polish under a
// Polish locale, and the page says which in its lang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_w_katalogu.h"
#include "w_jezyku.h"

namespace lotnisko {
namespace {

class JezykWyjsciaTest : public TestWKatalogu {
 protected:
  // The name goes to the base class, and the one test below runs all its cases in this same
  // fixture, so they share its files.
  JezykWyjsciaTest() : TestWKatalogu("jezyk_wyjscia") {}
};

// One start of the program: the variables it sees, the extra options, and the text to look for. An
// empty list checks nothing, which is how the one-sided cases leave the page alone.
struct Przypadek {
  const char* co;
  std::vector<std::string> srodowisko;
  std::vector<std::string> opcje;   // besides the design's
  std::vector<std::string> tabela;  // each somewhere in the table
  std::vector<std::string> strona;  // each somewhere in the page
  // Searched for in the table as well as in the page.
  std::vector<std::string> obce;    // none anywhere: the other language
};

// clang-format off
const std::vector<std::string> PO_ANGIELSKU = {
    "<html lang=\"en\">", "<h2>Experiment</h2>",
    "<th>runs per point</th><td>20</td>", "<h2>Points (2)</h2>",
    "<th>factor pasy [runways]</th>",
    "<tr><th>point</th><th>cost</th><th>pasy</th><th>runs</th>"
    "<th>unfinished</th>",
    "<b>katastrofy</b> [aircraft]: crashes", "<th>std. dev.</th>",
    "<h2>Runs to replay</h2>", "<code>lotnisko --run ", "--page run-",
    "<h2>By the hour</h2>", "przyloty: arrivals in the period",
    "hour of the day (h from midnight)"};
// Holds only words that differ between the languages. Names such as pasy and katastrofy stand in
// the expected text of both, so they could not tell one from the other.
const std::vector<std::string> NIE_PO_ANGIELSKU = {
    "lang=\"pl\"", "punkt 1/2", "nieukonczone", "Przebiegi do odtworzenia",
    "godzina dnia", "--przebieg ", "popyt"};
// Fragments are matched byte for byte, so the Polish words are spelled without diacritics, as in
// "polnocy". Where no comma parts two literals they join into one string: the header row must
// appear unbroken from "punkt" to "nieukonczone".
const std::vector<std::string> PO_POLSKU = {
    "<html lang=\"pl\">", "<h2>Eksperyment</h2>",
    "<th>przebiegi</th><td>20</td>", "<h2>Punkty (2)</h2>",
    "<th>czynnik pasy [pasy]</th>",
    "<tr><th>punkt</th><th>koszt</th><th>pasy</th><th>przebiegi</th>"
    "<th>nieukonczone</th>",
    "<b>katastrofy</b> [samoloty]: katastrofy", "<th>odch. std.</th>",
    "<h2>Przebiegi do odtworzenia</h2>", "<code>lotnisko --przebieg ",
    "--strona przebieg-", "<h2>Po godzinach</h2>",
    "godzina dnia (h od polnocy)"};
// The mirror of the list for English; a heading left untranslated in the Polish output is caught
// here.
const std::vector<std::string> NIE_PO_POLSKU = {
    "lang=\"en\"", "point 1 of 2", "unfinished", "Runs to replay",
    "hour of the day", "--run ", "demand"};
// clang-format on

TEST_F(JezykWyjsciaTest, TableAndPageSpeakTheLocalesLanguage) {
  // Built when the test runs, so the lists above are already initialised when they are copied in.
  // The spaces inside the table fragments are column padding, so a changed column width fails
  // these cases too. An empty environment still gets PATH from uruchomWJezyku and must give
  // English, while LANGUAGE=pl must give Polish even with LC_ALL=C.UTF-8.
  const std::vector<Przypadek> przypadki = {
      {"English, C",
       ANGIELSKI,
       {},
       {"point 1 of 2: pasy = 1, costing 80 (runs: 20, unfinished: 0)\n"
        "figure                          mean     std.dev ",
        "  unit\n",
        "95% intervals of the percentiles (from the runs' ranks, with no "
        "assumption on the distribution):\nfigure ",
        "katastrofy: the least in run ",
        "\nby the hour (mean+-half of the 95% interval",
        "\n    hour     n  demand "},
       PO_ANGIELSKU,
       NIE_PO_ANGIELSKU},
      {"English, unset",
       {},
       {},
       {"costing 80"},
       PO_ANGIELSKU,
       NIE_PO_ANGIELSKU},
      {"English, en_US",
       {"LANG=en_US.UTF-8"},
       {},
       {"point 2 of 2"},
       {"<html lang=\"en\">"},
       {"punkt 2/2"}},
      {"Polish, pl_PL",
       POLSKI,
       {},
       {"punkt 1/2: pasy = 1, koszt 80 (przebiegi: 20, nieukonczone: 0)\n"
        "miara                        srednia    odch.std ",
        "  jednostka\n",
        "przedzialy kwantyli 95% (z pozycji przebiegow, bez zalozen o "
        "rozkladzie):\nmiara ",
        "katastrofy: najmniej w przebiegu ",
        "\npo godzinach (srednia+-polowa przedzialu 95%",
        "\n godzina     n   popyt "},
       PO_POLSKU,
       NIE_PO_POLSKU},
      {"Polish, LANGUAGE=pl",
       {"LC_ALL=C.UTF-8", "LANGUAGE=pl"},
       {},
       {"punkt 2/2"},
       {"<html lang=\"pl\">"},
       {"point 2 of 2"}},
      {"one-sided, English",
       ANGIELSKI,
       {"--one-sided"},
       {"one-sided bounds, each with confidence 95%: mean >= lower, "
        "mean <= upper\n"},
       {},
       {}},
      {"one-sided, Polish",
       POLSKI,
       {"--one-sided"},
       {"granice jednostronne, kazda z ufnoscia 95%: srednia >= dolna, "
        "srednia <= gorna\n"},
       {},
       {}},
  };
  for (const Przypadek& p : przypadki) {
    // The expected text follows from these values: pasy=1,2 makes two points, hence "point 1 of 2"
    // and "Points (2)"; 80*pasy at pasy = 1 is the cost 80; -n 20 is the count of runs. Change one
    // and the lists must change with it. The option names stay English in the Polish cases, so
    // only the environment chooses the language.
    std::vector<std::string> opcje = {"-n",
                                      "20",
                                      "-b",
                                      "1",
                                      "--no-progress",
                                      "--sweep",
                                      "pasy=1,2",
                                      "--cost",
                                      "80*pasy",
                                      "--quantiles",
                                      "0.5",
                                      "--start",
                                      "05:00",
                                      "--end",
                                      "08:00",
                                      "--hours",
                                      sciezka("g.csv"),
                                      "--page",
                                      sciezka("s.html")};
    // Appended after the last complete pair of option and value, so an extra such as --one-sided
    // is not taken as the value of --page.
    opcje.insert(opcje.end(), p.opcje.begin(), p.opcje.end());
    WynikProcesu w = uruchomWJezyku(p.srodowisko, opcje);
    // A failed run ends the whole test, since there would be no output worth searching; the checks
    // below only record a failure and go on to the next fragment.
    ASSERT_EQ(w.status, 0) << p.co << ": " << w.bledy;
    // Every case writes the same s.html, so the page has to be read before the next case replaces
    // it.
    std::string strona = czytaj("s.html");
    for (const std::string& t : p.tabela)
      EXPECT_NE(w.wyjscie.find(t), std::string::npos)
          << p.co << ": no '" << t << "' in\n"
          << w.wyjscie;
    for (const std::string& t : p.strona)
      EXPECT_NE(strona.find(t), std::string::npos)
          << p.co << ": no '" << t << "' in the page";
    // Finding the right words is not enough: output that mixes both languages would pass the two
    // loops above and fails only here.
    for (const std::string& t : p.obce) {
      EXPECT_EQ(strona.find(t), std::string::npos)
          << p.co << ": '" << t << "' in the page";
      EXPECT_EQ(w.wyjscie.find(t), std::string::npos)
          << p.co << ": '" << t << "' in\n"
          << w.wyjscie;
    }
  }
}

}  // namespace
}  // namespace lotnisko
