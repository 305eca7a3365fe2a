#include "badania/najlepszy/wybor_najlepszego.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numeric>

#include "statystyka/granice.h"
#include "statystyka/probka.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

// Below this share of runs that differ, a pair's differences are far from
// normal and the runs go in batches.
constexpr double UDZIAL_BEZ_PARTII = 0.5;
// Runs that differ a batch is to expect.
constexpr double ROZNYCH_W_PARTII = 5.0;

}  // namespace

bool zGwarancja(Koniec k) {
  return k == Koniec::JedenZostal || k == Koniec::Granica;
}

std::optional<std::string> bladUstawien(const UstawieniaWyboru& u,
                                        std::size_t punkty) {
  if (punkty < 2) return tr("choosing the best needs at least 2 points");
  if (!(u.strefa > 0.0) || !std::isfinite(u.strefa))
    return tr("the indifference zone must be positive");
  double najmniej = 1.0 / static_cast<double>(punkty);
  if (!(u.ufnosc > najmniej && u.ufnosc < 1.0))
    return wypelnij(tr("the confidence with {0} points must be more than {1} "
                       "and less than 1"),
                    {std::to_string(punkty), tekstLiczby(najmniej)});
  if (u.wstepne < 2) return tr("there must be at least 2 first runs");
  if (u.maksPrzebiegow < u.wstepne)
    return tr("the most runs must be at least as many as the first runs");
  return std::nullopt;
}

// Kim and Nelson's eta comes from bounding the chance that the sum of the
// differences of a pair leaves the triangle on the wrong side: each of the
// k - 1 pairs of the best may do so with at most alpha / (k - 1).
StaleProcedury staleProcedury(std::size_t punkty, double ufnosc,
                              std::size_t wstepne) {
  double alfa = 1.0 - ufnosc;
  double k = static_cast<double>(punkty);
  double n0 = static_cast<double>(wstepne);
  double eta =
      0.5 * (std::pow(2.0 * alfa / (k - 1.0), -2.0 / (n0 - 1.0)) - 1.0);
  return {eta, 2.0 * eta * (n0 - 1.0)};
}

WyborNajlepszego::WyborNajlepszego(std::size_t punkty,
                                   const UstawieniaWyboru& ustawienia)
    : u(ustawienia),
      h2(staleProcedury(punkty, u.ufnosc, u.wstepne).h2),
      wartosci(punkty),
      partie(punkty),
      rozneParami(punkty * punkty, 0),
      sumy(punkty, 0.0),
      gra(punkty),
      glos(punkty, true) {
  assert(!bladUstawien(ustawienia, punkty));
  std::iota(gra.begin(), gra.end(), std::size_t{0});
}

void WyborNajlepszego::ograniczDo(const std::vector<std::size_t>& punkty,
                                  const std::vector<std::size_t>& bezGlosu) {
  assert(r == 0 && std::is_sorted(punkty.begin(), punkty.end()));
  gra = punkty;
  for (std::size_t p : bezGlosu) glos[p] = false;
  assert(std::ranges::any_of(gra, [this](std::size_t p) { return glos[p]; }));
  if (gra.size() == 1) zakoncz(Koniec::JedenZostal);
}

// A pair of points that may not eliminate either: nothing it shows
// changes the choice.
bool WyborNajlepszego::wazna(std::size_t a, std::size_t b) const {
  return glos[a] || glos[b];
}

void WyborNajlepszego::dodaj(std::span<const double> wartosciPrzebiegu) {
  if (zakonczony()) return;
  for (std::size_t p : gra)
    if (!std::isfinite(wartosciPrzebiegu[p])) {
      bezWartosci = p;
      koniec = Koniec::BrakWartosci;
      gra.clear();
      return;
    }
  for (std::size_t p : gra) {
    wartosci[p].push_back(wartosciPrzebiegu[p]);
    sumy[p] += wartosciPrzebiegu[p];
  }
  if (wPartii == 0) liczRozne(wartosciPrzebiegu);
  ++r;
  krok();
}

// While the first stage looks for its batch size, every point is in play:
// each pair's count of runs that differ grows by this run.
void WyborNajlepszego::liczRozne(std::span<const double> x) {
  std::size_t k = wartosci.size();
  for (std::size_t a = 0; a < gra.size(); ++a)
    for (std::size_t c = a + 1; c < gra.size(); ++c)
      rozneParami[gra[a] * k + gra[c]] += x[gra[a]] != x[gra[c]];
}

