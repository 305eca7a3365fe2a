#include "wyjscie/wykres.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <optional>
#include <sstream>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/proces.h"
#include "wspolne/ustawienia/ustawienia.h"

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
  // The key beside the plot hides no point of it.
  s << "set grid\nset key outside right top box\n";
}

// A text in gnuplot's single quotes, where '' is a quote.
std::string cytat(const std::string& t) {
  std::string wynik;
  for (char z : t) wynik += z == '\'' ? std::string("''") : std::string(1, z);
  return wynik;
}

void etykiety(std::ostream& s, const std::string& x, const std::string& y,
              const std::string& tytul) {
  s << "set xlabel '" << cytat(x) << "' noenhanced\n";
  s << "set ylabel '" << cytat(y) << "' noenhanced\n";
  s << "set title '" << cytat(tytul) << "' noenhanced\n";
}

std::string krotko(double x) {
  if (std::isnan(x)) return "-";
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.4g", x);
  return bufor;
}

// One point without an interval (a single run) draws its band as the mean.
double alboSrednia(double x, double srednia) {
  return std::isnan(x) ? srednia : x;
}

// More ticks than this crowd the axis: gnuplot's own are better then.
constexpr std::size_t NAJWIECEJ_PODZIALEK = 12;

const char* const KOLORY[] = {"#08519c", "#d95f02", "#1b9e77", "#7570b3",
                              "#e7298a", "#66a61e", "#a6761d", "#666666"};

std::string nazwa(const Przeglad& c) { return nazwaPrzegladu(c); }

// Whether the point lies on the line of value `j` of the lines' factor:
// every factor not drawn at its first value.
bool naLinii(const PlanCzynnikowy& plan, const OsieWykresu& o, std::size_t i,
             std::size_t j) {
  for (std::size_t k = 0; k < plan.czynniki.size(); ++k) {
    std::size_t oczekiwany = k == o.linie ? j : 0;
    if (k != o.x && plan.indeksWartosci(i, k) != oczekiwany) return false;
  }
  return true;
}

// The points of one line, from left to right whatever the order of the
// sweep ("na-godzine=12,4,8").
std::vector<std::size_t> punktyLinii(const Wyniki& w, const OsieWykresu& o,
                                     std::size_t j) {
  std::vector<std::size_t> punkty;
  for (std::size_t i = 0; i < w.punkty.size(); ++i)
    if (naLinii(w.plan, o, i, j)) punkty.push_back(i);
  const Przeglad& x = w.plan.czynniki[*o.x];
  std::sort(punkty.begin(), punkty.end(), [&](std::size_t a, std::size_t b) {
    return x.wartosci[w.plan.indeksWartosci(a, *o.x)] <
           x.wartosci[w.plan.indeksWartosci(b, *o.x)];
  });
  return punkty;
}

double wartoscX(const Wyniki& w, const OsieWykresu& o, std::size_t i) {
  return w.plan.czynniki[*o.x].wartosci[w.plan.indeksWartosci(i, *o.x)];
}

// What a section draws in place of the means (the paired differences
// against a baseline), if anything.
const WykresSekcji* zamiast(const Podsumowanie& p) {
  return p.sekcje.wykres ? &*p.sekcje.wykres : nullptr;
}

// A point that shows nothing of its own (a baseline against itself).
bool pominiety(const Podsumowanie& p, std::size_t i) {
  const WykresSekcji* z = zamiast(p);
  return z != nullptr && i < z->pominiete.size() && z->pominiete[i];
}

// What a point shows of figure m: its mean, or the section's value.
PasmoSekcji pokazane(const Podsumowanie& p, std::size_t i, std::size_t m) {
  if (const WykresSekcji* z = zamiast(p)) {
    assert(m < z->wartosci.size() && i < z->wartosci[m].size());
    return z->wartosci[m][i];
  }
  const Statystyka& st = p.punkty[i].miary[m];
  return {st.srednia, st.dolna, st.gorna, st.n};
}

// The targets of figure m, drawn over its means (not over what a section
// draws in their place).
std::vector<ProgSekcji> progiMiary(const Podsumowanie& p, std::size_t m) {
  std::vector<ProgSekcji> progi;
  if (zamiast(p)) return progi;
  for (const ProgSekcji& prog : p.sekcje.progi)
    if (prog.miara == m) progi.push_back(prog);
  return progi;
}

