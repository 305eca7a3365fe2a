/*
 * Prints a plain text table for each summarised point: a title with the factor values, the run
 * counts, a heading and a row per measure. Heading and data rows go through the same wiersz(),
 * which keeps their columns aligned.
 */
#include "tabela.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr int SZEROKOSC_NAZWY = 24;

std::string liczba(double x) {
  // NaN stands for a figure that could not be computed, such as the deviation of a single run.
  if (std::isnan(x)) return "-";
  char bufor[32];
  // Six significant digits: 1234567 becomes 1.23457e+06, whose 11 characters just fill a column of
  // wiersz().
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

std::string wiersz(const char* nazwa, const std::string (&kolumny)[6],
                   const char* jednostka) {
  char bufor[256];
  // The widths are minimums: a longer name or number is not cut but pushes the rest of its row to
  // the right. At these widths 98 bytes come before the unit.
  std::snprintf(bufor, sizeof bufor, "%-*s %11s %11s %11s %11s %11s %11s  %s\n",
                SZEROKOSC_NAZWY, nazwa, kolumny[0].c_str(), kolumny[1].c_str(),
                kolumny[2].c_str(), kolumny[3].c_str(), kolumny[4].c_str(),
                kolumny[5].c_str(), jednostka);
  return bufor;
}

// "punkt 2/6: pasy = 2, na-godzine = 5": every factor's value.
std::string tytul(const Wyniki& w, std::size_t i) {
  // Points count from 0 in the code and from 1 in the title. Without factors the title ends after
  // the number of points.
  std::string t =
      "punkt " + std::to_string(i + 1) + "/" + std::to_string(w.punkty.size());
  const std::vector<Przeglad>& czynniki = w.plan.czynniki;
  for (std::size_t k = 0; k < czynniki.size(); ++k)
    t += (k == 0 ? ": " : ", ") + nazwaPrzegladu(czynniki[k]) + " = " +
         tekstLiczby(czynniki[k].wartosci[w.plan.indeksWartosci(i, k)]);
  return t;
}

void wypiszPunkt(std::ostream& s, const Wyniki& w, std::size_t i,
                 const PodsumowaniePunktu& p) {
  s << tytul(w, i) << " (przebiegi: " << p.przebiegi
    << ", nieukonczone: " << p.nieukonczone << ")\n";
  s << wiersz("miara",
              {"srednia", "odch.std", "95% od", "95% do", "min", "max"},
              "jednostka");
  // The position in miary() also picks the statistics in p.miary, so both must keep the same
  // order.
  for (std::size_t m = 0; m < miary().size(); ++m) {
    const Statystyka& st = p.miary[m];
    s << wiersz(miary()[m].klucz,
                {liczba(st.srednia), liczba(st.odchylenie), liczba(st.dolna),
                 liczba(st.gorna), liczba(st.min), liczba(st.max)},
                miary()[m].jednostka);
  }
}

}  // namespace

void wypiszTabele(std::ostream& wyjscie, const Wyniki& wyniki,
                  const std::vector<PodsumowaniePunktu>& podsumowania) {
  // The position of a summary serves as its point number, so the summaries must follow the order
  // of wyniki.punkty.
  for (std::size_t i = 0; i < podsumowania.size(); ++i) {
    wyjscie << '\n';
    wypiszPunkt(wyjscie, wyniki, i, podsumowania[i]);
  }
}

}  // namespace lotnisko
