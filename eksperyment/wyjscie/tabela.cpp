#include "wyjscie/tabela.h"

#include <array>
#include <string>
#include <vector>

#include "wspolne/liczby.h"
#include "wyniki/wiersze_tabeli.h"

namespace lotnisko {

namespace {

// A section's part of point `i`, when it has one.
std::string czescPunktu(const std::vector<std::string>& czesci, std::size_t i) {
  return i < czesci.size() ? czesci[i] : "";
}

// "punkt 2/6: pasy = 2, na-godzine = 5", a named point's name first.
std::string tytul(const Wyniki& w, std::size_t i) {
  std::string t =
      "punkt " + std::to_string(i + 1) + "/" + std::to_string(w.punkty.size());
  std::string n = w.plan.nazwaPunktu(i);
  if (!n.empty()) t += ": " + n;
  if (!w.plan.czynniki.empty())
    t += (n.empty() ? ": " : ", ") + wartosciPunktu(w, i);
  if (!w.koszty.empty()) t += ", koszt " + tekstLiczby(w.koszty[i]);
  return t;
}

std::vector<std::string> naglowek(const Podsumowanie& p) {
  std::vector<std::string> g = naglowkiGranic(p);
  std::vector<std::string> k = {"srednia", "odch.std", g[0],
                                g[1],      "min",      "max"};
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
  std::string o = " (przebiegi: " + std::to_string(punkt.przebiegi) +
                  ", nieukonczone: " + std::to_string(punkt.nieukonczone);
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
  s << "przedzialy kwantyli " << tekstProcentu(p.ufnosc)
    << "% (z pozycji przebiegow, bez zalozen o rozkladzie):\n";
  std::vector<std::string> n;
  for (double q : p.kwantyle) n.push_back("p" + tekstProcentu(q));
  s << wierszTabeli("miara", n, "jednostka");
  for (std::size_t m : p.pokazane.indeksy())
    s << wierszTabeli(miary()[m].klucz, przedzialyKwantyli(punkt.miary[m]),
                      miary()[m].jednostka);
  if (p.pokazane.udzial)
    s << wierszTabeli(UDZIAL_Z_KATASTROFA,
                      przedzialyKwantyli(punkt.udzialZKatastrofa), "0..1");
  for (std::size_t i = 0; i < p.pokazane.progi.size(); ++i)
    s << wierszTabeli(p.pokazane.progi[i].klucz.c_str(),
                      przedzialyKwantyli(punkt.udzialy[i]), "0..1");
}

// The runs worth replaying with `lotnisko --przebieg N`.
void wypiszSkrajne(std::ostream& s, const Podsumowanie& p,
                   const PodsumowaniePunktu& punkt) {
  const Statystyka& st = punkt.miary[p.miara];
  if (!st.przebiegMin || !st.przebiegMax) return;
  s << miary()[p.miara].klucz << ": najmniej w przebiegu " << *st.przebiegMin
    << ", najwiecej w przebiegu " << *st.przebiegMax << "\n";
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
  s << wierszTabeli("miara", naglowek(p), "jednostka");
  for (std::size_t m : p.pokazane.indeksy())
    s << wierszTabeli(
        nazwaMiaryTabeli(m, punkt.miary[m], punkt.przebiegi).c_str(),
        kolumny(punkt.miary[m]), miary()[m].jednostka);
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
    wyjscie << "granice jednostronne, kazda z ufnoscia "
            << tekstProcentu(podsumowanie.ufnosc)
            << "%: srednia >= dolna, srednia <= gorna\n";
  for (std::size_t i = 0; i < podsumowanie.punkty.size(); ++i) {
    wyjscie << '\n';
    wypiszPunkt(wyjscie, wyniki, podsumowanie, i);
  }
  wyjscie << sekcje.tabelaPo;
}

}  // namespace lotnisko
