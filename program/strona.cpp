#include "strona.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/slownik.h"
#include "wspolne/ustawienia/dzien.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

constexpr int LEWY = 64;         // left margin, for the row axis
constexpr int SZEROKOSC = 1100;  // the minute axis, in pixels
constexpr int PRAWY = 24;        // right margin
constexpr int WYSOKOSC_WYKRESU = 64;
constexpr int NAD_WYKRESEM = 22;  // a band above each chart for its title

// The colours of the stages a row is drawn in, in the order of Etap.
const char* const KOLORY[] = {"#6baed6", "#08519c", "#fd8d3c", "#e6c700",
                              "#41ab5d", "#9e9ac8", "#e377c2", "#54278f"};
const char* const OPISY_ETAPOW[] = {N_("holding in the air"),
                                    N_("roll-out after landing"),
                                    N_("off the runway, no stand free"),
                                    N_("on a parking stand"),
                                    N_("at a gate"),
                                    N_("taxiing"),
                                    N_("waiting for a free runway"),
                                    N_("take-off roll")};
constexpr int RYSOWANYCH_ETAPOW = 8;

std::string minuty(double t) {
  char bufor[32];
  auto w = std::to_chars(bufor, bufor + sizeof bufor, t,
                         std::chars_format::fixed, 1);
  std::string s(bufor, w.ptr);
  if (s.ends_with(".0")) s.resize(s.size() - 2);
  return s;
}

std::string minuty(float t) { return minuty(static_cast<double>(t)); }

// A number as a reader wants it: at most two decimals, no exponent (the
// files keep every digit).
std::string czytelnie(double x) {
  char bufor[400];
  auto w = std::to_chars(bufor, bufor + sizeof bufor, x,
                         std::chars_format::fixed, 2);
  std::string s(bufor, w.ptr);
  while (s.find('.') != std::string::npos &&
         (s.ends_with('0') || s.ends_with('.')))
    s.pop_back();
  return s == "-0" ? "0" : s;
}

// Pixels of the minute axis.
struct Skala {
  double koniec;  // the run's last minute, at the right edge
  // The marks read the clock from minute 0 at this time of day (a day's
  // page), or minutes (-1).
  int zegar = -1;
  int x(double t) const {
    return LEWY + static_cast<int>(std::lround(t / koniec * SZEROKOSC));
  }
  int x(float t) const { return x(static_cast<double>(t)); }
};

// Rows shrink as aircraft multiply, so a busy run stays a page to scroll,
// not a wall.
int wysokoscWiersza(std::size_t n) {
  if (n <= 150) return 10;
  if (n <= 600) return 5;
  if (n <= 2000) return 3;
  return 2;
}

// A round step of the axis giving at most about a dozen marks.
double krokOsi(double koniec) {
  const double kroki[] = {1,      2,      5,      10,    15,    30,
                          60,     120,    180,    300,   600,   1200,
                          1800,   3600,   7200,   14400, 28800, 57600,
                          115200, 230400, 460800, 921600};
  for (double k : kroki)
    if (koniec / k <= 12.0) return k;
  return std::ceil(koniec / 12.0);
}

void dopisz(std::string& s, std::initializer_list<std::string_view> czesci) {
  for (std::string_view c : czesci) s += c;
}

std::string liczba(long long x) { return std::to_string(x); }

// --- The head: styles and the error catcher -------------------------------

std::string styl(int wiersz) {
  std::string s =
      "body{font:14px sans-serif;margin:16px;color:#222}"
      "h1{font-size:20px;margin:0 0 8px}"
      "table{border-collapse:collapse;margin:0 24px 8px 0}"
      "td,th{padding:1px 8px;text-align:left;border-bottom:1px solid #ddd}"
      "td.l{text-align:right;font-variant-numeric:tabular-nums}"
      ".uklad{display:flex;flex-wrap:wrap;align-items:flex-start}"
      ".legenda span{display:inline-block;margin:0 12px 4px 0}"
      ".legenda i{display:inline-block;width:14px;height:10px;margin-right:4px;"
      "vertical-align:middle}"
      ".przewijanie{max-height:62vh;overflow-y:auto;border:1px solid #ccc;"
      "width:max-content}"
      "svg text{font:11px sans-serif;fill:#333}"
      ".siatka{stroke:#ddd;stroke-width:1}"
      ".s:hover rect{opacity:.55}"
      ".k{fill:#d62728;stroke:#000;stroke-width:.6}"
      ".p{fill:#000}"
      ".seria{fill:none;stroke-width:1.4}"
      ".pojemnosc{stroke:#999;stroke-dasharray:4 3}"
      "#bledy{color:#b00}";
  s += ".s rect{height:" + liczba(std::max(1, wiersz - (wiersz > 3))) + "px}";
  for (int i = 0; i < RYSOWANYCH_ETAPOW; ++i)
    dopisz(s, {".e", liczba(i), "{fill:", KOLORY[i], "}"});
  return s;
}

