#include "wyjscie/strona_eksperymentu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "wspolne/liczby.h"
#include "wspolne/powloka.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wyjscie/wykres_svg.h"
#include "wyjscie/wykresy_eksperymentu.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

// Beyond this many points the charts of the figures other than --miara
// start folded, so that the page opens on what was asked.
constexpr std::size_t ROZWINIETE_DO = 12;

const char* const STYL =
    "body{font:14px sans-serif;margin:16px;color:#222;max-width:1600px}"
    "h1{font-size:20px;margin:0 0 8px}h2{font-size:17px;margin:20px 0 6px}"
    "table{border-collapse:collapse;margin:0 0 8px}"
    "td,th{padding:2px 8px;text-align:left;border-bottom:1px solid #ddd;"
    "vertical-align:top}"
    "td.l{text-align:right;font-variant-numeric:tabular-nums;"
    "white-space:nowrap}"
    "small{color:#555}pre,code{font:12px monospace}"
    "pre{white-space:pre-wrap;background:#f4f4f4;padding:6px}"
    ".przewijanie{overflow-x:auto;max-width:100%}"
    ".wykresy{display:flex;flex-wrap:wrap;gap:8px 24px}"
    "svg text{font:11px sans-serif;fill:#333}svg text.tytul{font-size:13px}"
    ".siatka{stroke:#e4e4e4}"
    "tr.spelnia td{background:#e3f4e3}tr.nie-spelnia td{background:#fbe3e3}"
    "tr.nierozstrzygniety td{background:#fff6d5}"
    "td.spelnia{background:#c9ebc9}td.nie-spelnia{background:#f6c8c8}"
    "td.nierozstrzygniety{background:#fbeab0}"
    "tr.najlepszy td{font-weight:bold}"
    "table.miary-punktow{margin-bottom:14px}"
    "@media print{body{font-size:10px;margin:0}td,th{padding:1px 4px}"
    ".przewijanie{overflow:visible}table.miary-punktow{break-inside:avoid}}";

std::string komorka(const std::string& t, bool liczba = false) {
  return (liczba ? "<td class=\"l\">" : "<td>") + t + "</td>";
}

std::string wiersz(std::string_view nazwa, const std::string& wartosc) {
  return "<tr><th>" + html(nazwa) + "</th><td>" + wartosc + "</td></tr>";
}

std::string przedzial(const Statystyka& s) {
  return "[" + doCzytania(s.dolna) + "; " + doCzytania(s.gorna) + "]";
}

std::string polecenie(const std::vector<std::string>& slowa) {
  std::string t;
  for (const std::string& s : slowa)
    t += (t.empty() ? "" : " ") + slowoPowloki(s);
  return t;
}

// --- What repeats the experiment --------------------------------------------

// Each named point with where it was written; its set-up is in the
// table of points and the report.
std::string nazwane(const PlanCzynnikowy& plan) {
  std::string s;
  for (const PunktNazwany& p : plan.nazwane)
    s += wiersz("punkt " + p.nazwa, html(p.skad));
  return s;
}

std::string czynniki(const PlanCzynnikowy& plan) {
  std::string s = nazwane(plan);
  for (const Przeglad& c : plan.czynniki) {
    std::string wartosci;
    for (double x : c.wartosci)
      wartosci += (wartosci.empty() ? "" : ", ") + tekstLiczby(x);
    s += wiersz(
        "czynnik " + nazwaPrzegladu(c) + " [" + c.ustawienie->jednostka + "]",
        html(wartosci));
  }
  return s;
}

bool jestCzynnikiem(const PlanCzynnikowy& plan, const Ustawienie& u) {
  for (const Przeglad& c : plan.czynniki)
    if (c.ustawienie == &u) return true;
  return false;
}

std::string ustawieniaBazy(const Manifest& m, const PlanCzynnikowy& plan) {
  std::string s;
  for (const Ustawienie& u : ustawienia())
    if (!jestCzynnikiem(plan, u))
      s += wiersz(
          std::string(opisUstawienia(u)) + " [" + mianoUstawienia(u) + "]",
          html(tekstLiczby(u.odczytaj(m.parametry))));
  return s;
}

