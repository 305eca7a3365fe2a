#include "wyjscie/wykres_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "wyniki/do_czytania.h"
#include "wystapienia.h"

namespace lotnisko {

namespace {

// `linii` lines over x = 1..4, line s at 10 * (s + 1) with a band of 1.
WykresSvg wykres(std::size_t linii) {
  WykresSvg w;
  w.tytul = "katastrofy";
  w.opisX = "pasy [pasy]";
  w.opisY = "katastrofy [samoloty]";
  w.x = {1, 2, 3, 4};
  for (std::size_t s = 0; s < linii; ++s) {
    double y = 10.0 * static_cast<double>(s + 1);
    w.serie.push_back({"linia " + std::to_string(s),
                       {y, y, y, y},
                       {y - 1, y - 1, y - 1, y - 1},
                       {y + 1, y + 1, y + 1, y + 1}});
  }
  return w;
}

// The text between `od` and the next `do_` from `poczatek`.
std::string wycinek(const std::string& s, const std::string& od,
                    const std::string& do_) {
  std::size_t a = s.find(od);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find(do_, a) - a);
}

// Every value of attribute `nazwa` ("x1=\"") in `s`.
std::vector<double> atrybuty(const std::string& s, const std::string& nazwa) {
  std::vector<double> v;
  for (std::size_t i = s.find(nazwa); i != std::string::npos;
       i = s.find(nazwa, i + 1))
    v.push_back(std::strtod(s.c_str() + i + nazwa.size(), nullptr));
  return v;
}

// The x of every vertex of the lines and bands.
std::vector<double> xDanych(const std::string& svg) {
  std::vector<double> x;
  for (std::size_t i = svg.find("points=\""); i != std::string::npos;
       i = svg.find("points=\"", i + 1)) {
    const char* p = svg.c_str() + i + 8;
    while (*p != '"') {
      char* koniec = nullptr;
      x.push_back(std::strtod(p, &koniec));
      p = koniec;
      while (*p != ' ' && *p != '"') ++p;  // the y
      while (*p == ' ') ++p;
    }
  }
  return x;
}

TEST(WykresSvgTest, OneGroupPerSeriesAndTheCountOnTheChart) {
  for (std::size_t linii : {1u, 3u, 10u}) {
    std::string svg = wykresSvg(wykres(linii));
    EXPECT_EQ(ile(svg, "<g class=\"seria\">"), linii);
    EXPECT_NE(svg.find("data-serie=\"" + std::to_string(linii) + "\""),
              std::string::npos);
  }
}

// The legend starts right of the rightmost point drawn, so no name covers
// a line, however many lines and however long their names.
TEST(WykresSvgTest, LegendLiesBesideThePlotNeverOverIt) {
  WykresSvg w = wykres(12);
  w.serie[3].nazwa = "bardzo dluga nazwa linii, pasy=3, bramy=25, miejsca=5";
  w.progi.push_back({"cel katastrofy<0.1", 0.1});
  std::string svg = wykresSvg(w);
  std::vector<double> dane = xDanych(svg);
  ASSERT_FALSE(dane.empty());
  double prawa = *std::max_element(dane.begin(), dane.end());
  std::string legenda = wycinek(svg, "<g class=\"legenda\">", "</g>");
  std::vector<double> x = atrybuty(legenda, " x1=\"");
  std::vector<double> teksty = atrybuty(legenda, "<text x=\"");
  ASSERT_EQ(x.size(), 13u);
  EXPECT_GT(*std::min_element(x.begin(), x.end()), prawa);
  double szerokosc = atrybuty(svg, "width=\"").front();
  // The longest name fits in the picture at about 6.5 pixels a character.
  EXPECT_GE(szerokosc, teksty.front() + 6.5 * 53);
}

// Past eight lines colours repeat, dashed: no two lines look the same.
TEST(WykresSvgTest, MoreThanEightLinesDifferInColourOrDash) {
  std::string svg = wykresSvg(wykres(20));
  std::string legenda = wycinek(svg, "<g class=\"legenda\">", "</g>");
  std::set<std::string> wyglad;
  for (std::size_t i = legenda.find("<line"); i != std::string::npos;
       i = legenda.find("<line", i + 1)) {
    std::size_t od = legenda.find("stroke=", i);
    wyglad.insert(legenda.substr(od, legenda.find("/>", i) - od));
  }
  EXPECT_EQ(wyglad.size(), 20u);
  EXPECT_EQ(ile(legenda, "stroke-dasharray"), 12u);
}

TEST(WykresSvgTest, LogScaleWhenPositiveMeansSpanMoreThanTwoDecades) {
  struct Przypadek {
    std::vector<double> srednie;
    bool log;
  } przypadki[] = {
      {{1, 50, 100}, false},       // two decades exactly
      {{1, 50, 101}, true},        // a little more
      {{0, 0.5, 60}, true},        // zeros do not count
      {{-5, 0.1, 5}, false},       // negatives neither
      {{0, 0, 0}, false},          // nothing positive
      {{0.001, 0.01, 0.2}, true},  // small values too
      {{NAN, 2, 500}, true},       // a point without a value
  };
  for (const Przypadek& p : przypadki) {
    WykresSvg w;
    w.x = {1, 2, 3};
    w.serie.push_back({"s", p.srednie});
    EXPECT_EQ(skalaLogarytmiczna(w), p.log) << p.srednie[2];
    std::string svg = wykresSvg(w);
    EXPECT_NE(svg.find(p.log ? "data-skala=\"log\"" : "data-skala=\"liniowa\""),
              std::string::npos);
    EXPECT_EQ(svg.find("(skala log.)") != std::string::npos, p.log);
  }
}

// A count's axis starts at 0 however far from 0 its means lie; on a log
// axis the marks are powers of ten.
TEST(WykresSvgTest, CountsFromZeroAndDecadesOnALogAxis) {
  WykresSvg w = wykres(1);
  w.serie[0] = {"s", {50, 52, 55, 60}, {49, 51, 54, 59}, {51, 53, 56, 61}};
  w.odZera = true;
  EXPECT_NE(wykresSvg(w).find(">0</text>"), std::string::npos);
  w.odZera = false;
  EXPECT_EQ(wykresSvg(w).find(">0</text>"), std::string::npos);
  // A count that was 0 in every run: the axis starts at 0, not below it.
  w.serie[0] = {"s", {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  w.odZera = true;
  EXPECT_EQ(wykresSvg(w).find(">-"), std::string::npos);
  w.odZera = false;
  w.serie[0] = {"s", {0.5, 5, 50, 500}};
  std::string svg = wykresSvg(w);
  for (const char* znak : {">0.1</text>", ">1</text>", ">10</text>",
                           ">100</text>", ">1000</text>"})
    EXPECT_NE(svg.find(znak), std::string::npos) << znak;
}

// A threshold and the chosen point are drawn and named in the legend; the
// zero of differences is a line.
TEST(WykresSvgTest, ThresholdZeroAndMarkAreDrawnAndNamed) {
  WykresSvg w = wykres(2);
  w.progi.push_back({"cel katastrofy<15", 15});
  w.znacznik = ZnacznikSvg{1, 2, "najlepszy: punkt 7"};
  w.zero = true;
  std::string svg = wykresSvg(w);
  EXPECT_EQ(ile(svg, "class=\"prog\""), 1u);
  EXPECT_EQ(ile(svg, "class=\"znacznik\""), 1u);
  EXPECT_EQ(ile(svg, "class=\"zero\""), 1u);
  std::string legenda = wycinek(svg, "<g class=\"legenda\">", "</g>");
  EXPECT_NE(legenda.find("cel katastrofy&lt;15"), std::string::npos);
  EXPECT_NE(legenda.find("najlepszy: punkt 7"), std::string::npos);
}

// The y of the last attribute `nazwa` before `gdzie` in `svg`.
double yPrzed(const std::string& svg, std::size_t gdzie,
              const std::string& nazwa) {
  std::size_t i = svg.rfind(nazwa, gdzie);
  return std::strtod(svg.c_str() + i + nazwa.size(), nullptr);
}

// Each target lies at its value between the gridlines around it, on a log
// axis too (below every mean: the axis reaches down to it), and is named
// on its line.
TEST(WykresSvgTest, TargetIsDrawnAtItsValueOnAnyAxis) {
  struct Przypadek {
    std::vector<double> srednie;
    double cel;
    const char* nizej;  // the gridlines' labels around the target
    const char* wyzej;
  } przypadki[] = {
      {{0.2, 5, 100}, 0.05, ">0.01</text>", ">0.1</text>"},
      {{0.2, 5, 100}, 3, ">1</text>", ">10</text>"},
      {{12, 18, 30}, 15, ">10</text>", ">20</text>"},
  };
  for (const Przypadek& p : przypadki) {
    WykresSvg w;
    w.x = {1, 2, 3};
    w.serie.push_back({"s", p.srednie});
    w.progi.push_back({"cel", p.cel});
    std::string svg = wykresSvg(w);
    double y = yPrzed(svg, svg.find("class=\"prog\""), "y1=\"");
    double nizej = yPrzed(svg, svg.find(p.nizej), "y=\"");
    double wyzej = yPrzed(svg, svg.find(p.wyzej), "y=\"");
    // Down the page is up the axis; labels sit 4 px under their lines.
    EXPECT_LT(y, nizej - 4 - 1) << p.cel;
    EXPECT_GT(y, wyzej - 4 + 1) << p.cel;
    EXPECT_NE(svg.find("class=\"opis-progu\""), std::string::npos);
    EXPECT_NE(svg.find(">cel</text>"), std::string::npos);
  }
}

TEST(WykresSvgTest, HistogramHasABarPerBinAndCountsFromZero) {
  std::vector<Koszyk> k = {{-0.5, 1, 3}, {0.5, 1, 7}, {1.5, 1, 2}};
  std::string svg = histogramSvg("katastrofy", "katastrofy [samoloty]", k);
  EXPECT_EQ(ile(svg, "<rect"), 3u);
  EXPECT_EQ(ile(svg, "<g class=\"seria\">"), 1u);
  EXPECT_NE(svg.find(">0</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">-"), std::string::npos);  // no negative mark
}

TEST(DoCzytaniaTest, ThreeSignificantDigitsWithoutAnExponentWhereItCan) {
  std::pair<double, const char*> przypadki[] = {
      {3.14159, "3.14"},   {12345.6, "12346"},   {0.012345, "0.0123"},
      {0.0, "0"},          {2.5, "2.5"},         {100.0, "100"},
      {-0.12049, "-0.12"}, {999.96, "1000"},     {0.99996, "1"},
      {1e7, "1.00e+07"},   {0.0004, "4.00e-04"}, {NAN, "-"},
      {1854.3, "1854"},    {0.001, "0.001"}};
  for (auto [x, tekst] : przypadki) EXPECT_EQ(doCzytania(x), tekst) << x;
}

TEST(DoCzytaniaTest, HtmlEscapesMarkupAndQuotes) {
  EXPECT_EQ(html("a<b & \"c\" 'd'>"),
            "a&lt;b &amp; &quot;c&quot; &#39;d&#39;&gt;");
}

}  // namespace

}  // namespace lotnisko
