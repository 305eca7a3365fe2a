#include "wyniki/zestawienie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "miary/miary.h"
#include "statystyka/granice.h"
#include "statystyka/histogram.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

std::vector<std::size_t> jedenBazowy(std::size_t ile,
                                     std::optional<std::size_t> baza) {
  if (!baza) return {};
  return std::vector<std::size_t>(ile, *baza);
}

// Where point `punkt` is among the points of one run number, if there.
std::optional<std::size_t> miejsce(std::span<const std::size_t> ktore,
                                   std::size_t punkt) {
  auto it = std::lower_bound(ktore.begin(), ktore.end(), punkt);
  if (it == ktore.end() || *it != punkt) return {};
  return static_cast<std::size_t>(it - ktore.begin());
}

const std::size_t KATASTROFY =
    static_cast<std::size_t>(znajdzMiare("katastrofy") - miary().data());

}  // namespace

Zestawienie::Zestawienie(std::size_t ile, std::optional<std::size_t> baza)
    : Zestawienie(ile, jedenBazowy(ile, baza)) {}

Zestawienie::Zestawienie(std::size_t ile, std::vector<std::size_t> odniesienia)
    : wszystkie(ile), partnerzy(std::move(odniesienia)) {
  std::size_t m = miary().size();
  for (Punkt& p : wszystkie) {
    p.miary.resize(m);
    p.rozklady.resize(m);
    p.skrajne.resize(m);
    if (!partnerzy.empty()) p.roznice.resize(m);
    if (!partnerzy.empty()) p.bazowe.resize(m);
  }
}

std::optional<std::size_t> Zestawienie::bazowy() const {
  if (partnerzy.empty() ||
      std::adjacent_find(partnerzy.begin(), partnerzy.end(),
                         std::not_equal_to<>()) != partnerzy.end())
    return {};
  return partnerzy.front();
}

void Zestawienie::dodaj(std::uint32_t numer, std::span<const std::size_t> ktore,
                        std::span<const double> wiersze) {
  std::size_t m = miary().size();
  for (std::size_t i = 0; i < ktore.size(); ++i) {
    Punkt& p = wszystkie[ktore[i]];
    std::span<const double> wiersz = wiersze.subspan(i * m, m);
    ++p.przebiegi;
    if (wiersz[indeksUkonczenia()] == 0.0) ++p.nieukonczone;
    if (wiersz[KATASTROFY] > 0.0) ++p.zKatastrofa;
    for (std::size_t k = 0; k < m; ++k) {
      p.miary[k].dodaj(wiersz[k]);
      p.rozklady[k].dodaj(wiersz[k]);
      p.skrajne[k].dodaj(numer, wiersz[k]);
    }
    if (partnerzy.empty() || partnerzy[ktore[i]] == ktore[i]) continue;
    // Run n of the baseline comes with run n of its points, unless the
    // baseline had its runs already (runs to a precision).
    if (auto j = miejsce(ktore, partnerzy[ktore[i]]))
      dodajRoznice(p, wiersz, wiersze.subspan(*j * m, m));
  }
}

// Runs come in the order of their numbers: on a tie the first one stays.
void Zestawienie::Skrajne::dodaj(std::uint32_t numer, double x) {
  if (std::isnan(x)) return;
  if (!numerMin || x < min) {
    min = x;
    numerMin = numer;
  }
  if (!numerMax || x > max) {
    max = x;
    numerMax = numer;
  }
}

// A run without a value at either point has no difference.
void Zestawienie::dodajRoznice(Punkt& p, std::span<const double> wiersz,
                               std::span<const double> bazowyWiersz) {
  for (std::size_t k = 0; k < wiersz.size(); ++k) {
    double b = std::isnan(wiersz[k]) ? wiersz[k] : bazowyWiersz[k];
    p.roznice[k].dodaj(wiersz[k] - b);
    p.bazowe[k].dodaj(b);
  }
}

