#include "wyniki/wiersze_tabeli.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "statystyka/granice.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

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
    s << "* "
      << wypelnij(
             pary ? tr("{0}: {1} of {2} pairs of runs have a difference")
                  : tr("{0}: {1} of {2} runs have a value"),
             {miara.klucz, std::to_string(st[m].n), std::to_string(przebiegi)});
    if (miara.brak != nullptr)
      s << wypelnij(pary ? tr(" (in the others one of the runs has no value: "
                              "{0})")
                         : tr(" (in the others {0})"),
                    {tr(miara.brak)});
    s << "\n";
  }
}

// Crashes in no run (or in every run): the share of runs with one has an
// exact bound all the same, 0.3% at most for none in 1000 runs at 95%.
void wypiszUdzialStalej(std::ostream& s, const Podsumowanie& p,
                        const PodsumowaniePunktu& punkt) {
  s << "  "
    << wypelnij(
           punkt.zKatastrofa == 0
               ? tr("{0} (exact, Clopper-Pearson): at most {1}% with "
                    "confidence {2}%")
               : tr("{0} (exact, Clopper-Pearson): at least {1}% with "
                    "confidence {2}%"),
           {UDZIAL_Z_KATASTROFA, procentKrotko(punkt.granicaStalegoUdzialu),
            tekstProcentu(p.ufnosc)})
    << "\n";
}

// Under the table, for each figure whose runs (or pairs) all have one
// value: why its interval is "-", and for crashes the share's exact bound.
void wypiszStale(std::ostream& s, const Podsumowanie& p,
                 const PodsumowaniePunktu& punkt,
                 const std::vector<Statystyka>& st, bool pary) {
  for (std::size_t m : p.pokazane.indeksy()) {
    // A 0/1 figure has its exact interval even then.
    if (!stalaProbka(st[m]) || !std::isnan(st[m].dolna)) continue;
    s << "- "
      << wypelnij(pary ? tr("{0}: every pair has the difference {1}; such a "
                            "sample gives no interval")
                       : tr("{0}: every run has {1}; such a sample gives no "
                            "interval"),
                  {miary()[m].klucz, liczbaTabeli(st[m].min)})
      << "\n";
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
  std::string u = tekstProcentu(p.ufnosc);
  auto naglowek = [&u](const char* t) {
    return wypelnij(bezKontekstu(t), {u});
  };
  if (p.jednostronnie)
    return {naglowek(tr("table|{0}% lower")), naglowek(tr("table|{0}% upper"))};
  return {naglowek(tr("table|{0}% from")), naglowek(tr("table|{0}% to"))};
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