// Means of more than two decades are drawn on a log axis, as the page
// draws them; its floor is the decade under the smallest positive mean or
// target, and what lies below it (a 0, a band's end) is drawn on it. None
// for a linear axis.
std::optional<double> podlogaLog(const Podsumowanie& p, std::size_t m) {
  if (zamiast(p)) return std::nullopt;
  double mn = 0.0, mx = 0.0;
  for (const PodsumowaniePunktu& punkt : p.punkty)
    if (double x = punkt.miary[m].srednia; x > 0) {
      mn = mn == 0.0 ? x : std::min(mn, x);
      mx = std::max(mx, x);
    }
  if (mn == 0.0 || mx / mn <= 100.0) return std::nullopt;
  for (const ProgSekcji& prog : progiMiary(p, m))
    if (prog.wartosc > 0) mn = std::min(mn, prog.wartosc);
  return std::pow(10.0, std::floor(std::log10(mn)));
}

double naOsi(double x, std::optional<double> podloga) {
  return podloga && !std::isnan(x) ? std::max(x, *podloga) : x;
}

void daneLinii(std::ostream& s, const std::string& blok, const Wyniki& w,
               const Podsumowanie& p, std::size_t m,
               const std::vector<std::size_t>& punkty, const OsieWykresu& o) {
  std::optional<double> podloga = podlogaLog(p, m);
  s << blok << " << EOD\n";
  for (std::size_t i : punkty) {
    PasmoSekcji st = pokazane(p, i, m);
    s << tekstLiczby(wartoscX(w, o, i)) << ' '
      << tekstLiczby(naOsi(st.srednia, podloga)) << ' '
      << tekstLiczby(naOsi(alboSrednia(st.dolna, st.srednia), podloga)) << ' '
      << tekstLiczby(naOsi(alboSrednia(st.gorna, st.srednia), podloga)) << '\n';
  }
  s << "EOD\n";
}

// A whole value with a few values (runways, gates) gets a tick at each of
// them and none between.
void podzialkaX(std::ostream& s, const Przeglad& x) {
  if (!x.ustawienie->calkowite || x.wartosci.size() > NAJWIECEJ_PODZIALEK)
    return;
  std::vector<double> wartosci = x.wartosci;
  std::sort(wartosci.begin(), wartosci.end());
  s << "set xtics (";
  for (std::size_t i = 0; i < wartosci.size(); ++i)
    s << (i == 0 ? "" : ", ") << tekstLiczby(wartosci[i]);
  s << ")\n";
}

// The factors not drawn, at the value they are held at: "; bramy = 10".
std::string stale(const PlanCzynnikowy& plan, const OsieWykresu& o) {
  std::string t;
  for (std::size_t k = 0; k < plan.czynniki.size(); ++k)
    if (k != o.x && k != o.linie)
      t += "; " + nazwa(plan.czynniki[k]) + " = " +
           tekstLiczby(plan.czynniki[k].wartosci[0]);
  return t;
}

// "1000", or "100..2000" when points took different numbers of runs.
std::string liczbaPrzebiegow(const Podsumowanie& p) {
  std::size_t a = p.punkty[0].przebiegi, b = a;
  for (const PodsumowaniePunktu& punkt : p.punkty) {
    a = std::min(a, punkt.przebiegi);
    b = std::max(b, punkt.przebiegi);
  }
  return a == b ? std::to_string(a)
                : std::to_string(a) + ".." + std::to_string(b);
}

// "a value in 12..17 of 20 runs" when some runs lack figure m (the
// section's words, for its pairs of runs); nothing when every run has it.
std::string zWartoscia(const Podsumowanie& p, std::size_t m) {
  std::size_t a = SIZE_MAX, b = 0;
  bool braki = false;
  for (std::size_t i = 0; i < p.punkty.size(); ++i) {
    if (pominiety(p, i)) continue;
    std::size_t n = pokazane(p, i, m).n;
    braki = braki || n < p.punkty[i].przebiegi;
    a = std::min(a, n);
    b = std::max(b, n);
  }
  if (!braki) return "";
  const WykresSekcji* z = zamiast(p);
  return wypelnij(z ? z->wzorBrakow : tr("a value in {0} of {1} runs"),
                  {a == b ? std::to_string(a)
                          : std::to_string(a) + ".." + std::to_string(b),
                   liczbaPrzebiegow(p)});
}