// The first stage ends with n0 batches. Screening starts once it gives
// the variances. The bound comes first: past the largest h^2 S^2_il /
// delta^2 of the pairs still in play every W_il is 0, and the best mean is
// chosen. After a screening the bound is asked again, of the pairs left:
// those left past it have equal means, and more runs would not part them
// by the zone.
void WyborNajlepszego::krok() {
  bool nowa = false;
  if (wPartii == 0)
    nowa = ustalPartie();
  else if (r % wPartii == 0) {
    dodajPartieOd(r - wPartii);
    nowa = true;
  }
  if (nowa) krokPartii();
  if (!zakonczony() && r >= u.maksPrzebiegow)
    zakoncz(wPartii == 0 ? Koniec::BezPartii : Koniec::Maksimum);
}

void WyborNajlepszego::krokPartii() {
  if (rb < u.wstepne) return;
  if (!poPierwszymEtapie) granica = granicaGry();
  poPierwszymEtapie = true;
  if (static_cast<double>(rb) > granica) return zakoncz(Koniec::Granica);
  przesiej();
  if (gra.size() == 1) return zakoncz(Koniec::JedenZostal);
  if (static_cast<double>(rb) > granica) return zakoncz(Koniec::Granica);
}

// The smallest share, over the pairs in play, of runs whose values differ.
double WyborNajlepszego::udzialRoznych() const {
  std::size_t k = wartosci.size(), najmniej = r;
  for (std::size_t a = 0; a < gra.size(); ++a)
    for (std::size_t c = a + 1; c < gra.size(); ++c)
      if (wazna(gra[a], gra[c]))
        najmniej = std::min(najmniej, rozneParami[gra[a] * k + gra[c]]);
  return static_cast<double>(najmniej) / static_cast<double>(r);
}

// From n0 runs on, until it is known: one run a batch when most runs of
// every pair differ (decided at n0 runs), else enough runs that a batch
// expects ROZNYCH_W_PARTII that differ, once the runs so far fill n0 such
// batches. Every whole batch so far is then formed; true when it is.
bool WyborNajlepszego::ustalPartie() {
  if (r < u.wstepne) return false;
  double q = udzialRoznych();
  std::size_t partia = 1;
  if (q < UDZIAL_BEZ_PARTII || r > u.wstepne) {
    if (q <= 0.0) return false;
    partia = static_cast<std::size_t>(std::ceil(ROZNYCH_W_PARTII / q));
    if (r < partia * u.wstepne) return false;
  }
  wPartii = partia;
  for (std::size_t od = 0; od + wPartii <= r; od += wPartii) dodajPartieOd(od);
  return true;
}

// The mean of each point's runs od .. od + wPartii - 1: its next batch.
void WyborNajlepszego::dodajPartieOd(std::size_t od) {
  for (std::size_t p : gra) {
    const double* x = wartosci[p].data() + od;
    partie[p].push_back(std::accumulate(x, x + wPartii, 0.0) /
                        static_cast<double>(wPartii));
  }
  ++rb;
}

double WyborNajlepszego::srednia(std::size_t punkt) const {
  std::size_t n = wartosci[punkt].size();
  return n == 0 ? BRAK : sumy[punkt] / static_cast<double>(n);
}

// The mean turned so that larger is better either way; negating is exact,
// so min and max of mirrored values decide alike.
double WyborNajlepszego::lepszosc(std::size_t punkt) const {
  double x = srednia(punkt);
  return u.kierunek == Kierunek::Max ? x : -x;
}

// Equal means go to the point first in design order.
bool WyborNajlepszego::lepszy(std::size_t a, std::size_t b) const {
  double la = lepszosc(a), lb = lepszosc(b);
  return la > lb || (la == lb && a < b);
}

// h^2 S^2_il / delta^2, S^2_il the sample variance of X_i - X_l over the
// first n0 batches: the batch count past which W_il is 0.
double WyborNajlepszego::granicaPary(std::size_t i, std::size_t l) const {
  const std::vector<double>& x = partie[i];
  const std::vector<double>& y = partie[l];
  double suma = 0.0;
  for (std::size_t j = 0; j < u.wstepne; ++j) suma += x[j] - y[j];
  double n0 = static_cast<double>(u.wstepne);
  double sredniaRoznic = suma / n0, kwadraty = 0.0;
  for (std::size_t j = 0; j < u.wstepne; ++j) {
    double d = x[j] - y[j] - sredniaRoznic;
    kwadraty += d * d;
  }
  return h2 * (kwadraty / (n0 - 1.0)) / (u.strefa * u.strefa);
}

