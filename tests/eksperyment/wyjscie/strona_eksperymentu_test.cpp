/*
 * Checks the markup of the experiment's HTML page by counting and finding pieces of it. A fixture
 * builds a design and its summary by hand, with no run simulated, so every number expected in the
 * page can be traced back to it. The targets and the best-point study add their sections to that
 * same summary, so a test must call them before it asks for the page. Two tests skip the fixture
 * and check the replay command alone.
 */
#include "wyjscie/strona_eksperymentu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "badania/cele/badanie_celow.h"
#include "badania/najlepszy/badanie_najlepszego.h"
#include "plan/przeglad.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wystapienia.h"

namespace lotnisko {

namespace {

// Index from 0 of katastrofy in miary(); the means, the target and the choice below all rely on
// it, so it must follow any change in the order of the figures.
const std::size_t KATASTROFY = 1;

// A design pasy=1,2 x bramy=3,5 (4 points) whose katastrofy mean is 10
// times the point's number from 1.
struct Eksperyment {
  Manifest manifest;
  Wyniki wyniki;
  Podsumowanie p;

  Eksperyment() {
    // The order of the factors numbers the points, the last one changing fastest: 1 is
    // pasy=1,bramy=3, 2 is pasy=1,bramy=5, 3 is pasy=2,bramy=3 and 4 is pasy=2,bramy=5.
    dodajCzynnik(wyniki.plan, czytajPrzeglad("pasy=1,2"));
    dodajCzynnik(wyniki.plan, czytajPrzeglad("bramy=3,5"));
    wyniki.punkty = punktyPlanu(wyniki.plan, Parametry{});
    manifest.polecenie = {"lotnisko-eksperyment", "--cel", "katastrofy<15"};
    p.miara = KATASTROFY;
    for (std::size_t i = 0; i < 4; ++i) {
      PodsumowaniePunktu punkt;
      punkt.przebiegi = 20;
      // Every figure needs an entry, for the page draws them all; those other than katastrofy keep
      // their default values.
      punkt.miary.resize(miary().size());
      Statystyka& k = punkt.miary[KATASTROFY];
      k.n = 20;
      k.srednia = 10.0 * static_cast<double>(i + 1);
      k.dolna = k.srednia - 1;
      k.gorna = k.srednia + 1;
      k.przebiegMin = 3;
      // Highest runs 16 to 19 differ by point, so a replay command with one of them can belong to
      // one point only; the lowest, 3, is shared by all four.
      k.przebiegMax = static_cast<std::uint32_t>(16 + i);
      p.punkty.push_back(punkt);
    }
  }

  // The verdicts go by point number, while the answers go by value of bramy: one with a smallest
  // pasy, one with none. Both are given here, not worked out from the means.
  void zCelami() {
    WynikCelow c;
    Cel cel{"katastrofy", Warunek::Mniejsze, 15.0};
    const Werdykt werdykty[] = {Werdykt::Spelnia, Werdykt::NieSpelnia,
                                Werdykt::Nierozstrzygniety,
                                Werdykt::NieSpelnia};
    for (Werdykt w : werdykty)
      c.punkty.push_back({w, 20, {{cel, 12.0, 14.5, w}}});
    c.odpowiedz = {{{3}, 1.0, {}}, {{5}, std::nullopt, {1.0}}};
    c.bladDecyzji = 0.0125;
    sekcjeCelow(wyniki, p, c, p.sekcje);
  }

  void zNajlepszym() {
    WynikNajlepszego n;
    n.kierunek = Kierunek::Min;
    n.miara = KATASTROFY;
    n.strefa = 0.5;
    n.wybor.koniec = Koniec::JedenZostal;
    // Points are counted from 0 here but from 1 on the page, so 2 is the row punkt-3, and the
    // first to drop out, 3, is listed as punkt 4 after 20 runs.
    n.wybor.wybrany = 2;
    n.wybor.odpadniete = {{3, 20, false}, {1, 24, false}, {0, 31, false}};
    n.wybor.przebiegi = {31, 24, 31, 20};
    n.wybor.srednie = {10, 20, 30, 40};
    sekcjeNajlepszego(wyniki, p, n, p.sekcje);
  }