// Errors of the page's own script are written into the page, where a
// reader (or a test) sees them.
std::string lapanieBledow() {
  return "<script>window.onerror=function(m,z,l){var b=document."
         "getElementById('bledy');if(!b){b=document.createElement('pre');"
         "b.id='bledy';document.documentElement.appendChild(b);}b.hidden="
         "false;b.textContent+=" +
         wypelnij(tr("'script error: '+{0}+' (line '+{1}+')\\n'"), {"m", "l"}) +
         ";};</script>\n";
}

// The page counts the rows the browser drew, so the count it shows is
// what the reader sees.
const char* const LICZENIE_WIERSZY =
    "<script>document.getElementById('wiersze').textContent="
    "document.querySelectorAll('#samoloty g.s').length;</script>\n";

std::string tytul(const OpisPrzebiegu& o) {
  return o.numer ? wypelnij(tr("lotnisko: run {0}"), {liczba(*o.numer)})
                 : std::string(tr("lotnisko: a run from the clock"));
}

// A flight's name as the page's text: its own characters, never markup.
std::string tekstHtml(std::string_view t) {
  std::string s;
  for (char z : t)
    s += z == '<'   ? "&lt;"
         : z == '>' ? "&gt;"
         : z == '&' ? "&amp;"
                    : std::string(1, z);
  return s;
}

// --- Set-up and report ------------------------------------------------------

void wierszTabeli(std::string& s, std::string_view nazwa,
                  std::string_view wartosc) {
  dopisz(s,
         {"<tr><th>", nazwa, "</th><td class=\"l\">", wartosc, "</td></tr>"});
}

std::string tabelaUstawien(const OpisPrzebiegu& o) {
  std::string s = wypelnij("<table><caption>{0}</caption>", {tr("Set-up")});
  wierszTabeli(s, tr("the run's number"),
               o.numer ? liczba(*o.numer) : std::string(tr("from the clock")));
  for (const Ustawienie& u : ustawienia())
    wierszTabeli(
        s, std::string(opisUstawienia(u)) + " [" + mianoUstawienia(u) + "]",
        czytelnie(u.odczytaj(o.parametry)));
  const Parametry& p = o.parametry;
  if (!p.rozklad.empty())
    wierszTabeli(
        s, tr("flight schedule"),
        tekstHtml(p.plikRozkladu) + " (" +
            wypelnij(tr("{0} flights"),
                     {liczba(static_cast<long long>(p.rozklad.size()))}) +
            ")");
  return s + "</table>";
}

std::string tabelaRaportu(const WynikPrzebiegu& w, std::size_t samolotow) {
  std::string s =
      wypelnij("<table><caption>{0}</caption>", {tr("Report of the run")});
  wierszTabeli(s, tr("aircraft arrived"), liczba(w.dodanoSamolotow));
  wierszTabeli(s, tr("landed normally"), liczba(w.sumaWyladowanych));
  wierszTabeli(s, tr("landed urgently"), liczba(w.sumaPilnych));
  wierszTabeli(s, tr("took off"), liczba(w.sumaStartow));
  wierszTabeli(s, tr("crashes"), liczba(w.katastrofy));
  // Without a holding aircraft the figure is only its starting mark.
  wierszTabeli(s, tr("lowest fuel [min]"),
               w.ktosCzekal
                   ? liczba(w.minimalnePaliwo)
                   : std::string(tr("none (no aircraft held in the air)")));
  wierszTabeli(s, tr("longest wait [min]"), liczba(w.maksCzekania));
  wierszTabeli(s, tr("minutes waited in all"), liczba(w.sumaCzekania));
  wierszTabeli(s, tr("mean wait [min]"), czytelnie(w.sredniCzasOczekiwania));
  wierszTabeli(s, tr("most waiting at once"), liczba(w.maksOczekujacych));
  wierszTabeli(s, tr("end of the run [min]"), minuty(w.czasKonca));
  wierszTabeli(s, tr("completed"),
               w.ukonczony ? tr("yes, the run was completed")
                           : tr("no (the time limit)"));
  wierszTabeli(s, tr("rows on the timeline"),
               "<span id=\"wiersze\">" +
                   liczba(static_cast<long long>(samolotow)) + "</span>");
  return s + "</table>";
}

