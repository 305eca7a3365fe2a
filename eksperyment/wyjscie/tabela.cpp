#include "wyjscie/tabela.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "statystyka/granice.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr std::size_t SZEROKOSC_NAZWY = 24;

// Six digits for a person; a whole number that fits the column in full.
std::string liczba(double x) {
  if (std::isnan(x)) return "-";
  if (x == std::trunc(x) && std::fabs(x) < 1e10) return tekstLiczby(x);
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

std::string wiersz(const char* nazwa, const std::vector<std::string>& kolumny,
                   const char* jednostka) {
  char bufor[64];
  std::string w = nazwa;
  if (w.size() < SZEROKOSC_NAZWY) w.resize(SZEROKOSC_NAZWY, ' ');
  for (const std::string& k : kolumny) {
    std::snprintf(bufor, sizeof bufor, " %11s", k.c_str());
    w += bufor;
  }
  return w + "  " + jednostka + "\n";
}

// A share as a percent of three digits: 0.0029911 gives "0.299".
std::string procentKrotko(double p) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.3g", p * 100);
  return bufor;
}

std::string zmiana(double z) {
  if (std::isnan(z)) return "-";
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%+.4g%%", z * 100);
  return bufor;
}

// "pasy = 2, na-godzine = 5": every factor's value at the point.
std::string wartosciPunktu(const Wyniki& w, std::size_t i) {
  std::string t;
  const std::vector<Przeglad>& czynniki = w.plan.czynniki;
  for (std::size_t k = 0; k < czynniki.size(); ++k)
    t += (k == 0 ? "" : ", ") + nazwaPrzegladu(czynniki[k]) + " = " +
         tekstLiczby(czynniki[k].wartosci[w.plan.indeksWartosci(i, k)]);
  return t;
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

// The columns of the bounds: a two-sided interval, or one-sided bounds.
std::vector<std::string> granice(const Podsumowanie& p) {
  std::string u = tekstProcentu(p.ufnosc) + "% ";
  if (p.jednostronnie) return {u + "dolna", u + "gorna"};
  return {u + "od", u + "do"};
}

std::vector<std::string> naglowek(const Podsumowanie& p) {
  std::vector<std::string> g = granice(p);
  std::vector<std::string> k = {"srednia", "odch.std", g[0],
                                g[1],      "min",      "max"};
  for (double q : p.kwantyle) k.push_back("p" + tekstProcentu(q));
  return k;
}

std::vector<std::string> kolumny(const Statystyka& st) {
  std::vector<std::string> k = {liczba(st.srednia), liczba(st.odchylenie),
                                liczba(st.dolna),   liczba(st.gorna),
                                liczba(st.min),     liczba(st.max)};
  for (double q : st.kwantyle) k.push_back(liczba(q));
  return k;
}

std::string opisPunktu(const PodsumowaniePunktu& p, bool bazowy) {
  // A baseline has no differences; a point without a baseline neither.
  std::string o = " (przebiegi: " + std::to_string(p.przebiegi) +
                  ", nieukonczone: " + std::to_string(p.nieukonczone);
  if (p.dokladny)
    o += std::string(", dokladnosc: ") +
         (*p.dokladny ? "osiagnieta" : "NIEOSIAGNIETA");
  return o + (bazowy ? ", punkt odniesienia)" : ")");
}

// A figure that some runs lack is marked "*" in its row: its summary is of
// fewer runs than the point's.
std::string nazwaMiary(std::size_t m, const Statystyka& st,
                       std::size_t przebiegi) {
  std::string klucz = miary()[m].klucz;
  return st.n < przebiegi ? klucz + "*" : klucz;
}

// Under the table, for each marked figure: of how many runs (or pairs of
// runs), and why the others have no value.
void wypiszBraki(std::ostream& s, const Podsumowanie& p,
                 const std::vector<Statystyka>& st, std::size_t przebiegi,
                 bool pary) {
  for (std::size_t m : p.pokazane.indeksy()) {
    if (st[m].n >= przebiegi) continue;
    const Miara& miara = miary()[m];
    s << "* " << miara.klucz << (pary ? ": roznice ma " : ": wartosc ma ")
      << st[m].n << " z " << przebiegi
      << (pary ? " par przebiegow" : " przebiegow");
    if (miara.brak != nullptr)
      s << (pary ? " (w pozostalych ktorys przebieg nie ma wartosci: "
                 : " (w pozostalych ")
        << miara.brak << ")";
    s << "\n";
  }
}

// Crashes in no run (or in every run): the share of runs with one has an
// exact bound all the same, 0.3% at most for none in 1000 runs at 95%.
void wypiszUdzialStalej(std::ostream& s, const Podsumowanie& p,
                        const PodsumowaniePunktu& punkt) {
  s << "  " << UDZIAL_Z_KATASTROFA << " (dokladnie, Clopper-Pearson): "
    << (punkt.zKatastrofa == 0 ? "najwyzej " : "co najmniej ")
    << procentKrotko(punkt.granicaStalegoUdzialu) << "% z ufnoscia "
    << tekstProcentu(p.ufnosc) << "%\n";
}

// Under the table, for each figure whose runs (or pairs) all have one
// value: why its interval is "-", and for crashes the share's exact bound.
void wypiszStale(std::ostream& s, const Podsumowanie& p,
                 const PodsumowaniePunktu& punkt,
                 const std::vector<Statystyka>& st, bool pary) {
  for (std::size_t m : p.pokazane.indeksy()) {
    // A 0/1 figure has its exact interval even then.
    if (!stalaProbka(st[m]) || !std::isnan(st[m].dolna)) continue;
    s << "- " << miary()[m].klucz
      << (pary ? ": kazda para ma roznice " : ": kazdy przebieg ma ")
      << liczba(st[m].min) << "; z takiej proby przedzial nie wynika\n";
    if (miary()[m].klucz == std::string_view("katastrofy") && !pary)
      wypiszUdzialStalej(s, p, punkt);
  }
}

// "[3, 7]": a percentile's interval, "-" on a side the runs cannot bound.
std::string przedzialKwantyla(const std::array<double, 2>& g) {
  return "[" + liczba(g[0]) + ", " + liczba(g[1]) + "]";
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
  s << wiersz("miara", n, "jednostka");
  for (std::size_t m : p.pokazane.indeksy())
    s << wiersz(miary()[m].klucz, przedzialyKwantyli(punkt.miary[m]),
                miary()[m].jednostka);
  if (p.pokazane.udzial)
    s << wiersz(UDZIAL_Z_KATASTROFA,
                przedzialyKwantyli(punkt.udzialZKatastrofa), "0..1");
  for (std::size_t i = 0; i < p.pokazane.progi.size(); ++i)
    s << wiersz(p.pokazane.progi[i].klucz.c_str(),
                przedzialyKwantyli(punkt.udzialy[i]), "0..1");
}

void wypiszRoznice(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                   const PodsumowaniePunktu& punkt) {
  std::vector<std::string> g = granice(p);
  s << "roznica parami wzgledem " << wartosciPunktu(w, *punkt.odniesienie)
    << " (przebieg n tu minus przebieg n tam):\n";
  s << wiersz("miara", {"srednia", g[0], g[1], "zmiana"}, "jednostka");
  for (std::size_t m : p.pokazane.indeksy()) {
    const Statystyka& st = punkt.roznice[m];
    s << wiersz(nazwaMiary(m, st, punkt.przebiegi).c_str(),
                {liczba(st.srednia), liczba(st.dolna), liczba(st.gorna),
                 zmiana(punkt.zmiany[m])},
                miary()[m].jednostka);
  }
  wypiszBraki(s, p, punkt.roznice, punkt.przebiegi, true);
  wypiszStale(s, p, punkt, punkt.roznice, true);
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
    s << wiersz(UDZIAL_Z_KATASTROFA, kolumny(punkt.udzialZKatastrofa), "0..1");
  if (p.pokazane.czekanie)
    s << wiersz(CZEKANIE_NA_PRZYLOT, kolumny(punkt.czekanieNaPrzylot), "min");
  for (std::size_t k = 0; k < p.pokazane.progi.size(); ++k)
    s << wiersz(p.pokazane.progi[k].klucz.c_str(), kolumny(punkt.udzialy[k]),
                "0..1");
}

void wypiszPunkt(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                 std::size_t i) {
  const PodsumowaniePunktu& punkt = p.punkty[i];
  bool bazowy = !punkt.odniesienie && (p.bazowy == i || !p.wzgledem.empty());
  s << tytul(w, i) << opisPunktu(punkt, bazowy) << "\n";
  s << wiersz("miara", naglowek(p), "jednostka");
  for (std::size_t m : p.pokazane.indeksy())
    s << wiersz(nazwaMiary(m, punkt.miary[m], punkt.przebiegi).c_str(),
                kolumny(punkt.miary[m]), miary()[m].jednostka);
  wypiszSumaryczne(s, p, punkt);
  wypiszBraki(s, p, punkt.miary, punkt.przebiegi, false);
  wypiszStale(s, p, punkt, punkt.miary, false);
  wypiszPrzedzialyKwantyli(s, p, punkt);
  wypiszSkrajne(s, p, punkt);
  if (!punkt.roznice.empty()) wypiszRoznice(s, w, p, punkt);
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