  std::string strona() const { return stronaEksperymentu(manifest, wyniki, p); }
};

// The text from `od` to the end of that element's line of markup.
std::string wiersz(const std::string& s, const std::string& od) {
  std::size_t a = s.find(od);
  // A missing row gives an empty string, in which every later find fails, so the test reports it
  // instead of throwing.
  return a == std::string::npos ? "" : s.substr(a, s.find("</tr>", a) - a);
}

TEST(StronaEksperymentuTest, EveryPointHasItsRowAndNoScriptOrOutsideFile) {
  Eksperyment e;
  std::string s = e.strona();
  EXPECT_EQ(ile(s, "<tr id=\"punkt-"), 4u);
  // The closing quote right after punkt shows that a row has no verdict or mark while no study has
  // added its sections.
  EXPECT_EQ(ile(s, "class=\"punkt\""), 4u);
  EXPECT_EQ(s.find("<script"), std::string::npos);
  EXPECT_EQ(s.find(" src="), std::string::npos);
  EXPECT_EQ(s.find(" href="), std::string::npos);
  EXPECT_EQ(s.find("url("), std::string::npos);
  // Two lines (bramy=3, bramy=5) in every chart of means, one per figure.
  EXPECT_EQ(ile(s, "<svg class=\"wykres\""), miary().size());
  EXPECT_EQ(ile(s, "data-serie=\"2\""), miary().size());
}

// The figures of the points in tables of a few each, every figure in one,
// every point in each: readable on a screen and on paper, none cut off.
TEST(StronaEksperymentuTest, PointsFiguresAreSplitIntoNarrowTables) {
  Eksperyment e;
  e.zCelami();
  std::string s = e.strona();
  std::size_t od = s.find("<table id=\"punkty\">");
  std::string punkty = s.substr(od, s.find("<h2>Miary</h2>") - od);
  std::vector<std::string> tabele;
  for (std::size_t i = punkty.find("<table class=\"miary-punktow\">");
       i != std::string::npos;
       i = punkty.find("<table class=\"miary-punktow\">", i + 1))
    tabele.push_back(punkty.substr(i, punkty.find("</table>", i) - i));
  // Division rounded up, five figures to a table: 10 figures give 2 tables, 11 give 3.
  EXPECT_EQ(tabele.size(), (miary().size() + 4) / 5);
  for (const std::string& t : tabele) {
    std::string naglowek = t.substr(0, t.find("</tr>"));
    EXPECT_LE(ile(naglowek, "<br><small>"), 5u);
    EXPECT_EQ(ile(naglowek, "<th>pasy</th><th>bramy</th>"), 1u);
    // The open quote lets this match rows with or without a verdict, one per point; the next check
    // is for the full class, which only point 1 has.
    EXPECT_EQ(ile(t, "<tr class=\"miary"), 4u);
    EXPECT_EQ(ile(t, "<tr class=\"miary spelnia\">"), 1u);
  }
  for (const Miara& m : miary())
    EXPECT_EQ(ile(punkty, "<th>" + std::string(m.klucz) + "<br>"), 1u)
        << m.klucz;
}

TEST(StronaEksperymentuTest, CommandLineIsEscaped) {
  Eksperyment e;
  std::string s = e.strona();
  // The argument is quoted for the shell because of its <, then escaped for HTML, so both the
  // quotes and the < appear as entities.
  EXPECT_NE(s.find("--cel &#39;katastrofy&lt;15&#39;"), std::string::npos);
  EXPECT_EQ(s.find("katastrofy<15"), std::string::npos);
}

TEST(StronaEksperymentuTest, ExtremeRunsComeWithTheCommandThatReplaysThem) {
  Eksperyment e;
  std::string s = e.strona();
  // pasy=2 is the default, bramy=5 is not.
  EXPECT_NE(s.find("lotnisko --przebieg 19 --bramy 5 --strona "
                   "przebieg-19.html"),
            std::string::npos);
  EXPECT_NE(s.find("lotnisko --przebieg 16 --pasy 1 --bramy 3 --strona "
                   "przebieg-16.html"),
            std::string::npos);
  EXPECT_EQ(ile(s, "lotnisko --przebieg 3 "), 4u);
}

TEST(StronaEksperymentuTest, ReplayCommandNamesOnlyValuesOffTheDefaults) {
  Parametry p;
  EXPECT_EQ(polecenieOdtworzenia(p, 7),
            "lotnisko --przebieg 7 --strona przebieg-7.html");
  p.samolotowNaGodzine = 8.5f;
  p.liczbaPasow = 3;
  // The options come in the command's own order, not the order in which the fields were set.
  EXPECT_EQ(polecenieOdtworzenia(p, 12),
            "lotnisko --przebieg 12 --pasy 3 --na-godzine 8.5 --strona "
            "przebieg-12.html");
}

// The day's values as lotnisko takes them back: the start first, for the
// others' clock times are read on it.
TEST(StronaEksperymentuTest, ReplayCommandOfADayGivesItsValues) {
  Parametry p;
  for (auto [klucz, tekst] : {std::pair{"poczatek", "05:00"},
                              {"koniec", "18:00"},
                              {"przyloty", "06:00=16,08:00=5"},
                              {"zamkniecie", "14:00-15:30=1"},
                              {"przyloty-w-minucie", "wszystkie"}})
    ASSERT_EQ(znajdzUstawienieDnia(klucz)->ustaw(p, tekst), "") << klucz;
  // The end comes back in minutes from the start: 05:00 to 18:00 is 13 hours, 780. The option
  // order again differs from the order of setting.
  EXPECT_EQ(polecenieOdtworzenia(p, 4),
            "lotnisko --przebieg 4 --poczatek 05:00 --koniec 780 "
            "--przyloty-w-minucie wszystkie --przyloty 06:00=16,08:00=5 "
            "--zamkniecie 14:00-15:30=1 --strona przebieg-4.html");
}

TEST(StronaEksperymentuTest, TargetsColourTheVerdictsAndDrawTheThreshold) {
  Eksperyment e;
  e.zCelami();
  std::string s = e.strona();
  EXPECT_NE(wiersz(s, "<tr id=\"punkt-1\"").find("class=\"punkt spelnia\""),
            std::string::npos);
  EXPECT_NE(wiersz(s, "<tr id=\"punkt-2\"").find("punkt nie-spelnia"),
            std::string::npos);
  EXPECT_NE(wiersz(s, "<tr id=\"punkt-3\"").find("punkt nierozstrzygniety"),
            std::string::npos);
  EXPECT_NE(wiersz(s, "<tr id=\"punkt-1\"").find("12 / 14.5"),
            std::string::npos);
  EXPECT_EQ(ile(s, "class=\"prog\""), 1u);  // on the katastrofy chart only
  EXPECT_NE(s.find("<li>bramy=3: najmniejsze pasy = 1</li>"),
            std::string::npos);
  EXPECT_NE(s.find("<li>bramy=5: zadna wartosc pasy nie spelnia "
                   "(nierozstrzygniete mniejsze: 1)</li>"),
            std::string::npos);
}

TEST(StronaEksperymentuTest, TheBestIsMarkedAndTheOthersListedInTheirOrder) {
  Eksperyment e;
  e.zNajlepszym();
  std::string s = e.strona();
  EXPECT_NE(wiersz(s, "<tr id=\"punkt-3\"").find("punkt najlepszy"),
            std::string::npos);
  // Its row and its rows of the figures' tables, those only.
  const std::size_t tabel = (miary().size() + 4) / 5;
  // The leading space and closing quote match the word only as the last of several classes.
  EXPECT_EQ(ile(s, " najlepszy\""), 1u + tabel);
  EXPECT_EQ(ile(s, "<tr class=\"miary najlepszy\"><td>3</td>"), tabel);
  EXPECT_EQ(ile(s, "class=\"znacznik\""), 1u);
  std::size_t a = s.find("punkt 4 (pasy=2,bramy=5): po 20");
  std::size_t b = s.find("punkt 2 (pasy=1,bramy=5): po 24");
  std::size_t c = s.find("punkt 1 (pasy=1,bramy=3): po 31");
  // npos is the largest value, so a missing first entry has to be caught here, and a missing last
  // one by its own check below, as it would pass as coming after b. A missing middle one already
  // fails b < c.
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_NE(c, std::string::npos);
}

}  // namespace

}  // namespace lotnisko