std::string opisPrzyczyny(PrzyczynaKatastrofy p) {
  const Haslo* h = znajdzHaslo(Plik::PRZYCZYNY, nazwaPrzyczyny(p));
  return h != nullptr ? opisHasla(*h).krotko : nazwaPrzyczyny(p);
}

// Crashes by their reason, each row's hover text its definition.
std::string tabelaPrzyczyn(const WynikPrzebiegu& w) {
  std::string s = wypelnij("<table id=\"przyczyny\"><caption>{0}</caption>",
                           {tr("Crashes by reason")});
  for (int i = 0; i < LICZBA_PRZYCZYN; ++i) {
    auto p = static_cast<PrzyczynaKatastrofy>(i);
    const Haslo* h = znajdzHaslo(Plik::PRZYCZYNY, nazwaPrzyczyny(p));
    dopisz(
        s,
        {"<tr title=\"", h != nullptr ? opisHasla(*h).definicja : "", "\"><th>",
         opisPrzyczyny(p), " (", nazwaPrzyczyny(p), ")</th><td class=\"l\">",
         liczba(w.katastrofyPrzez[static_cast<std::size_t>(i)]), "</td></tr>"});
  }
  return s + "</table>";
}

std::string legenda() {
  std::string s = "<div class=\"legenda\">";
  for (int i = 0; i < RYSOWANYCH_ETAPOW; ++i)
    dopisz(s, {"<span><i class=\"e", liczba(i), "\" style=\"background:",
               KOLORY[i], "\"></i>", tr(OPISY_ETAPOW[i]), "</span>"});
  dopisz(s, {"<span><svg width=\"12\" height=\"12\"><circle class=\"k\" "
             "cx=\"6\" cy=\"6\" r=\"4.5\"/></svg> ",
             tr("a crash"), "</span>"});
  dopisz(s, {"<span><svg width=\"12\" height=\"12\"><path class=\"p\" "
             "d=\"M6 2l4 8h-8z\"/></svg> ",
             tr("an urgent landing"), "</span>"});
  return s + "</div>";
}

// --- The minute axis --------------------------------------------------------

void siatka(std::string& s, const Skala& sk, int gora, int dol) {
  double krok = krokOsi(sk.koniec);
  for (double t = 0.0; t <= sk.koniec + 1e-9; t += krok) {
    std::string x = liczba(sk.x(t));
    dopisz(s, {"<line class=\"siatka\" x1=\"", x, "\" x2=\"", x, "\" y1=\"",
               liczba(gora), "\" y2=\"", liczba(dol), "\"/>"});
  }
}

std::string znakOsi(const Skala& sk, double t) {
  if (sk.zegar < 0) return minuty(t);
  return tekstZegara(sk.zegar + static_cast<int>(std::lround(t)));
}

std::string os(const Skala& sk) {
  int szerokosc = LEWY + SZEROKOSC + PRAWY;
  std::string s =
      "<svg class=\"os\" width=\"" + liczba(szerokosc) + "\" height=\"30\">";
  double krok = krokOsi(sk.koniec);
  for (double t = 0.0; t <= sk.koniec + 1e-9; t += krok) {
    std::string x = liczba(sk.x(t));
    dopisz(s,
           {"<line x1=\"", x, "\" x2=\"", x,
            "\" y1=\"22\" y2=\"30\" stroke=\"#333\"/><text x=\"", x,
            "\" y=\"18\" text-anchor=\"middle\">", znakOsi(sk, t), "</text>"});
  }
  dopisz(s, {"<text x=\"4\" y=\"18\">", sk.zegar < 0 ? "min" : tr("h"),
             "</text></svg>"});
  return s;
}

// --- The timeline -----------------------------------------------------------