// "1000..4000 na punkt (najwyzej 1000000)" when the points took runs of
// their own.
std::string wlasnePrzebiegi(const Manifest& m, const Podsumowanie& p) {
  auto [mn, mx] = std::minmax_element(
      p.punkty.begin(), p.punkty.end(),
      [](const PodsumowaniePunktu& a, const PodsumowaniePunktu& b) {
        return a.przebiegi < b.przebiegi;
      });
  std::string od = std::to_string(mn->przebiegi);
  std::string po = std::to_string(mx->przebiegi);
  return (od == po ? od : od + ".." + po) + " na punkt (najwyzej " +
         std::to_string(m.przebiegi) + ")";
}

// What the study says of the runs, when it says it.
std::string przebiegi(const Manifest& m, const Podsumowanie& p) {
  if (!p.sekcje.przebiegiStrony.empty()) return p.sekcje.przebiegiStrony;
  if (przebiegiWlasne(m, p)) return wlasnePrzebiegi(m, p);
  return std::to_string(m.przebiegi);
}

std::string opisEksperymentu(const Manifest& m, const Wyniki& w,
                             const Podsumowanie& p) {
  std::string kw;
  for (double q : m.kwantyle) kw += (kw.empty() ? "" : ", ") + tekstLiczby(q);
  std::string s = "<h2>Eksperyment</h2><pre id=\"polecenie\">" +
                  html(polecenie(m.polecenie)) +
                  "</pre><table id=\"manifest\">";
  s += wiersz("wersja", html(m.wersja + " (" + m.kompilacja + ")"));
  s += wiersz("commit", m.commit.empty() ? "-" : html(m.commit));
  s += wiersz("baza", std::to_string(m.baza));
  s += wiersz("przebiegi", przebiegi(m, p));
  s += wiersz("watki", m.watki ? std::to_string(*m.watki) : "z plikow");
  if (!m.czesc.cale())
    s += wiersz("czesc", std::to_string(m.czesc.numer) + "/" +
                             std::to_string(m.czesc.z));
  s += wiersz("ufnosc", html(tekstLiczby(m.ufnosc)));
  s += wiersz("kwantyle", kw.empty() ? "-" : html(kw));
  if (!m.wzgledem.empty()) s += wiersz("wzgledem", html(m.wzgledem));
  return s + czynniki(w.plan) + ustawieniaBazy(m, w.plan) + "</table>";
}

// --- The points
// ---------------------------------------------------------------

std::string naglowekPunktow(const Wyniki& w, const Podsumowanie& p) {
  std::string s = "<tr><th>punkt</th>";
  if (!w.plan.nazwane.empty()) s += "<th>nazwa</th>";
  if (!w.koszty.empty()) s += "<th>koszt</th>";
  for (const Przeglad& c : w.plan.czynniki)
    s += "<th>" + html(nazwaPrzegladu(c)) + "</th>";
  s += "<th>przebiegi</th><th>nieukonczone</th>";
  return s + p.sekcje.kolumnyStrony + "</tr>";
}

// The study's part of a point's row, when it has one.
std::string czescPunktu(const std::vector<std::string>& czesci, std::size_t i) {
  return i < czesci.size() ? czesci[i] : "";
}

std::string klasaPunktu(const Podsumowanie& p, std::size_t i) {
  return "punkt" + czescPunktu(p.sekcje.klasyStrony, i);
}

// "3", or "3 trzeci-pas" for a named point: the tables of one figure.
std::string etykieta(const Wyniki& w, std::size_t i) {
  std::string n = w.plan.nazwaPunktu(i);
  return std::to_string(i + 1) + (n.empty() ? "" : " " + html(n));
}

std::string numerPunktu(const Podsumowanie& p, std::size_t i) {
  std::string n = std::to_string(i + 1) + czescPunktu(p.sekcje.znakiStrony, i);
  n += czescPunktu(p.sekcje.dopiskiStrony, i);
  return n;
}

