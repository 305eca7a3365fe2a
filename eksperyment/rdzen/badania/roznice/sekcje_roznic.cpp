/*
 * Renders paired differences that are already computed in the summary as text tables, JSON
 * fragments and HTML cells, all appended to one shared Sekcje. The table and JSON passes add one
 * entry per point, in the order of p.punkty, so an entry's position tells its point. The page pass
 * works only with a common baseline and files its cells by figure first, then by point. Nothing is
 * calculated here beyond turning relative changes into percentages.
 */
#include "badania/roznice/sekcje_roznic.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "miary/miary.h"
#include "plan/plan_czynnikowy.h"
#include "wspolne/jezyk.h"
#include "wyniki/do_czytania.h"
#include "wyniki/wiersze_tabeli.h"

namespace lotnisko {

using Json = nlohmann::ordered_json;

namespace {

// With a baseline for all, or each point its own.
bool wzgledem(const Podsumowanie& p) { return p.bazowy || !p.wzgledem.empty(); }

// --- The table ---------------------------------------------------------------

std::string zmiana(double z) {
  // The sign is printed for gains too: 0.0523 gives "+5.23%" and -0.5 gives "-50%". NaN, a change
  // without a value, becomes a dash.
  if (std::isnan(z)) return "-";
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%+.4g%%", z * 100);
  return bufor;
}

std::string tabela(const Wyniki& w, const Podsumowanie& p,
                   const PodsumowaniePunktu& punkt) {
  // This return must come before the heading below, which dereferences punkt.odniesienie: a point
  // without differences may have no baseline to name.
  if (punkt.roznice.empty()) return "";
  std::ostringstream s;
  std::vector<std::string> g = naglowkiGranic(p);
  s << wypelnij(tr("paired difference against {0} (run n here minus run n "
                   "there):"),
                {wartosciPunktu(w, *punkt.odniesienie)})
    << "\n";
  s << wierszTabeli(bezKontekstu(tr("study|figure")).c_str(),
                    {bezKontekstu(tr("study|mean")), g[0], g[1],
                     bezKontekstu(tr("study|change"))},
                    bezKontekstu(tr("study|unit")).c_str());
  // Here m is the figure's index in miary(), not its place among the shown ones, so it indexes
  // roznice and zmiany directly and both must cover the full list of figures.
  for (std::size_t m : p.pokazane.indeksy()) {
    const Statystyka& st = punkt.roznice[m];
    s << wierszTabeli(nazwaMiaryTabeli(m, st, punkt.przebiegi).c_str(),
                      {liczbaTabeli(st.srednia), liczbaTabeli(st.dolna),
                       liczbaTabeli(st.gorna), zmiana(punkt.zmiany[m])},
                      opisMiary(miary()[m]).jednostka);
  }
  wypiszUwagi(s, p, punkt, punkt.roznice, true);
  return s.str();
}

void tabele(const Wyniki& w, const Podsumowanie& p, Sekcje& s) {
  for (std::size_t i = 0; i < p.punkty.size(); ++i) {
    // With one common baseline only that point gets the note; with a baseline per point, each
    // point lacking an odniesienie does.
    const PodsumowaniePunktu& punkt = p.punkty[i];
    // A baseline has no differences; a point without a baseline neither.
    bool bazowy = !punkt.odniesienie && (p.bazowy == i || !p.wzgledem.empty());
    // Both vectors grow on every pass, with empty strings where there is nothing to say; skipping
    // a point would shift the texts of all the points after it.
    s.opisyPunktow.push_back(bazowy ? tr(", the reference point") : "");
    s.tabelePunktow.push_back(tabela(w, p, punkt));
  }
}

// --- The report --------------------------------------------------------------

// NaN (no spread of one run) is written as null.
Json liczba(double x) { return std::isnan(x) ? Json(nullptr) : Json(x); }

// `n`: the pairs of runs where both have a value.
Json roznica(const Statystyka& s, double zmiana, const Podsumowanie& p) {
  // The key tells a reader how to take the two bounds: the same pair is stored as
  // "granice_jednostronne" when the summary is one-sided and as "przedzial" otherwise.
  return {{"n", s.n},
          {"srednia", liczba(s.srednia)},
          {"odchylenie", liczba(s.odchylenie)},
          {p.jednostronnie ? "granice_jednostronne" : "przedzial",
           {liczba(s.dolna), liczba(s.gorna)}},
          {"zmiana_wzgledna", liczba(zmiana)}};
}

// Paired against the baseline; null at the baseline.
Json roznice(const PodsumowaniePunktu& punkt, const Podsumowanie& p) {
  // Null keeps a point without differences apart from an object that is merely empty because no
  // figure is shown.
  if (punkt.roznice.empty()) return nullptr;
  Json j = Json::object();
  for (std::size_t k : p.pokazane.indeksy())
    j[miary()[k].klucz] = roznica(punkt.roznice[k], punkt.zmiany[k], p);
  return j;
}

void json(const Wyniki& w, const Podsumowanie& p, Sekcje& s) {
  for (const PodsumowaniePunktu& punkt : p.punkty) {
    // The flag is written for every point, while "odniesienie" appears only when baselines differ
    // between points, as a common one would repeat the same description.
    Json przed = {{"punkt_odniesienia", !punkt.odniesienie}};
    // Each point its own baseline: which one, as a point of the table.
    if (!p.bazowy && punkt.odniesienie)
      przed["odniesienie"] = opisPunktu(w.plan, *punkt.odniesienie);
    s.jsonPunktowPrzed.push_back(przed);
    s.jsonPunktow.push_back({{"roznice", roznice(punkt, p)}});
  }
}

// --- The page ----------------------------------------------------------------

std::string komorka(const std::string& t) {
  // The text goes in unescaped, so callers must pass only text that is free of markup.
  return "<td class=\"l\">" + t + "</td>";
}

std::string komorki(const PodsumowaniePunktu& punkt, std::size_t m) {
  // Three cells even with nothing to show, to match the three column headings set in strona; fewer
  // would shift the rest of the row.
  if (punkt.roznice.empty()) return "<td>-</td><td>-</td><td>-</td>";
  const Statystyka& r = punkt.roznice[m];
  std::string z = std::isnan(punkt.zmiany[m])
                      ? "-"
                      : doCzytania(punkt.zmiany[m] * 100) + "%";
  return komorka(doCzytania(r.srednia)) +
         komorka("[" + doCzytania(r.dolna) + "; " + doCzytania(r.gorna) + "]") +
         komorka(z);
}

// With one baseline for all: the differences beside each figure's
// summaries, and the baseline named in the points' table.
void strona(const Podsumowanie& p, Sekcje& s) {
  if (!p.bazowy) return;
  // Assigned in full, so every point has an entry and the baseline's can be set by its index.
  s.dopiskiStrony.assign(p.punkty.size(), "");
  s.dopiskiStrony[*p.bazowy] =
      " <small>(" + html(bezKontekstu(tr("study|reference"))) + ")</small>";
  s.kolumnyMiar = "<th>" + html(bezKontekstu(tr("study|difference"))) +
                  "</th><th>" + html(tr("the difference's interval")) +
                  "</th><th>" + html(bezKontekstu(tr("study|change"))) +
                  "</th>";
  // Indexed as komorkiMiar[figure][point]. Unlike the table and the JSON, this covers every figure
  // of miary(), not just the shown ones.
  s.komorkiMiar.resize(miary().size());
  for (std::size_t m = 0; m < miary().size(); ++m)
    for (const PodsumowaniePunktu& punkt : p.punkty)
      s.komorkiMiar[m].push_back(komorki(punkt, m));
}

}  // namespace

void sekcjeRoznic(const Wyniki& w, const Podsumowanie& p, Sekcje& s) {
  if (!wzgledem(p)) return;
  tabele(w, p, s);
  json(w, p, s);
  strona(p, s);
}

}  // namespace lotnisko