std::string opisSamolotu(const HistoriaSamolotu& h) {
  std::string lot = h.lot.empty() ? "" : " (" + tekstHtml(h.lot) + ")";
  std::string s =
      wypelnij(tr("Aircraft {0}{1}: arrival {2}, fuel {3} min, held {4} min"),
               {liczba(h.numer), lot, minuty(h.przylot), liczba(h.paliwo),
                liczba(h.minutOczekiwania)});
  if (h.ladowanie)
    s += wypelnij(h.pilne ? tr("; urgent landing {0} on runway {1}")
                          : tr("; landing {0} on runway {1}"),
                  {minuty(*h.ladowanie), liczba(h.pas)});
  if (h.katastrofa)
    s += wypelnij(tr("; crash {0} ({1})"),
                  {minuty(*h.katastrofa), opisPrzyczyny(h.przyczyna)});
  if (h.minutNaPlacu > 0)
    s += wypelnij(tr("; on a stand {0} min"), {liczba(h.minutNaPlacu)});
  if (h.bramaOd) s += wypelnij(tr("; gate from {0}"), {minuty(*h.bramaOd)});
  if (h.bramaDo) s += wypelnij(tr(" to {0}"), {minuty(*h.bramaDo)});
  if (h.start) s += wypelnij(tr("; take-off {0}"), {minuty(*h.start)});
  if (h.wystartowal)
    s += wypelnij(tr("; departed {0}"), {minuty(*h.wystartowal)});
  if (!h.wystartowal && !h.katastrofa)
    s += wypelnij(tr("; at the end: {0}"), {nazwaEtapu(h.koniec)});
  return s;
}

void znaczniki(std::string& s, const HistoriaSamolotu& h, const Skala& sk,
               int w) {
  double r = std::max(1.5, w * 0.6);
  std::string cy = minuty(w / 2.0);
  if (h.katastrofa)
    dopisz(s, {"<circle class=\"k\" cx=\"", liczba(sk.x(*h.katastrofa)),
               "\" cy=\"", cy, "\" r=\"", minuty(r), "\"/>"});
  if (h.pilne && h.ladowanie)
    dopisz(s, {"<path class=\"p\" d=\"M", liczba(sk.x(*h.ladowanie)), " 0l",
               minuty(r), " ", liczba(w), "h-", minuty(2 * r), "z\"/>"});
}

void wiersz(std::string& s, const HistoriaSamolotu& h, const Skala& sk, int y,
            int w) {
  dopisz(s, {"<g class=\"s\" transform=\"translate(0 ", liczba(y),
             ")\"><title>", opisSamolotu(h), "</title>"});
  for (const Odcinek& o : h.odcinki) {
    int x0 = sk.x(o.od), x1 = sk.x(o.koniec);
    if (x1 <= x0) continue;  // narrower than a pixel
    dopisz(s, {"<rect class=\"e", liczba(static_cast<int>(o.etap)), "\" x=\"",
               liczba(x0), "\" width=\"", liczba(x1 - x0), "\"/>"});
  }
  znaczniki(s, h, sk, w);
  s += "</g>\n";
}

std::string osCzasu(std::span<const HistoriaSamolotu> samoloty, const Skala& sk,
                    int w) {
  int wysokosc = static_cast<int>(samoloty.size()) * w + 2;
  std::string s = "<div class=\"przewijanie\"><svg id=\"samoloty\" width=\"" +
                  liczba(LEWY + SZEROKOSC + PRAWY) + "\" height=\"" +
                  liczba(wysokosc) + "\">";
  siatka(s, sk, 0, wysokosc);
  int krok = std::max(1, 40 / w);
  for (std::size_t i = 0; i < samoloty.size(); ++i) {
    int y = static_cast<int>(i) * w + 1;
    if (i % static_cast<std::size_t>(krok) == 0)
      dopisz(s, {"<text x=\"", liczba(LEWY - 6), "\" y=\"",
                 liczba(y + std::min(w, 10)), "\" text-anchor=\"end\">",
                 liczba(samoloty[i].numer), "</text>"});
    wiersz(s, samoloty[i], sk, y, w);
  }
  return s + "</svg></div>";
}

// --- Counts over time -------------------------------------------------------

