/*
 * Builds line charts and histograms as SVG strings by concatenation. A chart's values first pass
 * through the scale builders, which settle each axis's range and marks; Rysunek then pairs the two
 * scales and turns values into pixels for the axis, line, band, threshold and mark helpers. The
 * layout constants are shared, so the drawing helpers agree on where the plot area lies without
 * passing it around. The scales must exist before anything is drawn, and the order of
 * concatenation is the painting order: later elements cover earlier ones.
 */
#include "wyjscie/wykres_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "wspolne/jezyk.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

constexpr double LEWY = 72;   // room for the y labels and title
constexpr double GORA = 34;   // room for the chart's title
constexpr double SZER = 420;  // the plot area
constexpr double WYS = 240;
constexpr double DOL = 50;  // room for the x labels and title
constexpr double ODSTEP = 18;
constexpr double WIERSZ_LEGENDY = 16;
constexpr double ZNAK = 6.5;  // the width of a character of the labels

// Eight colours a reader tells apart; past eight, lines repeat them dashed.
const char* const KOLORY[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                              "#9467bd", "#8c564b", "#e377c2", "#17becf"};
// The empty first entry means a solid line. styl() and seria() wrap their indices with the
// literals 8 and 4, so a change in the length of either table needs those changed too.
const char* const KRESKI[] = {"", "7 4", "2 3", "10 3 2 3"};

// Rounds to a tenth of a pixel, which keeps the markup short.
std::string px(double x) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.1f", x);
  return bufor;
}

std::string styl(std::size_t i) {
  std::string s = std::string("stroke=\"") + KOLORY[i % 8] + "\"";
  const char* kreska = KRESKI[(i / 8) % 4];
  return *kreska ? s + " stroke-dasharray=\"" + kreska + "\"" : s;
}

// A round step near `zakres` / 5: 1, 2 or 5 times a power of ten.
double okraglyKrok(double zakres) {
  // zakres must be above 0, or the logarithm has no finite value; liniowa() sees to that by
  // widening equal ends. For 37 the raw step is 7.4, p is 1 and f is 7.4, so the step becomes 10.
  double p = std::pow(10.0, std::floor(std::log10(zakres / 5)));
  double f = zakres / 5 / p;
  return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * p;
}

// One axis: the range drawn (powers of ten on a log axis) and its marks.
struct Skala {
  // On a log axis `od` and `doo` are exponents, while znaczniki holds plain values on both kinds
  // of axis. The two ends must differ, since czesc() divides by their distance.
  double od = 0.0;
  double doo = 1.0;
  bool log = false;
  std::vector<double> znaczniki{};

  // Where v lies, from 0 at `od` to 1 at `doo`; the floor of a log axis
  // holds whatever is below it.
  double czesc(double v) const {
    if (!log) return (v - od) / (doo - od);
    // The clamp comes before the logarithm, so a zero or negative v never reaches log10.
    return (std::log10(std::max(v, std::pow(10.0, od))) - od) / (doo - od);
  }
};

// Widens the range outwards to whole steps, so the ends carry marks: 3 to 40 gives step 10, an
// axis from 0 to 40 and marks at 0, 10, 20, 30 and 40.
Skala liniowa(double od, double doo) {
  if (od == doo) {
    double zapas = od == 0.0 ? 1.0 : std::fabs(od) / 10;
    // A flat line of values that cannot be negative keeps its axis at 0.
    od = od >= 0.0 ? std::max(0.0, od - zapas) : od - zapas;
    doo += zapas;
  }
  double krok = okraglyKrok(doo - od);
  Skala s{std::floor(od / krok) * krok, std::ceil(doo / krok) * krok};
  // Adding krok repeatedly gathers rounding error. The half step of slack keeps the last mark from
  // being lost, and a sum that should be 0 but is a tiny remainder is stored as exactly 0, so its
  // label reads as zero.
  for (double t = s.od; t <= s.doo + krok / 2; t += krok)
    s.znaczniki.push_back(std::fabs(t) < krok / 1e6 ? 0.0 : t);
  return s;
}