std::string poziom(const Podsumowanie& p) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.10g%%", p.ufnosc * 100);
  return wypelnij(p.jednostronnie ? tr("{0} one-sided bounds")
                                  : tr("{0} confidence interval"),
                  {bufor});
}

// What the line shows, in the key.
std::string coPokazane(const Podsumowanie& p) {
  const WykresSekcji* z = zamiast(p);
  return z ? z->nazwa : tr("mean of the runs");
}

// The set-up the points share, where it is not the default: "pasy = 4,
// na-godzine = 10", the factors left out (the axes and the title's end
// give them).
std::string ustawieniaWTytule(const Wyniki& w) {
  const Parametry domyslne;
  std::string t;
  for (const Ustawienie& u : ustawienia()) {
    bool czynnik = std::any_of(
        w.plan.czynniki.begin(), w.plan.czynniki.end(),
        [&](const Przeglad& c) { return c.ustawienie->klucz == u.klucz; });
    if (czynnik || u.odczytaj(w.punkty[0]) == u.odczytaj(domyslne)) continue;
    t += (t.empty() ? "" : ", ") + opcjaUstawienia(u).substr(2) + " = " +
         tekstLiczby(u.odczytaj(w.punkty[0]));
  }
  return t.empty() ? tr("default set-up") : t;
}

// "pasy = 4: mean of 1000 runs a point, 95% confidence interval; bramy
// = 10", or what a section draws in place of the mean.
std::string tytulPrzegladu(const Wyniki& w, const Podsumowanie& p,
                           const OsieWykresu& o) {
  std::string ustawienia = ustawieniaWTytule(w), ile = liczbaPrzebiegow(p);
  if (const WykresSekcji* z = zamiast(p))
    return wypelnij(tr("{0}: {1} over {2} runs a point, {3}{4}"),
                    {ustawienia, z->tytul, ile, poziom(p), stale(w.plan, o)});
  return wypelnij(tr("{0}: mean over {1} runs a point, {2}{3}"),
                  {ustawienia, ile, poziom(p), stale(w.plan, o)});
}

// The y axis of figure m: log or not, each target named on its line, and
// how many runs have a value when some lack it.
void osY(std::ostream& s, const Podsumowanie& p, std::size_t m) {
  if (std::optional<double> podloga = podlogaLog(p, m))
    s << "set logscale y\nset yrange [" << tekstLiczby(*podloga) << ":*]\n";
  for (const ProgSekcji& prog : progiMiary(p, m))
    s << "set label '" << cytat(prog.opis) << "' at graph 0.99, first "
      << tekstLiczby(prog.wartosc) << " right offset 0,0.7 front noenhanced\n";
  std::string braki = zWartoscia(p, m);
  if (!braki.empty())
    s << "set label '" << cytat(braki)
      << "' at graph 0.99, 0.04 right front noenhanced\n";
}

void opisPrzegladu(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                   const OsieWykresu& o, const Miara& miara) {
  const Przeglad& x = w.plan.czynniki[*o.x];
  std::string os = tytulOsi(miara.opis, miara.jednostka);
  if (const WykresSekcji* z = zamiast(p)) os = wypelnij(z->wzorOsi, {os});
  etykiety(
      s,
      tytulOsi(opisUstawienia(*x.ustawienie), mianoUstawienia(*x.ustawienie)),
      os, tytulPrzegladu(w, p, o));
  osY(s, p, static_cast<std::size_t>(&miara - miary().data()));
  podzialkaX(s, x);
  s << "set autoscale xfix\nset offsets graph 0.03, graph 0.03, 0, 0\n";
  // A section's values around 0: a margin keeps the zero line off the
  // frame, and the key beside the plot hides neither it nor a baseline.
  if (zamiast(p))
    s << "set offsets graph 0.03, graph 0.03, graph 0.05, graph 0.05\n"
         "set key outside right top box\n";
}

// Whether some point of the plan shows a value of figure m: gnuplot
// refuses a plot without one, which a figure no run has would give.
bool cosPokazane(const Podsumowanie& p, std::size_t m) {
  for (std::size_t i = 0; i < p.punkty.size(); ++i)
    if (!pominiety(p, i) && !std::isnan(pokazane(p, i, m).srednia)) return true;
  return false;
}