// The highest count in each pixel column of the axis, for the stages
// given, from the stretches of every aircraft.
std::vector<int> kolumny(std::span<const HistoriaSamolotu> samoloty,
                         std::initializer_list<Etap> etapy, const Skala& sk) {
  std::vector<std::pair<float, int>> zmiany;
  for (const HistoriaSamolotu& h : samoloty)
    for (const Odcinek& o : h.odcinki)
      if (std::find(etapy.begin(), etapy.end(), o.etap) != etapy.end()) {
        zmiany.emplace_back(o.od, +1);
        zmiany.emplace_back(o.koniec, -1);
      }
  std::sort(zmiany.begin(), zmiany.end());
  std::vector<int> naj(SZEROKOSC + 1, 0);
  int teraz = 0;
  std::size_t kolumna = 0;
  for (std::size_t i = 0; i < zmiany.size();) {
    auto k = static_cast<std::size_t>(
        std::clamp(sk.x(zmiany[i].first) - LEWY, 0, SZEROKOSC));
    for (; kolumna < k; ++kolumna) naj[kolumna] = std::max(naj[kolumna], teraz);
    for (float t = zmiany[i].first; i < zmiany.size() && zmiany[i].first == t;
         ++i)
      teraz += zmiany[i].second;
    naj[k] = std::max(naj[k], teraz);
  }
  for (; kolumna < naj.size(); ++kolumna)
    naj[kolumna] = std::max(naj[kolumna], teraz);
  return naj;
}

struct Seria {
  const char* nazwa;
  const char* kolor;
  std::initializer_list<Etap> etapy;
  int pojemnosc;  // 0: none
};

std::string wykres(const Seria& seria, const std::vector<int>& naj,
                   const Skala& sk) {
  int gora = *std::max_element(naj.begin(), naj.end());
  int skala = std::max({1, gora, seria.pojemnosc});
  int h = WYSOKOSC_WYKRESU;
  // In 64 bits: a count times the height passes an int from 2^25 on.
  auto y = [&](int v) {
    return liczba(NAD_WYKRESEM + h - static_cast<long long>(v) * h / skala);
  };
  std::string s = "<svg class=\"wykres\" width=\"" +
                  liczba(LEWY + SZEROKOSC + PRAWY) + "\" height=\"" +
                  liczba(NAD_WYKRESEM + h + 6) + "\">";
  siatka(s, sk, NAD_WYKRESEM, NAD_WYKRESEM + h);
  dopisz(s, {"<line class=\"siatka\" x1=\"", liczba(LEWY), "\" x2=\"",
             liczba(LEWY + SZEROKOSC), "\" y1=\"", y(0), "\" y2=\"", y(0),
             "\"/>"});
  if (seria.pojemnosc > 0)
    dopisz(s, {"<line class=\"pojemnosc\" x1=\"", liczba(LEWY), "\" x2=\"",
               liczba(LEWY + SZEROKOSC), "\" y1=\"", y(seria.pojemnosc),
               "\" y2=\"", y(seria.pojemnosc), "\"/>"});
  dopisz(s, {"<path class=\"seria\" stroke=\"", seria.kolor, "\" d=\"M",
             liczba(LEWY), " ", y(naj[0])});
  for (std::size_t k = 1; k < naj.size(); ++k)
    if (naj[k] != naj[k - 1])
      dopisz(s, {"H", liczba(LEWY + static_cast<int>(k)), "V", y(naj[k])});
  dopisz(s, {"H", liczba(LEWY + SZEROKOSC), "\"/>"});
  std::string opis =
      seria.pojemnosc > 0
          ? wypelnij(tr("{0} (at most {1}, of {2})"),
                     {tr(seria.nazwa), liczba(gora), liczba(seria.pojemnosc)})
          : wypelnij(tr("{0} (at most {1})"), {tr(seria.nazwa), liczba(gora)});
  dopisz(s, {"<text x=\"", liczba(LEWY + 4), "\" y=\"14\">", opis,
             "</text><text x=\"", liczba(LEWY - 6), "\" y=\"", y(skala),
             "\" dy=\"4\" text-anchor=\"end\">", liczba(skala),
             "</text><text x=\"", liczba(LEWY - 6), "\" y=\"", y(0),
             "\" text-anchor=\"end\">0</text></svg>"});
  return s;
}

