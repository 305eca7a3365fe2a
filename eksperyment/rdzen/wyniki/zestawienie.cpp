#include "wyniki/zestawienie.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>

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

std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

const std::size_t KATASTROFY = indeks("katastrofy");
const std::size_t SUMA_CZEKANIA = indeks("suma_czekania");
const std::size_t DODANO = indeks("dodano_samolotow");

// The mean wait of an arrival over the runs: a figure from 0, so its
// interval is too; the ratio has no spread, range or percentiles.
Statystyka czekanieNaPrzylot(const Iloraz& r, double poziom,
                             std::size_t poziomy) {
  constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();
  double w = r.wartosc(), pol = r.polowaPrzedzialu(poziom);
  Statystyka s{r.n(), w, BRAK, w - pol, w + pol, BRAK, BRAK, {}};
  s.kwantyle.assign(poziomy, BRAK);
  s.kwantylePrzedzialy.assign(poziomy, {BRAK, BRAK});
  odZera(s);
  return s;
}

// The runs with a 1 of a 0/1 figure: its mean times its runs, whole.
std::size_t jedynki(const Akumulator& a) {
  if (a.n() == 0) return 0;
  return static_cast<std::size_t>(
      std::llround(a.srednia() * static_cast<double>(a.n())));
}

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
    p.czekanie.dodaj(wiersz[SUMA_CZEKANIA], wiersz[DODANO]);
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

// Every figure of a run is from 0 (miary()): its interval is too. A 0/1
// figure has the exact one; a whole-valued figure the percentiles a run
// can have, any other the sorted values' interpolated ones.
Statystyka Zestawienie::statystykaMiary(Punkt& p, std::size_t k, double ufnosc,
                                        std::span<const double> kwantyle,
                                        bool jednostronnie) {
  double poziom = poziomDwustronny(ufnosc, jednostronnie);
  Dziedzina d = miary()[k].dziedzina;
  Statystyka s = p.miary[k].statystyka(poziom);
  bezPrzedzialuStalej(s);
  if (d == Dziedzina::Flaga)
    przedzialZeroJeden(s, jedynki(p.miary[k]), ufnosc, jednostronnie);
  odZera(s);
  Rozklad& r = p.rozklady[k];
  s.kwantyle = d == Dziedzina::Nieujemna ? r.kwantyle(kwantyle)
                                         : r.kwantyleWartosci(kwantyle);
  s.kwantylePrzedzialy = r.przedzialyKwantyli(kwantyle, poziom);
  s.przebiegMin = p.skrajne[k].numerMin;
  s.przebiegMax = p.skrajne[k].numerMax;
  return s;
}

PodsumowaniePunktu Zestawienie::podsumowanie(std::size_t punkt, double ufnosc,
                                             std::span<const double> kwantyle,
                                             bool jednostronnie) {
  Punkt& p = wszystkie[punkt];
  double poziom = poziomDwustronny(ufnosc, jednostronnie);
  PodsumowaniePunktu w;
  w.przebiegi = p.przebiegi;
  w.nieukonczone = p.nieukonczone;
  for (std::size_t k = 0; k < p.miary.size(); ++k)
    w.miary.push_back(statystykaMiary(p, k, ufnosc, kwantyle, jednostronnie));
  w.zKatastrofa = p.zKatastrofa;
  w.udzialZKatastrofa = udzialZKatastrofa(p.zKatastrofa, p.przebiegi, ufnosc,
                                          jednostronnie, kwantyle);
  w.czekanieNaPrzylot = czekanieNaPrzylot(p.czekanie, poziom, kwantyle.size());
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

Statystyka Zestawienie::udzial(std::size_t punkt, std::size_t miara,
                               double prog, double ufnosc,
                               std::span<const double> kwantyle,
                               bool jednostronnie) {
  Rozklad& r = rozklad(punkt, miara);
  std::size_t k = 0;
  r.kazda([&](double x, std::uint64_t ile) {
    if (x >= prog) k += static_cast<std::size_t>(ile);
  });
  return udzialZKatastrofa(k, r.n(), ufnosc, jednostronnie, kwantyle);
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

// The figures of every point whose values are kept, each to put in place.
std::vector<Rozklad*> trzymaneWartosci(Zestawienie& z) {
  std::vector<Rozklad*> r;
  for (std::size_t i = 0; i < z.punkty(); ++i)
    for (std::size_t k = 0; k < miary().size(); ++k)
      if (z.rozklad(i, k).wartosciTrzymane()) r.push_back(&z.rozklad(i, k));
  return r;
}

// `praca` on this thread and ile - 1 more, as many as can be started.
void naWatkach(std::size_t ile, const std::function<void()>& praca) {
  std::vector<std::jthread> w;
  try {
    while (w.size() + 1 < ile) w.emplace_back(praca);
  } catch (const std::system_error&) {
    // Fewer threads share the work.
  }
  praca();
}

// The threads take the figures one at a time and stop at an interrupt;
// with fewer figures than threads each figure gets several. A figure not
// put in place here is read all the same, selected as it is read.
void przygotujRozklady(Zestawienie& z, const UstawieniaPodsumowania& u) {
  std::vector<Rozklad*> rozklady = trzymaneWartosci(z);
  if (rozklady.empty()) return;
  double poziom = poziomDwustronny(u.ufnosc, u.jednostronnie);
  std::size_t watki = std::max(1u, u.watki), ile = rozklady.size();
  auto naFigure = static_cast<unsigned>((watki + ile - 1) / ile);
  std::atomic<std::size_t> nastepny{0};
  naWatkach(std::min(watki, ile), [&] {
    for (std::size_t i = nastepny++; i < ile && !przerwano(); i = nastepny++)
      rozklady[i]->przygotuj(u.kwantyle, poziom, naFigure);
  });
  sprawdzPrzerwanie();
}

}  // namespace

Podsumowanie podsumuj(Zestawienie& z, const UstawieniaPodsumowania& u,
                      const std::vector<bool>& dokladne) {
  Podsumowanie p{u.ufnosc, u.kwantyle, u.bazowy, u.miara, {}, {}};
  p.jednostronnie = u.jednostronnie;
  p.pokazane = u.pokazane;
  przygotujRozklady(z, u);
  for (std::size_t i = 0; i < z.punkty(); ++i) {
    p.punkty.push_back(
        z.podsumowanie(i, u.ufnosc, u.kwantyle, u.jednostronnie));
    for (const ProgMiary& g : u.pokazane.progi)
      p.punkty.back().udzialy.push_back(
          z.udzial(i, g.miara, g.prog, u.ufnosc, u.kwantyle, u.jednostronnie));
    if (!dokladne.empty()) p.punkty.back().dokladny = dokladne[i];
  }
  if (z.punkty() == 1) p.histogram = histogram(z.rozklad(0, u.miara));
  return p;
}

}  // namespace lotnisko