// An empty frame over [od, po] that says why there is nothing to draw.
void pustaRamka(std::ostream& s, const Miara& miara, double od, double po) {
  std::string brak = miara.brak != nullptr
                         ? wypelnij(tr("no value to draw: {0}"), {miara.brak})
                         : tr("no value to draw");
  s << "unset key\nset label '" << cytat(brak)
    << "' at graph 0.5, 0.5 center noenhanced\n"
    << "plot [" << tekstLiczby(od) << ":" << tekstLiczby(po)
    << "] [0:1] NaN notitle\n";
}

void pustyPrzeglad(std::ostream& s, const Wyniki& w, const OsieWykresu& o,
                   const Miara& miara) {
  const std::vector<double>& x = w.plan.czynniki[*o.x].wartosci;
  auto [od, po] = std::minmax_element(x.begin(), x.end());
  pustaRamka(s, miara, *od, *po);
}

// With a section's values, its line of 0; with the means, each target of
// the figure at its value.
std::string liniaZera(const Podsumowanie& p, std::size_t m) {
  if (const WykresSekcji* z = zamiast(p))
    return ", \\\n     0 with lines lw 1 dt 2 lc rgb 'black' title '" +
           cytat(z->zero) + "'";
  std::string t;
  for (const ProgSekcji& prog : progiMiary(p, m))
    t += ", \\\n     " + tekstLiczby(prog.wartosc) +
         " with lines lw 1.5 dt 2 lc rgb 'black' title '" + cytat(prog.opis) +
         "' noenhanced";
  return t;
}

void jednaLinia(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                std::size_t m, const OsieWykresu& o, const Miara& miara) {
  daneLinii(s, "$dane", w, p, m, punktyLinii(w, o, 0), o);
  opisPrzegladu(s, w, p, o, miara);
  s << "plot $dane using 1:3:4 with filledcurves fc rgb '#b3cde3' "
       "fs transparent solid 0.6 title '"
    << cytat(poziom(p))
    << "', \\\n"
       "     $dane using 1:2 with lines lw 2 lc rgb '#08519c' title '"
    << cytat(coPokazane(p))
    << "', \\\n"
       "     $dane using 1:2 with points pt 7 ps 0.8 lc rgb '#08519c' "
       "notitle"
    << liniaZera(p, m) << "\n";
}

// One line with its band per value of the lines' factor, named in the key.
void wieleLinii(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                std::size_t m, const OsieWykresu& o, const Miara& miara) {
  const Przeglad& linie = w.plan.czynniki[*o.linie];
  for (std::size_t j = 0; j < linie.wartosci.size(); ++j)
    daneLinii(s, "$dane" + std::to_string(j + 1), w, p, m, punktyLinii(w, o, j),
              o);
  opisPrzegladu(s, w, p, o, miara);
  for (std::size_t j = 0; j < linie.wartosci.size(); ++j) {
    std::string blok = "$dane" + std::to_string(j + 1);
    std::string kolor = KOLORY[j % std::size(KOLORY)];
    s << (j == 0 ? "plot " : ", \\\n     ") << blok
      << " using 1:3:4 with filledcurves fc rgb '" << kolor
      << "' fs transparent solid 0.2 notitle, \\\n     " << blok
      << " using 1:2 with linespoints lw 2 pt 7 ps 0.8 lc rgb '" << kolor
      << "' title '" << nazwa(linie) << " = " << tekstLiczby(linie.wartosci[j])
      << "' noenhanced";
  }
  s << liniaZera(p, m) << "\n";
}

void wykresPrzegladu(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                     const OsieWykresu& o, const Miara& miara) {
  std::size_t m = static_cast<std::size_t>(&miara - miary().data());
  if (!cosPokazane(p, m)) {
    opisPrzegladu(s, w, p, o, miara);
    pustyPrzeglad(s, w, o, miara);
  } else if (o.linie)
    wieleLinii(s, w, p, m, o, miara);
  else
    jednaLinia(s, w, p, m, o, miara);
}

// "20 runs, mean 3.5", or of those with a value when some runs lack it.
std::string tytulHistogramu(const Statystyka& st, std::size_t przebiegi) {
  if (st.n < przebiegi)
    return wypelnij(
        trn("{0} run with a value (of {1}), mean {2}",
            "{0} runs with a value (of {1}), mean {2}", st.n),
        {std::to_string(st.n), std::to_string(przebiegi), krotko(st.srednia)});
  return wypelnij(trn("{0} run, mean {1}", "{0} runs, mean {1}", st.n),
                  {std::to_string(st.n), krotko(st.srednia)});
}