std::string wykresy(std::span<const HistoriaSamolotu> samoloty,
                    const Parametry& p, const Skala& sk) {
  const Seria serie[] = {
      {N_("aircraft holding"), "#1f77b4", {Etap::OCZEKIWANIE}, 0},
      {N_("runways in use"),
       "#54278f",
       {Etap::LADOWANIE, Etap::START},
       p.liczbaPasow},
      {N_("gates in use"), "#238b45", {Etap::BRAMA}, p.liczbaBram},
      {N_("parking stands in use"), "#b8860b", {Etap::PLAC}, p.liczbaMiejsc},
  };
  std::string s = "<div id=\"zajetosc\">";
  for (const Seria& seria : serie)
    s += wykres(seria, kolumny(samoloty, seria.etapy, sk), sk);
  return s + os(sk) + "</div>";
}

// --- The run by hour ---------------------------------------------------------

void wierszGodziny(std::string& s, const std::string& godzina,
                   const FiguryOkresu& f) {
  dopisz(s, {"<tr><td>", godzina, "</td>"});
  for (long long x :
       {static_cast<long long>(f.przyloty), static_cast<long long>(f.ladowania),
        static_cast<long long>(f.pilne), static_cast<long long>(f.starty),
        static_cast<long long>(f.katastrofy),
        static_cast<long long>(f.czekanie),
        static_cast<long long>(f.maksOczekujacych)})
    dopisz(s, {"<td class=\"l\">", liczba(x), "</td>"});
  dopisz(s,
         {"<td class=\"l\">", czytelnie(f.pasyWUzyciu()),
          "</td><td class=\"l\">", czytelnie(f.bramyWUzyciu()), "</td></tr>"});
}

std::string tabelaGodzin(const OpisPrzebiegu& opis) {
  const PoGodzinach& g = opis.godziny;
  if (g.okresy.empty()) return "";
  std::string s =
      wypelnij(tr("<h2>By hour</h2>\n<table id=\"godziny\"><tr><th>hour</th>"
                  "<th>arrivals</th><th>landings</th><th>urgent</th>"
                  "<th>take-offs</th><th>crashes</th><th>holding [min]</th>"
                  "<th>most holding</th><th>runways in use</th>"
                  "<th>gates in use</th></tr>"),
               {});
  for (std::size_t k = 0; k < g.okresy.size(); ++k)
    wierszGodziny(s,
                  tekstZegara(opis.parametry.poczatekDnia +
                              g.okres * static_cast<int>(k)),
                  g.okresy[k]);
  return s + "</table>\n";
}

}  // namespace

bool maDzien(const Parametry& p) {
  return p.poczatekDnia != 0 || p.koniecDnia != 0 || !p.przyloty.empty() ||
         !p.zamkniecia.empty();
}

std::string strona(const OpisPrzebiegu& opis,
                   std::span<const HistoriaSamolotu> samoloty) {
  std::size_t wszystkich = samoloty.size();
  auto rysowane = samoloty.first(std::min(wszystkich, NAJWIECEJ_WIERSZY));
  Skala sk{std::max(1.0, static_cast<double>(opis.wynik.czasKonca))};
  if (maDzien(opis.parametry)) sk.zegar = opis.parametry.poczatekDnia;
  int w = wysokoscWiersza(rysowane.size());
  std::string s = "<!DOCTYPE html>\n<html lang=\"" + std::string(tr("en")) +
                  "\"><head><meta charset=\"utf-8\"><title>" + tytul(opis) +
                  "</title>\n" + lapanieBledow() + "<style>" + styl(w) +
                  "</style></head><body>\n";
  dopisz(s, {"<h1>", tytul(opis), "</h1><pre id=\"bledy\" hidden></pre>\n",
             "<div class=\"uklad\">", tabelaUstawien(opis),
             tabelaRaportu(opis.wynik, rysowane.size()),
             tabelaPrzyczyn(opis.wynik), "</div>\n"});
  if (rysowane.size() < wszystkich)
    s += "<p>" +
         wypelnij(tr("The first {0} of {1} aircraft are shown; the charts "
                     "below count them all."),
                  {liczba(static_cast<long long>(rysowane.size())),
                   liczba(static_cast<long long>(wszystkich))}) +
         "</p>";
  dopisz(s, {legenda(), "<p>",
             tr("Aircraft by arrival; hover over a row to see the "
                "aircraft's times."),
             "</p>", os(sk), osCzasu(rysowane, sk, w), "\n<h2>", tr("In use"),
             "</h2>\n", wykresy(samoloty, opis.parametry, sk), "\n",
             tabelaGodzin(opis), LICZENIE_WIERSZY, "</body></html>\n"});
  return s;
}

}  // namespace lotnisko
