// The study rooms (targets, the cheapest, the best point, the best among
// those meeting the targets, the paired differences) in the language of
// the locale a user's shell gives lotnisko-eksperyment: their lines of the
// table and of the page in English and in Polish, and the same JSON report
// in both, since a file format never follows the locale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "test_w_katalogu.h"
#include "w_jezyku.h"

namespace lotnisko {
namespace {

// Runs the program with the same options under two locales and looks for fixed texts in what it
// prints and in its page, then compares the two JSON reports.
class JezykBadanTest : public TestWKatalogu {
 protected:
  JezykBadanTest() : TestWKatalogu("jezyk_badan") {}

  // Three named layouts, each dearer than the one before.
  void SetUp() override {
    // The file is written before each test, and the temporary stream closes it at the end of the
    // statement, so the program finds it complete. With the cost 80*pasy+12*bramy used below, the
    // layouts cost 208, 312 and 440.
    std::ofstream(sciezka("uklady.toml"))
        << "[[punkt]]\nnazwa = \"mala\"\npasy = 2\nbramy = 4\n\n"
           "[[punkt]]\nnazwa = \"srednia\"\npasy = 3\nbramy = 6\n\n"
           "[[punkt]]\nnazwa = \"duza\"\npasy = 4\nbramy = 10\n";
  }
};

// Each text somewhere in the table (stdout + stderr) or in the page.
struct Teksty {
  // Looked for in stdout followed by stderr. A "\n" at the start of a text ties it to the
  // beginning of a line, and the spaces inside pin the widths of the columns, which differ between
  // the languages as the words do.
  std::vector<std::string> tabela;
  // Pieces of the HTML source, so they are written with its escapes: "<" in a target is "&lt;"
  // here.
  std::vector<std::string> strona;
};

// One study, run once in each language. The options are the English ones for both runs, so the
// language can come from the locale alone and not from the spelling of the options.
struct Przypadek {
  // Names the case in the messages of a failed check.
  const char* co;
  std::vector<std::string> opcje;
  // The exact exit status, the same in both languages; 2 stands for options the program refuses.
  int status;
  Teksty angielskie;
  Teksty polskie;
};

// A function and not a constant, because the path of the layouts' file is known only once the
// fixture has its folder.
std::vector<Przypadek> przypadki(const std::string& uklady) {
  // The figures in the texts are exact, so a change to the simulation that moves a mean has to be
  // carried into both languages. They also agree with one another: the cheapest layout that passes
  // costs 80*3 + 12*6 = 312, and the chosen point's paired difference is 0.05 - 30.95 = -30.9. In
  // the last study the 5% left by a confidence of 95% is split in two, hence 97.5% for the targets
  // and 97.5% for the choice. The refused threshold has no texts for the page.
  return {
      {"targets",
       {"--sweep", "bramy=2,8", "--runways", "3", "--per-hour", "10",
        "--target", "katastrofy<0.5", "-b", "1", "-n", "200", "--max-runs",
        "400"},
       0,
       {{"\ntargets: katastrofy<0.5 (confidence of the whole answer 95%: "
         "Bonferroni's correction",
         "\nbramy  verdict  runs  katastrofy<0.5: mean  bound\n2      fails ",
         "\nthe smallest bramy that meets every target: 8\n"},
        {"<h2>Targets</h2>", "<br><small>mean / bound</small></th>",
         ">does not meet</td>", "The confidence is that of the whole answer",
         "target katastrofy&lt;0.5"}},
       {{"\ncele: katastrofy<0.5 (ufnosc calej odpowiedzi 95%: poprawka "
         "Bonferroniego",
         "\nbramy  werdykt      przebiegi  katastrofy<0.5: srednia  granica\n"
         "2      nie_spelnia ",
         "\nnajmniejsze bramy spelniajace wszystkie cele: 8\n"},
        {"<h2>Cele</h2>", "<br><small>srednia / granica</small></th>",
         ">nie spelnia</td>", "<p>Ufnosc dotyczy calej odpowiedzi",
         "cel katastrofy&lt;0.5"}}},
      {"the cheapest",
       {"--points", uklady, "--per-hour", "10", "-b", "1", "-n", "200",
        "--max-runs", "800", "--target", "katastrofy<0.5", "--cost",
        "80*pasy+12*bramy", "--best", "min:koszt"},
       0,
       {{"\nname     cost  verdict    runs  ",
         "\nthe cheapest that meets the targets: point 2/3 (srednia), cost "
         "312\n  cheaper, does not meet them: point 1/3 (mala), cost 208\n",
         "\nundecided: the bound did not leave the threshold within "
         "--max-runs"},
        {"<h2>Targets</h2>"}},
       {{"\nnazwa    koszt  werdykt            przebiegi  ",
         "\nnajtanszy spelniajacy cele: punkt 2/3 (srednia), koszt 312\n"
         "  tanszy, nie spelnia: punkt 1/3 (mala), koszt 208\n",
         "\nnierozstrzygniety: granica nie odeszla od progu do "
         "--maks-przebiegow"},
        {"<h2>Cele</h2>"}}},
      {"the best point",
       {"--runways", "3", "--sweep", "bramy=3,5", "--per-hour", "10", "-b", "2",
        "--best", "min:katastrofy", "--zone", "0.5", "--max-runs", "600"},
       0,
       {{"\nchoosing the best: the smallest mean of the figure katastrofy, "
         "indifference zone 0.5 aircraft, confidence 95%\nchosen: point 2/2 "
         "(bramy=5), runs 20, mean 0.05\nend: the other points dropped out\n"
         "dropped out, in order:\n  point 1/2 (bramy=3) after 20 runs, mean "
         "30.95\npaired difference, the chosen minus point 1/2 (bramy=3), 20 "
         "pairs: mean -30.9, 95% from "},
        {"<h2>The best point</h2><p id=\"najlepszy\">The smallest mean of "
         "katastrofy, indifference zone 0.5: <b>point 2 (bramy=5)</b> &mdash; "
         "the other points dropped out.</p>",
         "<p>The order of dropping out:</p><ol id=\"odpadniete\"><li>point 1 "
         "(bramy=3): after 20 runs</li></ol>",
         "<tr><th>point</th><th>runs</th><th>mean</th></tr>"}},
       {{"\nwybor najlepszego: najmniejsza srednia miary katastrofy, strefa "
         "obojetnosci 0.5 samoloty, ufnosc 95%\nwybrany: punkt 2/2 "
         "(bramy=5), przebiegi 20, srednia 0.05\nkoniec: pozostale punkty "
         "odpadly\nodpadly, kolejno:\n  punkt 1/2 (bramy=3) po 20 "
         "przebiegach, srednia 30.95\nroznica parami wybrany minus punkt 1/2 "
         "(bramy=3), 20 par: srednia -30.9, 95% od "},
        {"<h2>Najlepszy punkt</h2><p id=\"najlepszy\">Najmniejsza srednia "
         "katastrofy, strefa obojetnosci 0.5: <b>punkt 2 (bramy=5)</b> "
         "&mdash; pozostale punkty odpadly.</p>",
         "<p>Kolejnosc odpadania:</p><ol id=\"odpadniete\"><li>punkt 1 "
         "(bramy=3): po 20 przebiegach</li></ol>",
         "<tr><th>punkt</th><th>przebiegi</th><th>srednia</th></tr>"}}},
      {"the best among those meeting the targets",
       {"--runways", "3", "--sweep", "bramy=4,6", "--per-hour", "10", "-b", "1",
        "-n", "200", "--max-runs", "400", "--target", "katastrofy<0.5",
        "--best", "min:czas_konca", "--zone", "20"},
       0,
       {{"\nthe best of those meeting the targets: the smallest mean of the "
         "figure czas_konca, zone 20 min, confidence 95% (targets 97.5%, "
         "choice 97.5%)\n  chosen: point 2/2 (bramy=6), runs 400, mean "
         "712.813\n  guarantee: yes\n  do not meet the targets: point 1/2 "
         "(bramy=4)\n  undecided: none\n  (when the best point meeting"},
        {"<h2>The best of those meeting the targets</h2><p "
         "id=\"najlepszy-spelniajacy\">Chosen: <b>point 2/2 (bramy=6), runs "
         "400, mean 712.813</b>. Guarantee: yes.</p><p>Do not meet the "
         "targets: point 1/2 (bramy=4). Undecided: none.</p><p>When the best"}},
       {{"\nnajlepszy sposrod spelniajacych cele: najmniejsza srednia miary "
         "czas_konca, strefa 20 min, ufnosc 95% (cele 97.5%, wybor 97.5%)\n"
         "  wybrany: punkt 2/2 (bramy=6), przebiegi 400, srednia 712.813\n"
         "  gwarancja: tak\n  nie spelniaja celow: punkt 1/2 (bramy=4)\n"
         "  nierozstrzygniete: zaden\n  (gdy najlepszy punkt spelniajacy"},
        {"<h2>Najlepszy sposrod spelniajacych cele</h2><p "
         "id=\"najlepszy-spelniajacy\">Wybrany: <b>punkt 2/2 (bramy=6), "
         "przebiegi 400, srednia 712.813</b>. Gwarancja: tak.</p><p>Nie "
         "spelniaja celow: punkt 1/2 (bramy=4). Nierozstrzygniete: "
         "zaden.</p><p>gdy najlepszy"}}},
      {"paired differences",
       {"--sweep", "pasy=2,3", "--relative-to", "pasy=2", "-n", "100", "-b",
        "3", "--measure", "katastrofy"},
       0,
       {{"\npaired difference against pasy = 2 (run n here minus run n "
         "there):\nfigure                          mean    95% from      95% "
         "to      change  unit\n",
         ", the reference point)\n"},
        {"<th>difference</th><th>the difference&#39;s interval</th>"
         "<th>change</th>",
         " <small>(reference)</small>"}},
       {{"\nroznica parami wzgledem pasy = 2 (przebieg n tu minus przebieg n "
         "tam):\nmiara                        srednia      95% od      95% do "
         "     zmiana  jednostka\n",
         ", punkt odniesienia)\n"},
        {"<th>roznica</th><th>przedzial roznicy</th><th>zmiana</th>",
         " <small>(odniesienie)</small>"}}},
      {"a threshold with a comma",
       {"--target", "katastrofy<0,5"},
       2,
       {{"threshold '0,5' is not a number (the decimal part goes after a "
         "point: 0.5)\n"},
        {}},
       {{"prog '0,5' nie jest liczba (czesc ulamkowa po kropce: 0.5)\n"}, {}}},
  };
}

TEST_F(JezykBadanTest, TablesAndPagesOfTheStudiesSpeakTheLocalesLanguage) {
  for (const Przypadek& p : przypadki(sciezka("uklady.toml"))) {
    // Holds the English report first and the Polish one second.
    std::vector<std::string> json;
    // Both tuples have to be of one type for the braced list to compile, so ANGIELSKI and POLSKI
    // must share theirs.
    for (const auto& [srodowisko, teksty, jezyk] :
         {std::tuple{ANGIELSKI, p.angielskie, "en"},
          std::tuple{POLSKI, p.polskie, "pl"}}) {
      // The checks below serve all the cases and both languages, so a failure needs this to tell
      // which run it came from.
      SCOPED_TRACE(std::string(p.co) + ", " + jezyk);
      std::vector<std::string> opcje = p.opcje;
      // Progress is switched off because stderr is searched and printed together with the table.
      // The page and the report have the same names in both languages, which keeps the two
      // commands alike; a report that records its command would otherwise differ for a reason
      // other than the locale.
      opcje.insert(opcje.end(),
                   {"--no-progress", "--page", sciezka("strona.html"), "--json",
                    sciezka("raport.json")});
      // The previous run left files of the same names. Without removing them, a run that wrote
      // nothing could pass on the other language's page or on an old report. Removing a file that
      // is not there is no error.
      std::filesystem::remove(sciezka("strona.html"));
      std::filesystem::remove(sciezka("raport.json"));
      WynikProcesu w = uruchomWJezyku(srodowisko, opcje);
      // A wrong status ends the whole test, the remaining cases included, since the texts of such
      // a run would tell nothing more.
      ASSERT_EQ(w.status, p.status) << w.bledy;
      // Joined so that a case need not say which of the two streams a text belongs to; the refusal
      // of a threshold and a study's table are looked for in the same way.
      std::string tabela = w.wyjscie + w.bledy;
      // Each text is looked for on its own, from the start, so their order in the list does not
      // matter and is not checked.
      for (const std::string& t : teksty.tabela)
        EXPECT_NE(tabela.find(t), std::string::npos) << "no '" << t << "' in\n"
                                                     << tabela;
      std::string strona = czytaj("strona.html");
      // A case with no texts for the page skips this loop, so nothing is asked of a page that a
      // refused run does not make.
      for (const std::string& t : teksty.strona)
        EXPECT_NE(strona.find(t), std::string::npos) << "no '" << t << "'";
      json.push_back(czytaj("raport.json"));
    }
    // Both entries exist here, as a failed ASSERT above would have left the test. The reports are
    // compared as whole texts, so even a translated unit or a decimal comma in one of them would
    // show.
    EXPECT_EQ(json[0], json[1]) << p.co << ": the JSON follows the locale";
  }
}

}  // namespace
}  // namespace lotnisko
