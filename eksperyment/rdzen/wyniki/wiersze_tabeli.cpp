#include "wyniki/wiersze_tabeli.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "statystyka/granice.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr std::size_t SZEROKOSC_NAZWY = 24;

// A share as a percent of three digits: 0.0029911 gives "0.299".
std::string procentKrotko(double p) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.3g", p * 100);
  return bufor;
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
      << liczbaTabeli(st[m].min) << "; z takiej proby przedzial nie wynika\n";
    if (miary()[m].klucz == std::string_view("katastrofy") && !pary)
      wypiszUdzialStalej(s, p, punkt);
  }
}

}  // namespace

std::string liczbaTabeli(double x) {
  if (std::isnan(x)) return "-";
  if (x == std::trunc(x) && std::fabs(x) < 1e10) return tekstLiczby(x);
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

std::string wierszTabeli(const char* nazwa,
                         const std::vector<std::string>& kolumny,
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

std::string wartosciPunktu(const Wyniki& w, std::size_t i) {
  std::string t;
  const std::vector<Przeglad>& czynniki = w.plan.czynniki;
  for (std::size_t k = 0; k < czynniki.size(); ++k)
    t += (k == 0 ? "" : ", ") + nazwaPrzegladu(czynniki[k]) + " = " +
         tekstLiczby(czynniki[k].wartosci[w.plan.indeksWartosci(i, k)]);
  return t;
}

std::vector<std::string> naglowkiGranic(const Podsumowanie& p) {
  std::string u = tekstProcentu(p.ufnosc) + "% ";
  if (p.jednostronnie) return {u + "dolna", u + "gorna"};
  return {u + "od", u + "do"};
}

std::string nazwaMiaryTabeli(std::size_t m, const Statystyka& st,
                             std::size_t przebiegi) {
  std::string klucz = miary()[m].klucz;
  return st.n < przebiegi ? klucz + "*" : klucz;
}

void wypiszUwagi(std::ostream& s, const Podsumowanie& p,
                 const PodsumowaniePunktu& punkt,
                 const std::vector<Statystyka>& st, bool pary) {
  wypiszBraki(s, p, st, punkt.przebiegi, pary);
  wypiszStale(s, p, punkt, st, pary);
}

}  // namespace lotnisko