std::string wierszPunktu(const Wyniki& w, const Podsumowanie& p,
                         std::size_t i) {
  const PodsumowaniePunktu& punkt = p.punkty[i];
  std::string s = "<tr id=\"punkt-" + std::to_string(i + 1) + "\" class=\"" +
                  klasaPunktu(p, i) + "\">" + komorka(numerPunktu(p, i));
  if (!w.plan.nazwane.empty()) s += komorka(html(w.plan.nazwaPunktu(i)));
  if (!w.koszty.empty()) s += komorka(html(tekstLiczby(w.koszty[i])), true);
  for (const Przeglad& c : w.plan.czynniki)
    s += komorka(html(tekstLiczby(c.ustawienie->odczytaj(w.punkty[i]))), true);
  s += komorka(std::to_string(punkt.przebiegi), true) +
       komorka(std::to_string(punkt.nieukonczone), true);
  return s + czescPunktu(p.sekcje.komorkiStrony, i) + "</tr>";
}

// The figures of the points, a few at a time: one table of all of them
// is wider than a screen or a printed page, and one cut off hides some.
constexpr std::size_t MIAR_W_TABELI = 5;

std::string naglowekGrupy(const Wyniki& w, std::size_t od, std::size_t po) {
  std::string s = "<tr><th>punkt</th>";
  if (!w.plan.nazwane.empty()) s += "<th>nazwa</th>";
  for (const Przeglad& c : w.plan.czynniki)
    s += "<th>" + html(nazwaPrzegladu(c)) + "</th>";
  for (std::size_t m = od; m < po; ++m)
    s += "<th>" + html(miary()[m].klucz) + "<br><small>" +
         html(miary()[m].jednostka) + "</small></th>";
  return s + "</tr>";
}

std::string wierszGrupy(const Wyniki& w, const Podsumowanie& p, std::size_t i,
                        std::size_t od, std::size_t po) {
  // The study's colour of the row, not its class of a point's row.
  std::string s = "<tr class=\"miary" + czescPunktu(p.sekcje.klasyStrony, i) +
                  "\">" + komorka(std::to_string(i + 1));
  if (!w.plan.nazwane.empty()) s += komorka(html(w.plan.nazwaPunktu(i)));
  for (const Przeglad& c : w.plan.czynniki)
    s += komorka(html(tekstLiczby(c.ustawienie->odczytaj(w.punkty[i]))), true);
  for (std::size_t m = od; m < po; ++m) {
    const Statystyka& st = p.punkty[i].miary[m];
    s += komorka(
        doCzytania(st.srednia) + "<br><small>" + przedzial(st) + "</small>",
        true);
  }
  return s + "</tr>";
}

std::string grupaMiar(const Wyniki& w, const Podsumowanie& p, std::size_t od) {
  std::size_t po = std::min(od + MIAR_W_TABELI, miary().size());
  std::string s = "<table class=\"miary-punktow\">" + naglowekGrupy(w, od, po);
  for (std::size_t i = 0; i < p.punkty.size(); ++i)
    s += wierszGrupy(w, p, i, od, po);
  return s + "</table>";
}

std::string tabelaPunktow(const Wyniki& w, const Podsumowanie& p) {
  std::string s = "<h2>Punkty (" + std::to_string(p.punkty.size()) +
                  ")</h2><div class=\"przewijanie\"><table id=\"punkty\">" +
                  naglowekPunktow(w, p);
  for (std::size_t i = 0; i < p.punkty.size(); ++i) s += wierszPunktu(w, p, i);
  s += "</table></div><p>Srednia, pod nia przedzial ufnosci " +
       tekstProcentu(p.ufnosc) + "%.</p><div class=\"przewijanie\">";
  for (std::size_t od = 0; od < miary().size(); od += MIAR_W_TABELI)
    s += grupaMiar(w, p, od);
  return s + "</div>";
}

// --- Each figure in full
// --------------------------------------------------------

std::string naglowekMiary(const Podsumowanie& p) {
  std::string s =
      "<tr><th>punkt</th><th>n</th><th>srednia</th><th>odch. std.</th>"
      "<th>przedzial</th><th>min</th><th>max</th>";
  for (double q : p.kwantyle) s += "<th>p" + tekstProcentu(q) + "</th>";
  return s + p.sekcje.kolumnyMiar + "</tr>";
}

