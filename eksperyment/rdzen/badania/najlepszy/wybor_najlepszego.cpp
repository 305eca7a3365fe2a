#include "badania/najlepszy/wybor_najlepszego.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "statystyka/probka.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::optional<std::string> bladUstawien(const UstawieniaWyboru& u,
                                        std::size_t punkty) {
  if (punkty < 2) return "wybor najlepszego potrzebuje co najmniej 2 punktow";
  if (!(u.strefa > 0.0) || !std::isfinite(u.strefa))
    return "strefa obojetnosci musi byc dodatnia";
  double najmniej = 1.0 / static_cast<double>(punkty);
  if (!(u.ufnosc > najmniej && u.ufnosc < 1.0))
    return "ufnosc przy " + std::to_string(punkty) +
           " punktach musi byc wieksza niz " + tekstLiczby(najmniej) +
           " i mniejsza niz 1";
  if (u.wstepne < 2) return "przebiegow wstepnych musi byc co najmniej 2";
  if (u.maksPrzebiegow < u.wstepne)
    return "najwiecej przebiegow musi byc co najmniej tyle, ile wstepnych";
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
      sumy(punkty, 0.0),
      gra(punkty) {
  std::iota(gra.begin(), gra.end(), std::size_t{0});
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
  ++r;
  krok();
}

// Screening starts once the first stage gives the variances. The bound
// comes first: past the largest h^2 S^2_il / delta^2 of the pairs still in
// play every W_il is 0, and the best mean is chosen. After a screening
// the bound is asked again, of the pairs left: those left past it have
// equal means, and more runs would not part them by the zone.
void WyborNajlepszego::krok() {
  if (r < u.wstepne) return;
  if (r == u.wstepne) granica = granicaGry();
  if (static_cast<double>(r) > granica) return zakoncz(Koniec::Granica);
  przesiej();
  if (gra.size() == 1) return zakoncz(Koniec::JedenZostal);
  if (static_cast<double>(r) > granica) return zakoncz(Koniec::Granica);
  if (r >= u.maksPrzebiegow) zakoncz(Koniec::Maksimum);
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
// first n0 runs: the run count past which W_il is 0.
double WyborNajlepszego::granicaPary(std::size_t i, std::size_t l) const {
  const std::vector<double>& x = wartosci[i];
  const std::vector<double>& y = wartosci[l];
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
      g = std::max(g, granicaPary(gra[a], gra[b]));
  return g;
}

// Point i leaves when its mean is worse than some l's by more than
// W_il(r) = max{0, (delta / (2r)) (h^2 S^2_il / delta^2 - r)}.
bool WyborNajlepszego::odpada(std::size_t i) const {
  double rr = static_cast<double>(r);
  for (std::size_t l : gra) {
    if (l == i || lepszosc(l) <= lepszosc(i)) continue;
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
void WyborNajlepszego::zakoncz(Koniec jak) {
  koniec = jak;
  wybrany = *std::min_element(
      gra.begin(), gra.end(),
      [this](std::size_t a, std::size_t b) { return lepszy(a, b); });
  std::erase(gra, *wybrany);
  odpadaja(gra, true);
  gra.clear();
}

WynikWyboru WyborNajlepszego::wynik() const {
  WynikWyboru w{koniec, wybrany, odpadniete, {}, {}, {}, bezWartosci};
  for (std::size_t p = 0; p < wartosci.size(); ++p) {
    w.przebiegi.push_back(wartosci[p].size());
    w.srednie.push_back(srednia(p));
  }
  if (!wybrany || odpadniete.empty()) return w;
  const std::vector<double>& x = wartosci[*wybrany];
  const std::vector<double>& y = wartosci[odpadniete.back().punkt];
  std::vector<double> roznice(y.size());
  for (std::size_t j = 0; j < y.size(); ++j) roznice[j] = x[j] - y[j];
  w.roznica = policzStatystyke(roznice, u.ufnosc);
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