void wykresHistogramu(std::ostream& s, const Podsumowanie& p,
                      const Miara& miara) {
  std::size_t m = static_cast<std::size_t>(&miara - miary().data());
  s << "$dane << EOD\n";
  for (const Koszyk& k : p.histogram)
    s << tekstLiczby(k.od + k.szerokosc / 2) << ' ' << k.liczba << ' '
      << tekstLiczby(k.szerokosc) << '\n';
  s << "EOD\n";
  etykiety(s, tytulOsi(miara.opis, miara.jednostka), tr("number of runs"),
           tytulHistogramu(p.punkty[0].miary[m], p.punkty[0].przebiegi));
  if (p.histogram.empty()) return pustaRamka(s, miara, 0.0, 1.0);
  s << "set yrange [0:*]\nset style fill solid 0.7 border rgb '#08519c'\n"
       "plot $dane using 1:2:3 with boxes lc rgb '#6baed6' "
       "title '"
    << cytat(tr("runs per bin")) << "'\n";
}

// "X" or "X,LINIE": factors of the plan, two different ones.
OsieWykresu osieZNazw(const PlanCzynnikowy& plan, std::string_view nazwy) {
  std::size_t przecinek = nazwy.find(',');
  OsieWykresu o;
  o.x = znajdzCzynnik(plan, nazwy.substr(0, przecinek));
  if (przecinek == std::string_view::npos) return o;
  std::string_view druga = nazwy.substr(przecinek + 1);
  if (druga.find(',') != std::string_view::npos)
    throw BladWejscia(tr("a plot shows at most two factors"));
  o.linie = znajdzCzynnik(plan, druga);
  if (o.linie == o.x) throw BladWejscia(tr("the same factor twice"));
  return o;
}

// gnuplot's complaint, for a message of one line.
std::string jednaLinia(std::string tekst) {
  while (!tekst.empty() && (tekst.back() == '\n' || tekst.back() == ' '))
    tekst.pop_back();
  for (char& z : tekst)
    if (z == '\n') z = ' ';
  return tekst.empty() ? tr("no image") : tekst;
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

OsieWykresu wybierzOsie(const PlanCzynnikowy& plan, std::string_view nazwy) {
  if (!nazwy.empty()) return osieZNazw(plan, nazwy);
  std::size_t n = plan.czynniki.size();
  if (n > 2)
    throw BladWejscia(wypelnij(
        tr("the design has {0} factors, and a plot shows at most "
           "two: choose them with --plot-axes X[,LINES] (e.g. "
           "--plot-axes {1},{2})"),
        {std::to_string(n), nazwa(plan.czynniki[0]), nazwa(plan.czynniki[1])}));
  OsieWykresu o;
  if (n >= 1) o.x = 0;
  if (n == 2) o.linie = 1;
  return o;
}

std::string skryptWykresu(FormatWykresu format, const Wyniki& wyniki,
                          const Podsumowanie& podsumowanie, const Miara& miara,
                          std::string_view osie) {
  OsieWykresu o = wybierzOsie(wyniki.plan, osie);
  std::ostringstream s;
  poczatek(s, format);
  if (o.x)
    wykresPrzegladu(s, wyniki, podsumowanie, o, miara);
  else
    wykresHistogramu(s, podsumowanie, miara);
  return s.str();
}

std::string narysuj(const std::string& skrypt, const std::atomic<bool>* stop) {
  WynikProcesu w = uruchomProces({"gnuplot"}, skrypt, stop);
  if (w.przerwany) throw BladWykonania(tr("gnuplot interrupted"));
  if (!w.uruchomiony && w.blad == ENOENT)
    throw BladWykonania(tr("cannot run gnuplot (is it installed?)"));
  if (!w.uruchomiony)
    throw BladWykonania(
        wypelnij(tr("cannot run gnuplot: {0}"), {opisBledu(w.blad)}));
  if (w.status != 0 || w.wyjscie.empty())
    throw BladWykonania(
        wypelnij(tr("gnuplot drew no plot: {0}"), {jednaLinia(w.bledy)}));
  return std::move(w.wyjscie);
}

}  // namespace lotnisko