// Of the pairs in play only: once those are all past their bound, further
// screening could only keep the best mean, which is what the bound picks.
double WyborNajlepszego::granicaGry() const {
  double g = 0.0;
  for (std::size_t a = 0; a < gra.size(); ++a)
    for (std::size_t b = a + 1; b < gra.size(); ++b)
      if (wazna(gra[a], gra[b])) g = std::max(g, granicaPary(gra[a], gra[b]));
  return g;
}

// Point i leaves when its mean is worse than some l's by more than
// W_il(r) = max{0, (delta / (2r)) (h^2 S^2_il / delta^2 - r)}.
bool WyborNajlepszego::odpada(std::size_t i) const {
  double rr = static_cast<double>(rb);
  for (std::size_t l : gra) {
    if (l == i || !glos[l] || lepszosc(l) <= lepszosc(i)) continue;
    double w = std::max(0.0, u.strefa / (2.0 * rr) * (granicaPary(i, l) - rr));
    if (lepszosc(i) < lepszosc(l) - w) return true;
  }
  return false;
}

// Every point is screened against all that were in play before this run,
// so the order of the points does not matter.
void WyborNajlepszego::przesiej() {
  std::vector<std::size_t> wypadli;
  for (std::size_t i : gra)
    if (odpada(i)) wypadli.push_back(i);
  if (wypadli.empty()) return;
  odpadaja(std::move(wypadli), false);
  granica = granicaGry();
}

void WyborNajlepszego::odpadaja(std::vector<std::size_t> punkty, bool doKonca) {
  std::sort(punkty.begin(), punkty.end(),
            [this](std::size_t a, std::size_t b) { return lepszy(b, a); });
  for (std::size_t p : punkty) {
    odpadniete.push_back({p, wartosci[p].size(), doKonca});
    std::erase(gra, p);
  }
}

// What is still in play at the end is tied within the zone (or was not
// told apart in the runs allowed): the best mean wins.
// A point that may not be chosen and has the better mean stays.
void WyborNajlepszego::zakoncz(Koniec jak) {
  koniec = jak;
  for (std::size_t p : gra)
    if (glos[p] && (!wybrany || lepszy(p, *wybrany))) wybrany = p;
  // The best of those with a say is never eliminated: one is left.
  assert(wybrany);
  std::erase(gra, *wybrany);
  for (std::size_t p : gra)
    if (lepszy(p, *wybrany)) zostale.push_back(p);
  std::sort(zostale.begin(), zostale.end(),
            [this](std::size_t a, std::size_t b) { return lepszy(a, b); });
  std::erase_if(gra, [this](std::size_t p) { return lepszy(p, *wybrany); });
  odpadaja(gra, true);
  gra.clear();
}

// The best of the points not chosen by their final means: the chosen
// point's margin is against it, not against the last one eliminated.
std::optional<std::size_t> WyborNajlepszego::drugi() const {
  std::optional<std::size_t> d;
  for (std::size_t p = 0; p < wartosci.size(); ++p)
    if (p != wybrany && glos[p] && !std::isnan(srednia(p)) &&
        (!d || lepszy(p, *d)))
      d = p;
  return d;
}

WynikWyboru WyborNajlepszego::wynik() const {
  WynikWyboru w{koniec,  wybrany, odpadniete, {},          {},
                wPartii, {},      {},         bezWartosci, zostale};
  for (std::size_t p = 0; p < wartosci.size(); ++p) {
    w.przebiegi.push_back(wartosci[p].size());
    w.srednie.push_back(srednia(p));
  }
  if (!wybrany) return w;
  w.wzgledem = drugi();
  if (!w.wzgledem) return w;
  const std::vector<double>& x = wartosci[*wybrany];
  const std::vector<double>& y = wartosci[*w.wzgledem];
  std::vector<double> roznice(std::min(x.size(), y.size()));
  for (std::size_t j = 0; j < roznice.size(); ++j) roznice[j] = x[j] - y[j];
  w.roznica = policzStatystyke(roznice, u.ufnosc);
  if (stalaProbka(*w.roznica)) bezPrzedzialuStalej(*w.roznica);
  return w;
}

WyborNajlepszego odtworzWybor(const UstawieniaWyboru& u,
                              std::span<const std::vector<double>> przebiegi) {
  WyborNajlepszego w(przebiegi.size(), u);
  std::vector<double> przebieg(przebiegi.size(), BRAK);
  auto jest = [&](std::size_t p) { return przebiegi[p].size() > w.runda(); };
  while (!w.zakonczony() && std::ranges::all_of(w.wGrze(), jest)) {
    for (std::size_t p : w.wGrze()) przebieg[p] = przebiegi[p][w.runda()];
    w.dodaj(przebieg);
  }
  return w;
}

}  // namespace lotnisko
