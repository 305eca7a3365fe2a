#include "wykres.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "histogram.h"
#include "proces.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

std::string tytulOsi(const char* opis, const char* jednostka) {
  return std::string(opis) + " [" + jednostka + "]";
}

// Labels are set 'noenhanced': '_' and '^' stay themselves.
void poczatek(std::ostream& s, FormatWykresu format) {
  if (format == FormatWykresu::SVG)
    s << "set terminal svg size 900,560 dynamic font 'sans,13' background "
         "'white'\n";
  else
    s << "set terminal pngcairo size 900,560 font 'sans,11' background "
         "'white'\n";
  s << "set grid\nset key top left box opaque\n";
}

void etykiety(std::ostream& s, const std::string& x, const std::string& y,
              const std::string& tytul) {
  s << "set xlabel '" << x << "' noenhanced\n";
  s << "set ylabel '" << y << "' noenhanced\n";
  s << "set title '" << tytul << "' noenhanced\n";
}

std::string krotko(double x) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.4g", x);
  return bufor;
}

// One point without an interval (a single run) draws its band as the mean.
double alboSrednia(double x, double srednia) {
  return std::isnan(x) ? srednia : x;
}

// The line joins the points from left to right, whatever the order of the
// sweep ("na-godzine=12,4,8").
std::vector<std::size_t> wedlugWartosci(const Wyniki& w) {
  std::vector<std::size_t> kolejnosc(w.punkty.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), std::size_t{0});
  std::sort(kolejnosc.begin(), kolejnosc.end(),
            [&](std::size_t a, std::size_t b) {
              return w.przeglad->odczytaj(w.punkty[a]) <
                     w.przeglad->odczytaj(w.punkty[b]);
            });
  return kolejnosc;
}

void danePrzegladu(std::ostream& s, const Wyniki& w,
                   const std::vector<PodsumowaniePunktu>& p, std::size_t m) {
  s << "$dane << EOD\n";
  for (std::size_t i : wedlugWartosci(w)) {
    const Statystyka& st = p[i].miary[m];
    s << tekstLiczby(w.przeglad->odczytaj(w.punkty[i])) << ' '
      << tekstLiczby(st.srednia) << ' '
      << tekstLiczby(alboSrednia(st.dolna, st.srednia)) << ' '
      << tekstLiczby(alboSrednia(st.gorna, st.srednia)) << '\n';
  }
  s << "EOD\n";
}

void wykresPrzegladu(std::ostream& s, const Wyniki& w,
                     const std::vector<PodsumowaniePunktu>& p,
                     const Miara& miara) {
  std::size_t m = static_cast<std::size_t>(&miara - miary().data());
  danePrzegladu(s, w, p, m);
  etykiety(s, tytulOsi(w.przeglad->opis, w.przeglad->jednostka),
           tytulOsi(miara.opis, miara.jednostka),
           "srednia z " + std::to_string(w.numery.size()) +
               " przebiegow na punkt, 95% przedzial ufnosci");
  s << "set autoscale xfix\nset offsets graph 0.03, graph 0.03, 0, 0\n"
       "plot $dane using 1:3:4 with filledcurves fc rgb '#b3cde3' "
       "fs transparent solid 0.6 title '95% przedzial ufnosci', \\\n"
       "     $dane using 1:2 with lines lw 2 lc rgb '#08519c' title 'srednia', "
       "\\\n"
       "     $dane using 1:2 with points pt 7 ps 0.8 lc rgb '#08519c' "
       "notitle\n";
}

void wykresHistogramu(std::ostream& s, const Wyniki& w,
                      const std::vector<PodsumowaniePunktu>& p,
                      const Miara& miara) {
  std::size_t m = static_cast<std::size_t>(&miara - miary().data());
  s << "$dane << EOD\n";
  for (const Koszyk& k : histogram(w.kolumna(0, m)))
    s << tekstLiczby(k.od + k.szerokosc / 2) << ' ' << k.liczba << ' '
      << tekstLiczby(k.szerokosc) << '\n';
  s << "EOD\n";
  const Statystyka& st = p[0].miary[m];
  etykiety(s, tytulOsi(miara.opis, miara.jednostka), "liczba przebiegow",
           std::to_string(w.numery.size()) + " przebiegow, srednia " +
               krotko(st.srednia));
  s << "set yrange [0:*]\nset style fill solid 0.7 border rgb '#08519c'\n"
       "plot $dane using 1:2:3 with boxes lc rgb '#6baed6' "
       "title 'przebiegi'\n";
}

// gnuplot's complaint, for a message of one line.
std::string jednaLinia(std::string tekst) {
  while (!tekst.empty() && (tekst.back() == '\n' || tekst.back() == ' '))
    tekst.pop_back();
  for (char& z : tekst)
    if (z == '\n') z = ' ';
  return tekst.empty() ? "brak obrazu" : tekst;
}

}  // namespace

std::optional<FormatWykresu> formatWykresu(std::string_view sciezka) {
  auto konczySie = [&](std::string_view s) {
    return sciezka.size() > s.size() && sciezka.ends_with(s);
  };
  if (konczySie(".svg")) return FormatWykresu::SVG;
  if (konczySie(".png")) return FormatWykresu::PNG;
  return {};
}

std::string skryptWykresu(FormatWykresu format, const Wyniki& wyniki,
                          const std::vector<PodsumowaniePunktu>& podsumowania,
                          const Miara& miara) {
  std::ostringstream s;
  poczatek(s, format);
  if (wyniki.przeglad != nullptr)
    wykresPrzegladu(s, wyniki, podsumowania, miara);
  else
    wykresHistogramu(s, wyniki, podsumowania, miara);
  return s.str();
}

std::string narysuj(const std::string& skrypt, const std::atomic<bool>* stop) {
  WynikProcesu w = uruchomProces({"gnuplot"}, skrypt, stop);
  if (w.przerwany) throw BladWykonania("gnuplot przerwany");
  if (!w.uruchomiony)
    throw BladWykonania(
        "nie mozna uruchomic programu gnuplot (czy jest "
        "zainstalowany?)");
  if (w.status != 0 || w.wyjscie.empty())
    throw BladWykonania("gnuplot nie narysowal wykresu: " +
                        jednaLinia(w.bledy));
  return std::move(w.wyjscie);
}

}  // namespace lotnisko