// Both ends must be positive. 3 to 400 gives exponents 0 to 3, with marks at 1, 10, 100 and 1000.
Skala logarytmiczna(double od, double doo) {
  Skala s{std::floor(std::log10(od)), std::ceil(std::log10(doo)), true};
  // Happens when both ends are the same power of ten, such as 100 and 100; without a further
  // decade czesc() would divide by zero.
  if (s.doo == s.od) s.doo += 1;
  for (double k = s.od; k <= s.doo; ++k) s.znaczniki.push_back(std::pow(10, k));
  return s;
}

// Drops the NaN of a missing mean, which would upset the comparisons that find the smallest and
// largest value.
void dodajSkonczone(std::vector<double>& do_, const std::vector<double>& z) {
  for (double v : z)
    if (std::isfinite(v)) do_.push_back(v);
}

std::vector<double> srednie(const WykresSvg& w) {
  std::vector<double> v;
  for (const SeriaSvg& s : w.serie) dodajSkonczone(v, s.srednie);
  return v;
}

// Everything the y axis must show: means, bands, thresholds, 0 for counts
// and differences.
std::vector<double> wartosciY(const WykresSvg& w) {
  std::vector<double> v = srednie(w);
  for (const SeriaSvg& s : w.serie) {
    dodajSkonczone(v, s.dolne);
    dodajSkonczone(v, s.gorne);
  }
  for (const ProgSvg& p : w.progi) v.push_back(p.y);
  // This 0 matters to a linear axis only: on a log axis skalaY() takes the lower end from the
  // positive means and thresholds instead.
  if (w.odZera || w.zero) v.push_back(0.0);
  return v;
}

Skala skalaY(const WykresSvg& w) {
  std::vector<double> v = wartosciY(w);
  if (v.empty()) return liniowa(0.0, 1.0);
  auto [mn, mx] = std::minmax_element(v.begin(), v.end());
  if (!skalaLogarytmiczna(w)) return liniowa(*mn, *mx);
  // A target below every mean is drawn at its value, not on the floor.
  std::vector<double> m = srednie(w);
  for (const ProgSvg& p : w.progi) m.push_back(p.y);
  // Starts from the largest value, which is positive here because a log axis needs a positive
  // mean. Lower band ends are left out on purpose: one close to 0 would add empty decades, so it
  // rests on the floor instead.
  double dodatnia = *mx;
  for (double x : m)
    if (x > 0) dodatnia = std::min(dodatnia, x);
  return logarytmiczna(dodatnia, *mx);
}

// Few values (runways, gates) get a mark each; many get round steps.
Skala skalaX(const std::vector<double>& x) {
  if (x.empty()) return liniowa(0.0, 1.0);
  auto [mn, mx] = std::minmax_element(x.begin(), x.end());
  // With up to 12 differing values the axis runs exactly from the smallest to the largest, so the
  // outermost points lie on the plot's edges. Equal values go through liniowa(), which gives them
  // a range of nonzero width.
  if (x.size() > 12 || *mn == *mx) return liniowa(*mn, *mx);
  Skala s{*mn, *mx};
  s.znaczniki = x;
  return s;
}

// A count's bars are centred on its values, the first on 0 from -0.5: the
// axis then starts there, with its marks from 0.
Skala skalaKoszykow(const std::vector<double>& brzegi) {
  if (brzegi.empty()) return liniowa(0.0, 1.0);
  auto [mn, mx] = std::minmax_element(brzegi.begin(), brzegi.end());
  // Edges from -0.5 to 9.5 give a scale from 0 to 10 in steps of 2; the next line moves only its
  // start to -0.5 and leaves the marks alone.
  Skala s = liniowa(std::max(*mn, 0.0), *mx);
  s.od = std::min(s.od, *mn);
  return s;
}

