// The experiment's page as a person opens it: built by the program, loaded
// in headless Chromium, and read back from the DOM the browser made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "katalog_testu.h"
#include "miary/miary.h"
#include "wspolne/proces.h"
#include "wystapienia.h"

namespace lotnisko {

namespace {

// One page: the options of the experiment, how many points its table has,
// and how many lines each of its charts draws.
struct PrzypadekStrony {
  const char* nazwa;
  std::vector<std::string> opcje;
  std::size_t punkty;
  std::size_t linie;
};

const PrzypadekStrony PRZYPADKI[] = {
    {"powtorzenie", {"-n", "50", "-b", "1"}, 1, 1},
    {"plan-2x3",
     {"--przeglad", "pasy=1,2", "--przeglad", "bramy=3,5,25", "-n", "50", "-b",
      "1"},
     6,
     3},
    {"cele",
     {"--pasy", "3", "--na-godzine", "10", "--przeglad", "bramy=4,5,6", "--cel",
      "katastrofy<0.1", "-n", "300", "--maks-przebiegow", "1200", "-b", "1"},
     3,
     1},
    {"najlepszy",
     {"--startow", "10", "--przeglad", "na-godzine=4,6,8", "--najlepszy",
      "min:czas_konca", "--strefa", "18", "--maks-przebiegow", "2000", "-b",
      "1"},
     3,
     1},
};

std::string czytajPlik(const std::filesystem::path& p) {
  std::ifstream plik(p, std::ios::binary);
  std::ostringstream s;
  s << plik.rdbuf();
  return s.str();
}

bool jestChromium() {
  return std::system("command -v chromium > /dev/null 2>&1") == 0;
}

// Each <svg class="wykres" ...>...</svg> of the DOM.
std::vector<std::string> wykresy(const std::string& dom) {
  std::vector<std::string> w;
  for (std::size_t i = dom.find("<svg class=\"wykres\"");
       i != std::string::npos; i = dom.find("<svg class=\"wykres\"", i + 1))
    w.push_back(dom.substr(i, dom.find("</svg>", i) - i));
  return w;
}

class StronaTest : public ::testing::TestWithParam<PrzypadekStrony> {
 protected:
  // The DOM Chromium made of the page of the experiment.
  std::string dom(const PrzypadekStrony& p) {
    std::vector<std::string> a = {PROGRAM_EKSPERYMENT, "--bez-postepu",
                                  "--strona", (katalog / "e.html").string()};
    a.insert(a.end(), p.opcje.begin(), p.opcje.end());
    WynikProcesu e = uruchomProces(a, "");
    EXPECT_EQ(e.status, 0) << e.bledy;
    WynikProcesu d = uruchomProces(
        {"timeout", "60", "chromium", "--headless", "--no-sandbox",
         "--disable-gpu", "--user-data-dir=" + (katalog / "profil").string(),
         "--dump-dom", "file://" + (katalog / "e.html").string()},
        "");
    EXPECT_EQ(d.status, 0) << d.bledy;
    return d.wyjscie;
  }

  KatalogTestu katalog{"strona_test"};
};

TEST_P(StronaTest, BrowserShowsEveryPointAndEveryChartWithItsLines) {
  if (!jestChromium()) {
    if (std::getenv("CI") != nullptr)
      FAIL() << "brak przegladarki chromium w CI";
    GTEST_SKIP() << "brak przegladarki chromium: test pominiety";
  }
  const PrzypadekStrony& p = GetParam();
  std::string d = dom(p);
  EXPECT_EQ(ile(d, "<tr id=\"punkt-"), p.punkty);
  for (std::size_t i = 1; i <= p.punkty; ++i)
    EXPECT_NE(d.find("<tr id=\"punkt-" + std::to_string(i) + "\""),
              std::string::npos);
  std::vector<std::string> w = wykresy(d);
  ASSERT_FALSE(w.empty());
  for (const std::string& svg : w)
    EXPECT_EQ(ile(svg, "<g class=\"seria\">"), p.linie) << svg.substr(0, 200);
  // The page has no script, so no script can fail in it.
  EXPECT_EQ(d.find("<script"), std::string::npos);
  EXPECT_EQ(ile(d, "lotnisko --przebieg "), 2 * p.punkty);
}

// The page comes from the summaries: slices merged give the page of the
// whole run, but for the command line and the threads at its top.
TEST(StronaPolaczeniaTest, MergedSlicesGiveThePageOfTheWholeRun) {
  KatalogTestu k{"strona_test"};
  auto uruchom = [&](std::vector<std::string> a) {
    a.insert(a.begin(), {PROGRAM_EKSPERYMENT, "--bez-postepu"});
    WynikProcesu w = uruchomProces(a, "");
    EXPECT_EQ(w.status, 0) << w.bledy;
  };
  const std::vector<std::string> plan = {"-n", "20",         "-b",
                                         "5",  "--przeglad", "pasy=1,2"};
  auto z = [&](std::vector<std::string> a) {
    a.insert(a.begin(), plan.begin(), plan.end());
    return a;
  };
  uruchom(z({"--strona", (k / "cale.html").string()}));
  uruchom(z({"--czesc", "1/2", "--csv", (k / "1.csv").string()}));
  uruchom(z({"--czesc", "2/2", "--csv", (k / "2.csv").string()}));
  uruchom({"--polacz", (k / "2.csv").string(), (k / "1.csv").string(),
           "--strona", (k / "polaczone.html").string()});
  std::string cale = czytajPlik(k / "cale.html");
  std::string polaczone = czytajPlik(k / "polaczone.html");
  std::size_t a = cale.find("<h2>Punkty");
  ASSERT_NE(a, std::string::npos);
  EXPECT_EQ(cale.substr(a), polaczone.substr(polaczone.find("<h2>Punkty")));
}

INSTANTIATE_TEST_SUITE_P(Strony, StronaTest, ::testing::ValuesIn(PRZYPADKI),
                         [](const auto& przypadek) {
                           std::string n = przypadek.param.nazwa;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace

}  // namespace lotnisko
