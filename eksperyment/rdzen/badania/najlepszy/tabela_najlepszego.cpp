/*
 * Prints the choice of the best point as lines of plain text, without HTML escaping.
 * wypiszNajlepszego first states what was asked, then either says that no point was chosen and
 * stops, or goes on to the chosen point, the reason for the end, the points that left and the
 * paired difference. The helpers write straight to the same stream, so the order of the calls is
 * the order of the text.
 */
#include "badania/najlepszy/tabela_najlepszego.h"

#include <cstdio>
#include <string>

#include "miary/miary.h"
#include "wspolne/jezyk.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

std::string liczba(double x) {
  // Six significant digits: 12.3456789 prints as 12.3457 and 1234567 as 1.23457e+06. A long result
  // such as -1.23457e-308 has 13 characters, so 32 bytes are enough.
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

// "punkt 2/4 (pasy=2)": the name --wzgledem takes too.
std::string punkt(const Wyniki& w, std::size_t i) {
  std::string t =
      wypelnij(bezKontekstu(tr("study|point {0}/{1}")),
               {std::to_string(i + 1), std::to_string(w.punkty.size())});
  std::string opis = opisPunktu(w.plan, i);
  return opis.empty() ? t : t + " (" + opis + ")";
}

void wypiszKoniec(std::ostream& s, const WynikNajlepszego& n) {
  switch (n.wybor.koniec) {
    case Koniec::JedenZostal:
      s << tr("end: the other points dropped out") << "\n";
      return;
    case Koniec::Granica:
      s << tr("end: the procedure's bound; the points left are within the "
              "indifference zone, the chosen one has the best mean")
        << "\n";
      return;
    case Koniec::Maksimum:
      s << tr("end: --max-runs with several points still in play; the "
              "chosen one has the best mean, but without a guarantee (more "
              "--max-runs or a wider --zone)")
        << "\n";
      return;
    case Koniec::BezPartii:
      s << tr("end: without a guarantee: within --max-runs too few runs in "
              "which the points differ to estimate the variance of the "
              "differences; the chosen one has the best mean (more "
              "--max-runs)")
        << "\n";
      return;
    // Koniec::BrakWartosci has no text here: it leaves no chosen point, and wypiszNajlepszego
    // returns before this call.
    default:
      return;
  }
}

void wypiszOdpadniete(std::ostream& s, const Wyniki& w,
                      const WynikWyboru& wybor) {
  s << tr("dropped out, in order:") << "\n";
  // The mean is looked up by the point's index, not by its place in this list, and covers the runs
  // the chooser took until the point left.
  for (const Odpadniecie& o : wybor.odpadniete)
    s << "  "
      << wypelnij(trn("{0} after {1} run, mean {2}",
                      "{0} after {1} runs, mean {2}", o.poPrzebiegach),
                  {punkt(w, o.punkt), std::to_string(o.poPrzebiegach),
                   liczba(wybor.srednie[o.punkt])})
      << (o.doKonca ? tr(" (at the end, the worse mean)") : "") << "\n";
}

void wypiszRoznice(std::ostream& s, const Wyniki& w, const WynikWyboru& wybor,
                   double ufnosc) {
  if (!wybor.roznica || !wybor.wzgledem) return;
  const Statystyka& r = *wybor.roznica;
  // The rounding in liczba also hides binary error in the percentage: 0.57 * 100 comes out
  // slightly under 57 but prints as 57.
  s << wypelnij(
           tr("paired difference, the chosen minus {0}, {1} pairs: mean "
              "{2}, {3}% from {4} to {5}"),
           {punkt(w, *wybor.wzgledem), std::to_string(r.n), liczba(r.srednia),
            liczba(ufnosc * 100), liczba(r.dolna), liczba(r.gorna)})
    << "\n";
}

}  // namespace

void wypiszNajlepszego(std::ostream& s, const Wyniki& w,
                       const WynikNajlepszego& n, double ufnosc) {
  const Miara& m = miary()[n.miara];
  const WynikWyboru& wybor = n.wybor;
  s << "\n"
    << wypelnij(n.kierunek == Kierunek::Min
                    ? tr("choosing the best: the smallest mean of the figure "
                         "{0}, indifference zone {1} {2}, confidence {3}%")
                    : tr("choosing the best: the largest mean of the figure "
                         "{0}, indifference zone {1} {2}, confidence {3}%"),
                {m.klucz, liczba(n.strefa), opisMiary(m).jednostka,
                 liczba(ufnosc * 100)})
    << "\n";
  // What follows reads the chosen point's runs and mean, so without one the text ends here. The
  // figure's own explanation is added in brackets if it has one.
  if (!wybor.wybrany) {
    s << wypelnij(tr("no choice: {0} has a run without a value of the figure "
                     "{1}"),
                  {punkt(w, wybor.bezWartosci.value_or(0)), m.klucz})
      << (m.brak != nullptr ? std::string(" (") + tr(m.brak) + ")" : "")
      << "\n";
    return;
  }
  std::size_t i = *wybor.wybrany;
  s << wypelnij(tr("chosen: {0}, runs {1}, mean {2}"),
                {punkt(w, i), std::to_string(wybor.przebiegi[i]),
                 liczba(wybor.srednie[i])})
    << "\n";
  wypiszKoniec(s, n);
  wypiszOdpadniete(s, w, wybor);
  wypiszRoznice(s, w, wybor, ufnosc);
}

}  // namespace lotnisko
