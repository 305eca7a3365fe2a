/*
 * Turns rows of run values into verdicts by looking at the sums at set run counts. dodaj() adds
 * one run to a point's sums, one per target, and when the count reaches the next look, spojrz()
 * decides the targets still open, derives the point's verdict and sets the count of the following
 * look. A caller asks potrzebne() how many runs to supply and gotowa() whether to stop.
 */
#include "badania/cele/procedura_celow.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace lotnisko {

namespace {

Proba proba(const Akumulator& a, std::size_t sukcesy) {
  return {a.momenty(), sukcesy};
}

}  // namespace

// The sizes come from `celePunktu`, not from `cele`, which has been moved from; this relies on
// `celePunktu` being declared before `blad` and `punkty`. At confidence 0.95 with 2 points, 5
// targets and 5 looks, each decision gets 0.05 / 50 = 0.001.
ProceduraCelow::ProceduraCelow(std::vector<Cel> cele, std::size_t liczba,
                               Harmonogram h, double ufnosc)
    : celePunktu(std::move(cele)),
      harmonogram(h),
      blad((1.0 - ufnosc) /
           static_cast<double>(std::max<std::size_t>(liczba, 1) *
                               std::max<std::size_t>(celePunktu.size(), 1) *
                               h.spojrzenia())),
      punkty(liczba, Punkt{0, h.nastepne(0), Werdykt::Nierozstrzygniety,
                           std::vector<Suma>(celePunktu.size())}) {
  assert(!celePunktu.empty() && liczba >= 1 && ufnosc > 0.0 && ufnosc < 1.0);
}

std::size_t ProceduraCelow::potrzebne(std::size_t punkt) const {
  assert(punkt < punkty.size());
  const Punkt& p = punkty[punkt];
  return gotowy(punkt) ? p.przebiegi : p.spojrzenie;
}

// A point at the run limit is done even when undecided, so that gotowa() can become true.
bool ProceduraCelow::gotowy(std::size_t punkt) const {
  assert(punkt < punkty.size());
  const Punkt& p = punkty[punkt];
  return p.werdykt != Werdykt::Nierozstrzygniety ||
         p.przebiegi >= harmonogram.maks;
}

bool ProceduraCelow::gotowa() const {
  for (std::size_t p = 0; p < punkty.size(); ++p)
    if (!gotowy(p)) return false;
  return true;
}

bool ProceduraCelow::dodaj(std::size_t punkt, std::span<const double> x) {
  if (gotowy(punkt)) return false;
  Punkt& p = punkty[punkt];
  for (std::size_t c = 0; c < p.cele.size() && c < x.size(); ++c) {
    double w = wartoscCelu(celePunktu[c], x[c]);
    p.cele[c].akumulator.dodaj(w);
    // NaN compares unequal to 1.0, so a run without a value is no success.
    if (w == 1.0) ++p.cele[c].sukcesy;
  }
  if (++p.przebiegi == p.spojrzenie) spojrz(p);
  return true;
}

void ProceduraCelow::spojrz(Punkt& p) {
  for (std::size_t c = 0; c < p.cele.size(); ++c) {
    Suma& s = p.cele[c];
    // A settled target keeps the bound, mean and count of its look, although its accumulator goes
    // on growing while other targets hold the point open.
    if (s.stan.decyzja.werdykt != Werdykt::Nierozstrzygniety) continue;
    Decyzja d = zdecyduj(celePunktu[c], proba(s.akumulator, s.sukcesy), blad);
    s.stan = {d, s.akumulator.srednia(), s.akumulator.n()};
  }
  p.werdykt = werdyktPunktu(p);
  p.spojrzenie = harmonogram.nastepne(p.przebiegi);
}

Werdykt ProceduraCelow::werdyktPunktu(const Punkt& p) const {
  bool wszystkie = true;
  for (const Suma& s : p.cele) {
    if (s.stan.decyzja.werdykt == Werdykt::NieSpelnia)
      return Werdykt::NieSpelnia;
    wszystkie = wszystkie && s.stan.decyzja.werdykt == Werdykt::Spelnia;
  }
  return wszystkie ? Werdykt::Spelnia : Werdykt::Nierozstrzygniety;
}

std::size_t ProceduraCelow::przebiegi(std::size_t punkt) const {
  assert(punkt < punkty.size());
  return punkty[punkt].przebiegi;
}

Werdykt ProceduraCelow::werdykt(std::size_t punkt) const {
  assert(punkt < punkty.size());
  return punkty[punkt].werdykt;
}

std::vector<Werdykt> ProceduraCelow::werdykty() const {
  std::vector<Werdykt> w;
  for (const Punkt& p : punkty) w.push_back(p.werdykt);
  return w;
}

const StanCelu& ProceduraCelow::stan(std::size_t punkt, std::size_t cel) const {
  assert(punkt < punkty.size() && cel < celePunktu.size());
  return punkty[punkt].cele[cel].stan;
}

}  // namespace lotnisko