struct Rysunek {
  Skala x, y;
  double X(double v) const { return LEWY + x.czesc(v) * SZER; }
  // SVG's y grows downwards, hence the 1 - czesc: the axis's top value lands at 34 and its bottom
  // value at 274.
  double Y(double v) const { return GORA + (1 - y.czesc(v)) * WYS; }
};

std::string linia(double x1, double y1, double x2, double y2,
                  const std::string& atrybuty) {
  return "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) +
         "\" y2=\"" + px(y2) + "\" " + atrybuty + "/>";
}

// The text goes through html(), but `atrybuty` is inserted as it stands, so callers must pass
// finished markup there.
std::string tekst(double x, double y, const std::string& t,
                  const std::string& atrybuty = "") {
  return "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" " + atrybuty + ">" +
         html(t) + "</text>";
}

std::string osY(const Rysunek& r, const std::string& opis) {
  std::string s;
  for (double t : r.y.znaczniki) {
    s += linia(LEWY, r.Y(t), LEWY + SZER, r.Y(t), "class=\"siatka\"");
    // Text is placed by its baseline; the 4 pixels down centre the label on its grid line.
    s += tekst(LEWY - 6, r.Y(t) + 4, doCzytania(t), "text-anchor=\"end\"");
  }
  double srodek = GORA + WYS / 2;
  // The rotation turns about the title's own anchor point, so the title stays in place and reads
  // upwards.
  return s + tekst(14, srodek, opis,
                   "text-anchor=\"middle\" transform=\"rotate(-90 14 " +
                       px(srodek) + ")\"");
}

std::string osX(const Rysunek& r, const std::string& opis) {
  std::string s =
      linia(LEWY, GORA + WYS, LEWY + SZER, GORA + WYS, "stroke=\"#333\"");
  for (double t : r.x.znaczniki) {
    s += linia(r.X(t), GORA + WYS, r.X(t), GORA + WYS + 5, "stroke=\"#333\"");
    s +=
        tekst(r.X(t), GORA + WYS + 18, doCzytania(t), "text-anchor=\"middle\"");
  }
  return s + tekst(LEWY + SZER / 2, GORA + WYS + 40, opis,
                   "text-anchor=\"middle\"");
}