// A percentile with its interval from the ranks of the runs under it; "-"
// on a side the runs cannot bound.
std::string kwantyl(const Statystyka& st, std::size_t k) {
  std::string t = doCzytania(st.kwantyle[k]);
  if (k >= st.kwantylePrzedzialy.size()) return t;
  const std::array<double, 2>& g = st.kwantylePrzedzialy[k];
  return t + "<br><small>[" + doCzytania(g[0]) + "; " + doCzytania(g[1]) +
         "]</small>";
}

std::string wierszMiary(const Wyniki& w, const Podsumowanie& p, std::size_t i,
                        std::size_t m) {
  const Statystyka& st = p.punkty[i].miary[m];
  std::string s =
      "<tr>" + komorka(etykieta(w, i)) + komorka(std::to_string(st.n), true) +
      komorka(doCzytania(st.srednia), true) +
      komorka(doCzytania(st.odchylenie), true) + komorka(przedzial(st), true) +
      komorka(doCzytania(st.min), true) + komorka(doCzytania(st.max), true);
  for (std::size_t k = 0; k < st.kwantyle.size(); ++k)
    s += komorka(kwantyl(st, k), true);
  // What the sections and the study show of the figure at the point.
  const std::vector<std::vector<std::string>>& dodane = p.sekcje.komorkiMiar;
  if (m < dodane.size()) s += czescPunktu(dodane[m], i);
  return s + "</tr>";
}

std::string tabelaMiary(const Wyniki& w, const Podsumowanie& p, std::size_t m) {
  std::string s =
      "<div class=\"przewijanie\"><table class=\"miara\">" + naglowekMiary(p);
  for (std::size_t i = 0; i < p.punkty.size(); ++i)
    s += wierszMiary(w, p, i, m);
  return s + "</table></div>";
}

std::string wykresy(const Wyniki& w, const Podsumowanie& p, std::size_t m) {
  // Named points without a sweep have no axis: their tables compare them.
  if (w.plan.czynniki.empty() && !w.plan.nazwane.empty()) return "";
  if (w.plan.czynniki.empty())
    return m == p.miara && !p.histogram.empty()
               ? histogramSvg(
                     std::string(miary()[m].klucz) + ": histogram przebiegow",
                     std::string(miary()[m].klucz) + " [" +
                         miary()[m].jednostka + "]",
                     p.histogram)
               : "";
  std::string s = wykresSvg(wykresSrednich(w, p, m));
  if (auto r = wykresSekcji(w, p, m)) s += wykresSvg(*r);
  return s;
}

std::string sekcjaMiary(const Wyniki& w, const Podsumowanie& p, std::size_t m,
                        bool otwarta) {
  const Miara& miara = miary()[m];
  return std::string("<details") + (otwarta ? " open" : "") +
         " class=\"miara\"><summary><b>" + html(miara.klucz) + "</b> [" +
         html(miara.jednostka) + "]: " + html(miara.opis) +
         "</summary><div class=\"wykresy\">" + wykresy(w, p, m) + "</div>" +
         tabelaMiary(w, p, m) + "</details>";
}

// The --miara figure first and open, then the others, open while the
// design is small.
// A figure the study looks at (a target's, the best point's) opens too.
bool otwartaMiara(const Podsumowanie& p, std::size_t m) {
  const std::vector<std::size_t>& otwarte = p.sekcje.otwarteMiary;
  return std::find(otwarte.begin(), otwarte.end(), m) != otwarte.end();
}

// The figure the question is about (the best point's, the first
// target's), if the study asks one: the page opens on its chart, before
// the table of every point.
std::optional<std::size_t> miaraPytania(const Podsumowanie& p) {
  const std::vector<std::size_t>& otwarte = p.sekcje.otwarteMiary;
  if (otwarte.empty()) return std::nullopt;
  return otwarte.front();
}

std::string sekcjaPytania(const Wyniki& w, const Podsumowanie& p) {
  std::optional<std::size_t> m = miaraPytania(p);
  if (!m) return "";
  return "<h2 id=\"pytanie\">Miara pytania</h2>" + sekcjaMiary(w, p, *m, true) +
         "\n";
}

