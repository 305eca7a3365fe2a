#include "wyjscie/tabela.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/wiersze_tabeli.h"

namespace lotnisko {

namespace {

// A section's part of point `i`, when it has one.
std::string czescPunktu(const std::vector<std::string>& czesci, std::size_t i) {
  return i < czesci.size() ? czesci[i] : "";
}

// "point 2 of 6: pasy = 2, na-godzine = 5", a named point's name first.
std::string tytul(const Wyniki& w, std::size_t i) {
  std::string t =
      wypelnij(tr("point {0} of {1}"),
               {std::to_string(i + 1), std::to_string(w.punkty.size())});
  std::string n = w.plan.nazwaPunktu(i);
  if (!n.empty()) t += ": " + n;
  if (!w.plan.czynniki.empty())
    t += (n.empty() ? ": " : ", ") + wartosciPunktu(w, i);
  if (!w.koszty.empty())
    t += wypelnij(tr(", costing {0}"), {tekstLiczby(w.koszty[i])});
  return t;
}

// The names of the table's own columns: the figure, its mean, its
// standard deviation and its unit. One text, so that a translation sees
// them together; a word per column, none with a space in it.
std::array<std::string, 4> kolumnyNaglowka() {
  std::istringstream slowa(tr("figure mean std.dev unit"));
  std::array<std::string, 4> k;
  for (std::string& s : k) slowa >> s;
  return k;
}

// A figure's unit as people read it in the language in force.
const char* jednostka(std::size_t m) { return opisMiary(miary()[m]).jednostka; }

std::vector<std::string> naglowek(const Podsumowanie& p) {
  std::vector<std::string> g = naglowkiGranic(p);
  std::array<std::string, 4> n = kolumnyNaglowka();
  std::vector<std::string> k = {n[1], n[2], g[0], g[1], "min", "max"};
  for (double q : p.kwantyle) k.push_back("p" + tekstProcentu(q));
  return k;
}

std::vector<std::string> kolumny(const Statystyka& st) {
  std::vector<std::string> k = {
      liczbaTabeli(st.srednia), liczbaTabeli(st.odchylenie),
      liczbaTabeli(st.dolna),   liczbaTabeli(st.gorna),
      liczbaTabeli(st.min),     liczbaTabeli(st.max)};
  for (double q : st.kwantyle) k.push_back(liczbaTabeli(q));
  return k;
}

std::string opisPunktu(const Podsumowanie& p, std::size_t i) {
  const PodsumowaniePunktu& punkt = p.punkty[i];
  std::string o = wypelnij(
      tr(" (runs: {0}, unfinished: {1}"),
      {std::to_string(punkt.przebiegi), std::to_string(punkt.nieukonczone)});
  // What the study says of the runs, then what the sections and it say
  // of the point.
  o += czescPunktu(p.sekcje.opisyPrzebiegow, i);
  return o + czescPunktu(p.sekcje.opisyPunktow, i) + ")";
}

// "[3, 7]": a percentile's interval, "-" on a side the runs cannot bound.
std::string przedzialKwantyla(const std::array<double, 2>& g) {
  return "[" + liczbaTabeli(g[0]) + ", " + liczbaTabeli(g[1]) + "]";
}

std::vector<std::string> przedzialyKwantyli(const Statystyka& st) {
  std::vector<std::string> k;
  for (const std::array<double, 2>& g : st.kwantylePrzedzialy)
    k.push_back(przedzialKwantyla(g));
  return k;
}

// Under the table, each percentile's interval from the runs' ranks, which
// holds whatever the figure's distribution.
void wypiszPrzedzialyKwantyli(std::ostream& s, const Podsumowanie& p,
                              const PodsumowaniePunktu& punkt) {
  if (p.kwantyle.empty()) return;
  s << wypelnij(tr("{0}% intervals of the percentiles (from the runs' ranks, "
                   "with no assumption on the distribution):\n"),
                {tekstProcentu(p.ufnosc)});
  std::vector<std::string> n;
  for (double q : p.kwantyle) n.push_back("p" + tekstProcentu(q));
  std::array<std::string, 4> k = kolumnyNaglowka();
  s << wierszTabeli(k[0].c_str(), n, k[3].c_str());
  for (std::size_t m : p.pokazane.indeksy())
    s << wierszTabeli(miary()[m].klucz, przedzialyKwantyli(punkt.miary[m]),
                      jednostka(m));
  if (p.pokazane.udzial)
    s << wierszTabeli(UDZIAL_Z_KATASTROFA,
                      przedzialyKwantyli(punkt.udzialZKatastrofa), "0..1");
  for (std::size_t i = 0; i < p.pokazane.progi.size(); ++i)
    s << wierszTabeli(p.pokazane.progi[i].klucz.c_str(),
                      przedzialyKwantyli(punkt.udzialy[i]), "0..1");
}

// The runs worth replaying with `lotnisko --run N`.
void wypiszSkrajne(std::ostream& s, const Podsumowanie& p,
                   const PodsumowaniePunktu& punkt) {
  const Statystyka& st = punkt.miary[p.miara];
  if (!st.przebiegMin || !st.przebiegMax) return;
  s << wypelnij(tr("{0}: the least in run {1}, the most in run {2}\n"),
                {miary()[p.miara].klucz, std::to_string(*st.przebiegMin),
                 std::to_string(*st.przebiegMax)});
}

// The rows of the figures of the summaries asked for, after the runs'.
void wypiszSumaryczne(std::ostream& s, const Podsumowanie& p,
                      const PodsumowaniePunktu& punkt) {
  if (p.pokazane.udzial)
    s << wierszTabeli(UDZIAL_Z_KATASTROFA, kolumny(punkt.udzialZKatastrofa),
                      "0..1");
  if (p.pokazane.czekanie)
    s << wierszTabeli(CZEKANIE_NA_PRZYLOT, kolumny(punkt.czekanieNaPrzylot),
                      "min");
  for (std::size_t k = 0; k < p.pokazane.progi.size(); ++k)
    s << wierszTabeli(p.pokazane.progi[k].klucz.c_str(),
                      kolumny(punkt.udzialy[k]), "0..1");
}

void wypiszPunkt(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                 std::size_t i) {
  const PodsumowaniePunktu& punkt = p.punkty[i];
  s << tytul(w, i) << opisPunktu(p, i) << "\n";
  std::array<std::string, 4> k = kolumnyNaglowka();
  s << wierszTabeli(k[0].c_str(), naglowek(p), k[3].c_str());
  for (std::size_t m : p.pokazane.indeksy())
    s << wierszTabeli(
        nazwaMiaryTabeli(m, punkt.miary[m], punkt.przebiegi).c_str(),
        kolumny(punkt.miary[m]), jednostka(m));
  wypiszSumaryczne(s, p, punkt);
  wypiszUwagi(s, p, punkt, punkt.miary, false);
  wypiszPrzedzialyKwantyli(s, p, punkt);
  wypiszSkrajne(s, p, punkt);
  // What the sections and the study add under each point's table.
  s << czescPunktu(p.sekcje.tabelePunktow, i);
}

}  // namespace

void wypiszTabele(std::ostream& wyjscie, const Wyniki& wyniki,
                  const Podsumowanie& podsumowanie) {
  const Sekcje& sekcje = podsumowanie.sekcje;
  wyjscie << sekcje.tabelaPrzed;
  if (sekcje.bezPunktow) return;
  if (podsumowanie.jednostronnie)
    wyjscie << wypelnij(tr("one-sided bounds, each with confidence {0}%: "
                           "mean >= lower, mean <= upper\n"),
                        {tekstProcentu(podsumowanie.ufnosc)});
  for (std::size_t i = 0; i < podsumowanie.punkty.size(); ++i) {
    wyjscie << '\n';
    wypiszPunkt(wyjscie, wyniki, podsumowanie, i);
  }
  wyjscie << sekcje.tabelaPo;
}

}  // namespace lotnisko