// The indices of x, left to right.
std::vector<std::size_t> porzadek(const std::vector<double>& x) {
  // Sorts indices, not values, so the means and bands keep matching their x: {3, 1, 2} gives {1,
  // 2, 0}.
  std::vector<std::size_t> p(x.size());
  std::iota(p.begin(), p.end(), 0);
  std::stable_sort(p.begin(), p.end(),
                   [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  return p;
}

// A missing or non-finite value is skipped, so the line runs straight between its neighbours and
// leaves no gap.
std::string punkty(const Rysunek& r, const std::vector<double>& x,
                   const std::vector<double>& y,
                   const std::vector<std::size_t>& kolejnosc) {
  std::string s;
  for (std::size_t i : kolejnosc)
    if (i < y.size() && std::isfinite(y[i]))
      s += px(r.X(x[i])) + "," + px(r.Y(y[i])) + " ";
  return s;
}

std::string pasmo(const Rysunek& r, const std::vector<double>& x,
                  const SeriaSvg& s, const std::vector<std::size_t>& kol,
                  const char* kolor) {
  // A series without a band has empty vectors and ends here.
  if (s.dolne.size() != x.size() || s.gorne.size() != x.size()) return "";
  // The outline follows the upper ends left to right and the lower ends back right to left; with
  // both in the same direction the polygon would cross itself.
  std::vector<std::size_t> wstecz(kol.rbegin(), kol.rend());
  return "<polygon class=\"pasmo\" fill-opacity=\"0.15\" fill=\"" +
         std::string(kolor) + "\" points=\"" + punkty(r, x, s.gorne, kol) +
         punkty(r, x, s.dolne, wstecz) + "\"/>";
}

std::string seria(const Rysunek& r, const WykresSvg& w, std::size_t i) {
  const SeriaSvg& s = w.serie[i];
  std::vector<std::size_t> kol = porzadek(w.x);
  return "<g class=\"seria\">" + pasmo(r, w.x, s, kol, KOLORY[i % 8]) +
         "<polyline fill=\"none\" " + styl(i) +
         " stroke-width=\"2\" points=\"" + punkty(r, w.x, s.srednie, kol) +
         "\"><title>" + html(s.nazwa) + "</title></polyline></g>";
}

std::string progi(const Rysunek& r, const WykresSvg& w) {
  std::string s;
  // Y(0) falls inside the plot because wartosciY() puts 0 in the range whenever `zero` is set.
  if (w.zero)
    s += linia(LEWY, r.Y(0), LEWY + SZER, r.Y(0),
               "class=\"zero\" stroke=\"#000\" stroke-width=\"1.2\"");
  // Each target is named on its line too, where a print without colours
  // or a legend far away still tells which it is.
  for (const ProgSvg& p : w.progi)
    s += linia(LEWY, r.Y(p.y), LEWY + SZER, r.Y(p.y),
               "class=\"prog\" stroke=\"#000\" stroke-dasharray=\"6 3\"") +
         tekst(LEWY + SZER - 4, r.Y(p.y) - 4, p.nazwa,
               "class=\"opis-progu\" text-anchor=\"end\" font-size=\"11\"");
  return s;
}

std::string znacznik(const Rysunek& r, const WykresSvg& w) {
  if (!w.znacznik) return "";
  const ZnacznikSvg& z = *w.znacznik;
  if (z.seria >= w.serie.size() || z.x >= w.x.size()) return "";
  double y = w.serie[z.seria].srednie[z.x];
  return "<circle class=\"znacznik\" cx=\"" + px(r.X(w.x[z.x])) + "\" cy=\"" +
         px(r.Y(y)) +
         "\" r=\"7\" fill=\"none\" stroke=\"#000\" stroke-width=\"2.5\"/>";
}

std::string wpis(double y, const std::string& probka, const std::string& t) {
  double x = LEWY + SZER + ODSTEP;
  return probka + tekst(x + 30, y + 4, t);
}

// Must count the same rows that legenda() draws, since wykresSvg() takes the image's height from
// it. The line at 0 has no row.
std::size_t wpisyLegendy(const WykresSvg& w) {
  return w.serie.size() + w.progi.size() + (w.znacznik ? 1 : 0);
}

// Beside the plot, one row per line, threshold and mark.
std::string legenda(const WykresSvg& w) {
  double x = LEWY + SZER + ODSTEP;
  std::string s = "<g class=\"legenda\">";
  double y = GORA + 8;
  for (std::size_t i = 0; i < w.serie.size(); ++i, y += WIERSZ_LEGENDY)
    s += wpis(y, linia(x, y, x + 24, y, styl(i) + " stroke-width=\"2\""),
              w.serie[i].nazwa);
  for (const ProgSvg& p : w.progi) {
    s += wpis(
        y, linia(x, y, x + 24, y, "stroke=\"#000\" stroke-dasharray=\"6 3\""),
        p.nazwa);
    y += WIERSZ_LEGENDY;
  }
  if (w.znacznik)
    s += wpis(y,
              "<circle cx=\"" + px(x + 12) + "\" cy=\"" + px(y) +
                  "\" r=\"6\" fill=\"none\" stroke=\"#000\" "
                  "stroke-width=\"2.5\"/>",
              w.znacznik->nazwa);
  return s + "</g>";
}

double szerokoscLegendy(const WykresSvg& w) {
  std::size_t znaki = 0;
  for (const SeriaSvg& s : w.serie) znaki = std::max(znaki, s.nazwa.size());
  for (const ProgSvg& p : w.progi) znaki = std::max(znaki, p.nazwa.size());
  if (w.znacznik) znaki = std::max(znaki, w.znacznik->nazwa.size());
  // An estimate, as the real text width is not known here: a longest name of 20 characters
  // reserves 30 + 130 + 8 = 168 pixels, the 30 being the room for the sample.
  return 30 + ZNAK * static_cast<double>(znaki) + 8;
}

// Leaves the svg element open; the caller must append the closing tag.
std::string naglowek(double szer, double wys, std::size_t serie,
                     const std::string& tytul, bool log) {
  return "<svg class=\"wykres\" xmlns=\"http://www.w3.org/2000/svg\" "
         "width=\"" +
         px(szer) + "\" height=\"" + px(wys) + "\" data-serie=\"" +
         std::to_string(serie) + "\" data-skala=\"" +
         (log ? "log" : "liniowa") + "\" role=\"img\"><title>" + html(tytul) +
         "</title>" + tekst(LEWY, 18, tytul, "class=\"tytul\"");
}

}  // namespace

bool skalaLogarytmiczna(const WykresSvg& w) {
  std::vector<double> m = srednie(w);
  double mn = 0.0, mx = 0.0;
  for (double x : m)
    if (x > 0) {
      mn = mn == 0.0 ? x : std::min(mn, x);
      mx = std::max(mx, x);
    }
  // Means of 0.5 and 40 have a ratio of 80 and stay linear; 0.5 and 60 give 120 and go
  // logarithmic. With no positive mean mn stays 0, and the first test prevents the division.
  return mn > 0.0 && mx / mn > 100.0;
}

std::string wykresSvg(const WykresSvg& w) {
  Rysunek r{skalaX(w.x), skalaY(w)};
  std::string opisY = w.opisY + (r.y.log ? tr(" (log scale)") : "");
  // The plot needs 324 pixels, which holds up to 17 legend rows; from 18 on the legend sets the
  // height.
  double wys = std::max(
      GORA + WYS + DOL,
      GORA + 16 + WIERSZ_LEGENDY * static_cast<double>(wpisyLegendy(w)));
  std::string s = naglowek(LEWY + SZER + ODSTEP + szerokoscLegendy(w), wys,
                           w.serie.size(), w.tytul, r.y.log);
  // Thresholds go in before the series, so the lines of means stay visible on top of them, and the
  // circled mark comes after both.
  s += osY(r, opisY) + osX(r, w.opisX) + progi(r, w);
  for (std::size_t i = 0; i < w.serie.size(); ++i) s += seria(r, w, i);
  return s + znacznik(r, w) + legenda(w) + "</svg>";
}

std::string histogramSvg(const std::string& tytul, const std::string& opisX,
                         const std::vector<Koszyk>& koszyki) {
  std::vector<double> brzegi;
  std::size_t najwiecej = 0;
  for (const Koszyk& k : koszyki) {
    brzegi.push_back(k.od);
    brzegi.push_back(k.od + k.szerokosc);
    najwiecej = std::max(najwiecej, k.liczba);
  }
  // With no runs counted the y range is 0 to 0, which liniowa() widens to 0 to 1.
  Rysunek r{skalaKoszykow(brzegi),
            liniowa(0.0, static_cast<double>(najwiecej))};
  std::string s =
      naglowek(LEWY + SZER + ODSTEP, GORA + WYS + DOL, 1, tytul, false);
  s += osY(r, tr("runs in each bar")) + osX(r, opisX) + "<g class=\"seria\">";
  for (const Koszyk& k : koszyki) {
    double x = r.X(k.od), y = r.Y(static_cast<double>(k.liczba));
    // A rect hangs from its top edge, so y is the count's position and the height reaches down to
    // the axis: a count of 4 on an axis to 8 gives y 154 and height 120. The width gives up a
    // pixel as a gap between bars but never falls below 1, so narrow bars still show.
    s += "<rect fill=\"" + std::string(KOLORY[0]) + "\" x=\"" + px(x) +
         "\" y=\"" + px(y) + "\" width=\"" +
         px(std::max(1.0, r.X(k.od + k.szerokosc) - x - 1)) + "\" height=\"" +
         px(GORA + WYS - y) + "\"/>";
  }
  return s + "</g></svg>";
}

}  // namespace lotnisko