std::string sekcjeMiar(const Wyniki& w, const Podsumowanie& p) {
  std::optional<std::size_t> pytanie = miaraPytania(p);
  std::string s = "<h2>Miary</h2>";
  if (pytanie != p.miara) s += sekcjaMiary(w, p, p.miara, true);
  bool otwarte = p.punkty.size() <= ROZWINIETE_DO;
  for (std::size_t m = 0; m < miary().size(); ++m)
    if (m != p.miara && m != pytanie)
      s += sekcjaMiary(w, p, m, otwarte || otwartaMiara(p, m));
  return s;
}

// --- Runs to replay
// ---------------------------------------------------------------

std::string skrajny(const Parametry& ustawienia,
                    std::optional<std::uint32_t> n) {
  if (!n) return komorka("-") + komorka("-");
  return komorka(std::to_string(*n), true) + "<td><code>" +
         html(polecenieOdtworzenia(ustawienia, *n)) + "</code></td>";
}

std::string sekcjaSkrajnych(const Wyniki& w, const Podsumowanie& p) {
  std::string klucz = miary()[p.miara].klucz;
  std::string s =
      "<h2>Przebiegi do odtworzenia</h2><p>Przebiegi z najmniejsza "
      "i najwieksza wartoscia " +
      html(klucz) +
      " w kazdym punkcie; polecenie odtwarza przebieg i zapisuje "
      "jego os czasu.</p><div class=\"przewijanie\"><table "
      "id=\"skrajne\"><tr><th>punkt</th><th>najmniej</th><th>"
      "polecenie</th><th>najwiecej</th><th>polecenie</th></tr>";
  for (std::size_t i = 0; i < p.punkty.size(); ++i) {
    const Statystyka& st = p.punkty[i].miary[p.miara];
    s += "<tr>" + komorka(etykieta(w, i)) +
         skrajny(w.punkty[i], st.przebiegMin) +
         skrajny(w.punkty[i], st.przebiegMax) + "</tr>";
  }
  return s + "</table></div>";
}

std::string tytul(const Wyniki& w) {
  std::string t = "lotnisko-eksperyment";
  for (std::size_t k = 0; k < w.plan.czynniki.size(); ++k)
    t += (k == 0 ? ": " : " x ") + nazwaPrzegladu(w.plan.czynniki[k]);
  return t;
}

}  // namespace

std::string polecenieOdtworzenia(const Parametry& p, std::uint32_t numer) {
  const Parametry domyslne;
  std::string t = "lotnisko --przebieg " + std::to_string(numer);
  for (const Ustawienie& u : ustawienia())
    if (u.odczytaj(p) != u.odczytaj(domyslne))
      t += " " + opcjaUstawienia(u) + " " + tekstLiczby(u.odczytaj(p));
  // The day's values in the table's order: clock times read on the start.
  for (const UstawienieDnia& u : ustawieniaDnia())
    if (std::string d = u.tekst(p); !d.empty())
      t += std::string(" --") + u.klucz + " " + d;
  return t + " --strona przebieg-" + std::to_string(numer) + ".html";
}

std::string stronaEksperymentu(const Manifest& m, const Wyniki& w,
                               const Podsumowanie& p) {
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"pl\"><head><meta "
      "charset=\"utf-8\"><title>" +
      html(tytul(w)) + "</title><style>" + STYL +
      "</style></head><body>\n<h1>" + html(tytul(w)) + "</h1>\n";
  // A question's answer and its chart come first, the set-up after.
  std::string badanie = p.sekcje.sekcjaStrony + "\n" + sekcjaPytania(w, p);
  std::string eksperyment = opisEksperymentu(m, w, p) + "\n";
  s += miaraPytania(p) ? badanie + eksperyment : eksperyment + badanie;
  s += tabelaPunktow(w, p) + "\n" + sekcjeMiar(w, p) + "\n";
  return s + sekcjaSkrajnych(w, p) + "\n</body></html>\n";
}

}  // namespace lotnisko