PodsumowaniePunktu Zestawienie::podsumowanie(std::size_t punkt, double ufnosc,
                                             std::span<const double> kwantyle,
                                             bool jednostronnie) {
  Punkt& p = wszystkie[punkt];
  double poziom = poziomDwustronny(ufnosc, jednostronnie);
  PodsumowaniePunktu w;
  w.przebiegi = p.przebiegi;
  w.nieukonczone = p.nieukonczone;
  for (std::size_t k = 0; k < p.miary.size(); ++k) {
    w.miary.push_back(p.miary[k].statystyka(poziom));
    bezPrzedzialuStalej(w.miary.back());
    w.miary.back().kwantyle = p.rozklady[k].kwantyle(kwantyle);
    w.miary.back().przebiegMin = p.skrajne[k].numerMin;
    w.miary.back().przebiegMax = p.skrajne[k].numerMax;
  }
  w.zKatastrofa = p.zKatastrofa;
  w.udzialZKatastrofa = udzialZKatastrofa(p.zKatastrofa, p.przebiegi, ufnosc,
                                          jednostronnie, kwantyle);
  w.granicaStalegoUdzialu =
      lotnisko::granicaStalegoUdzialu(p.zKatastrofa, p.przebiegi, ufnosc);
  if (partnerzy.empty() || partnerzy[punkt] == punkt) return w;
  w.odniesienie = partnerzy[punkt];
  for (std::size_t k = 0; k < p.roznice.size(); ++k) {
    w.roznice.push_back(p.roznice[k].statystyka(poziom));
    bezPrzedzialuStalej(w.roznice.back());
    double zmiana = p.roznice[k].srednia() / p.bazowe[k].srednia();
    w.zmiany.push_back(std::isfinite(zmiana)
                           ? zmiana
                           : std::numeric_limits<double>::quiet_NaN());
  }
  return w;
}

std::uint64_t Zestawienie::najwiecejBajtow(std::uint64_t punkty,
                                           std::uint64_t przebiegi) {
  return punkty * miary().size() * Rozklad::najwiecejBajtow(przebiegi);
}

Podsumowanie podsumuj(const Wyniki& wyniki, double ufnosc,
                      const std::vector<double>& kwantyle,
                      std::optional<std::size_t> bazowy) {
  Zestawienie z(wyniki.punkty.size(), bazowy);
  przejdz(wyniki, [&](std::uint32_t numer, std::span<const std::size_t> punkty,
                      std::span<const double> wiersze,
                      std::span<const std::string_view>) {
    z.dodaj(numer, punkty, wiersze);
  });
  Podsumowanie p{ufnosc, kwantyle, bazowy, {}, {}};
  for (std::size_t i = 0; i < wyniki.punkty.size(); ++i)
    p.punkty.push_back(z.podsumowanie(i, ufnosc, kwantyle));
  return p;
}

namespace {

// The values of each figure of a point are sorted for its percentiles one
// figure at a time, so that an interrupt waits for one sort at most.
void posortujRozklady(Zestawienie& z, std::size_t punkt) {
  for (std::size_t k = 0; k < miary().size(); ++k) {
    sprawdzPrzerwanie();
    z.rozklad(punkt, k).kwantyle({});
  }
}

}  // namespace

Podsumowanie podsumuj(Zestawienie& z, const UstawieniaPodsumowania& u,
                      const std::vector<bool>& dokladne) {
  Podsumowanie p{u.ufnosc, u.kwantyle, u.bazowy, u.miara, {}, {}};
  p.jednostronnie = u.jednostronnie;
  p.pokazane = u.pokazane;
  for (std::size_t i = 0; i < z.punkty(); ++i) {
    posortujRozklady(z, i);
    p.punkty.push_back(
        z.podsumowanie(i, u.ufnosc, u.kwantyle, u.jednostronnie));
    if (!dokladne.empty()) p.punkty.back().dokladny = dokladne[i];
  }
  if (z.punkty() == 1) p.histogram = histogram(z.rozklad(0, u.miara));
  return p;
}

}  // namespace lotnisko
