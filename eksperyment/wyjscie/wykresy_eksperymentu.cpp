#include "wyjscie/wykresy_eksperymentu.h"

#include <algorithm>
#include <limits>
#include <string>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

std::string procent(double p) { return tekstProcentu(p) + "%"; }

// The lines of one named point (all of them without names): the
// combinations of the factors other than the first.
std::size_t liniiNazwy(const PlanCzynnikowy& plan) {
  std::size_t n = std::max<std::size_t>(1, plan.nazwane.size());
  return plan.liczbaPunktow() / n / plan.czynniki.front().wartosci.size();
}

// The line of a point: its name's lines, then its other factors' values.
std::size_t seria(const PlanCzynnikowy& plan, std::size_t punkt) {
  std::size_t l = liniiNazwy(plan);
  return plan.indeksNazwy(punkt) * l + punkt % l;
}

// "trzeci-pas, bramy=3, pasy=1": the name and the factors other than the
// first of the points of line s.
std::string nazwaLinii(const PlanCzynnikowy& plan, std::size_t s) {
  std::size_t l = liniiNazwy(plan);
  std::size_t punkt = s / l *
                          (plan.liczbaPunktow() /
                           std::max<std::size_t>(1, plan.nazwane.size())) +
                      s % l;
  std::string t = plan.nazwaPunktu(punkt);
  for (std::size_t k = 1; k < plan.czynniki.size(); ++k) {
    const Przeglad& c = plan.czynniki[k];
    t += (t.empty() ? "" : ", ") + nazwaPrzegladu(c) + "=" +
         tekstLiczby(c.wartosci[plan.indeksWartosci(punkt, k)]);
  }
  return t;
}

// The axes and the empty lines of a chart of the design.
WykresSvg szkielet(const Wyniki& w, std::size_t miara,
                   const std::string& nazwa) {
  const Przeglad& pierwszy = w.plan.czynniki.front();
  const Miara& m = miary()[miara];
  WykresSvg wykres;
  wykres.opisX =
      nazwaPrzegladu(pierwszy) + " [" + pierwszy.ustawienie->jednostka + "]";
  wykres.opisY = std::string(m.klucz) + " [" + m.jednostka + "]";
  wykres.x = pierwszy.wartosci;
  std::size_t linie = liniiWykresu(w.plan);
  for (std::size_t s = 0; s < linie; ++s) {
    std::string n = linie == 1 ? nazwa : nazwaLinii(w.plan, s);
    std::vector<double> brak(wykres.x.size(),
                             std::numeric_limits<double>::quiet_NaN());
    wykres.serie.push_back({n, brak, brak, brak});
  }
  return wykres;
}

void wstaw(WykresSvg& wykres, const PlanCzynnikowy& plan, std::size_t punkt,
           const PasmoSekcji& st) {
  SeriaSvg& s = wykres.serie[seria(plan, punkt)];
  std::size_t x = plan.indeksWartosci(punkt, 0);
  s.srednie[x] = st.srednia;
  s.dolne[x] = st.dolna;
  s.gorne[x] = st.gorna;
}

void dodajProgi(WykresSvg& wykres, const Podsumowanie& p, std::size_t miara) {
  for (const ProgSekcji& prog : p.sekcje.progi)
    if (prog.miara == miara) wykres.progi.push_back({prog.opis, prog.wartosc});
}

void dodajZnacznik(WykresSvg& wykres, const Wyniki& w, const Podsumowanie& p,
                   std::size_t miara) {
  const std::optional<ZnacznikSekcji>& z = p.sekcje.znacznik;
  if (!z || z->miara != miara) return;
  wykres.znacznik = ZnacznikSvg{seria(w.plan, z->punkt),
                                w.plan.indeksWartosci(z->punkt, 0), z->opis};
}

}  // namespace

std::size_t liniiWykresu(const PlanCzynnikowy& plan) {
  return plan.liczbaPunktow() / plan.czynniki.front().wartosci.size();
}

WykresSvg wykresSrednich(const Wyniki& w, const Podsumowanie& p,
                         std::size_t miara) {
  WykresSvg wykres = szkielet(w, miara, tr("mean of the runs"));
  wykres.tytul = wypelnij(tr("{0}: mean, {1} interval"),
                          {miary()[miara].klucz, procent(p.ufnosc)});
  wykres.odZera = true;
  for (std::size_t i = 0; i < p.punkty.size(); ++i) {
    const Statystyka& st = p.punkty[i].miary[miara];
    wstaw(wykres, w.plan, i, {st.srednia, st.dolna, st.gorna, st.n});
  }
  dodajProgi(wykres, p, miara);
  dodajZnacznik(wykres, w, p, miara);
  return wykres;
}

std::optional<WykresSvg> wykresSekcji(const Wyniki& w, const Podsumowanie& p,
                                      std::size_t miara) {
  const std::optional<WykresSekcji>& z = p.sekcje.wykres;
  if (!z || miara >= z->tytulyStrony.size()) return std::nullopt;
  WykresSvg wykres = szkielet(w, miara, z->liniaStrony);
  wykres.tytul = z->tytulyStrony[miara];
  wykres.zero = !z->zero.empty();
  for (std::size_t i = 0; i < p.punkty.size(); ++i)
    wstaw(wykres, w.plan, i, z->wartosci[miara][i]);
  return wykres;
}

}  // namespace lotnisko
