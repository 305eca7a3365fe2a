#ifndef LOTNISKO_PETLA_PRZEBIEGU_H_
#define LOTNISKO_PETLA_PRZEBIEGU_H_

#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/wynik_przebiegu.h>

#include <atomic>
#include <limits>

#include "swiat/stan_lotniska.h"
#include "swiat/zapis_okresow.h"

namespace lotnisko {

// Occupancy summed over simulated minutes, for the time averages.
struct Obciazenie {
  double pasy = 0.0;
  double bramy = 0.0;
  double miejsca = 0.0;

  // The state at the end of a tick holds for the minutes the tick moved on.
  // Inline: it runs in every tick of every run.
  void dodaj(const StanLotniska& s, double minut) {
    pasy += s.zajetePasy * minut;
    bramy += s.zajeteBramy * minut;
    miejsca += s.zajeteMiejsca * minut;
  }
};

// The counters of an engine that starts a run of the set-up `p`.
LicznikiRaportu licznikiNaStart(const Parametry& p);

WynikPrzebiegu wynikPrzebiegu(const LicznikiRaportu& liczniki,
                              const Obciazenie& obciazenie,
                              const StanLotniska& koniec, bool ukonczony);

namespace petla {

// The ticks of one run, with or without figures by period: chosen once a
// run, so that a run that counts nothing by period tests nothing for them
// in its ticks.
template <bool poOkresach, class Silnik>
WynikPrzebiegu przebieg(Silnik& s, const Parametry& p,
                        const std::atomic<bool>* stop, ZapisOkresow& okresy) {
  Obciazenie obciazenie;
  // The ends of the run, read once: the tick may write anywhere.
  const int doKonca = p.startowDoKonca;
  const float koniecDnia = p.koniecDnia > 0
                               ? static_cast<float>(p.koniecDnia)
                               : std::numeric_limits<float>::infinity();
  const double limit = p.limitCzasu;
  int startow = 0;
  bool doKoncaDnia = false;
  while (startow < doKonca && s.sprawny()) {
    float przed = s.czas();
    doKoncaDnia = przed >= koniecDnia;
    if (doKoncaDnia || static_cast<double>(przed) >= limit) break;
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) break;
    startow = s.liczniki().sumaStartow;
    s.takt();
    StanLotniska po = s.stan();
    obciazenie.dodaj(po, static_cast<double>(po.czas - przed));
    if constexpr (poOkresach)
      okresy.dodaj(przed, po, s.oczekujacych(), s.liczniki());
  }
  if constexpr (poOkresach) okresy.zakoncz();
  return wynikPrzebiegu(s.liczniki(), obciazenie, s.stan(),
                        doKoncaDnia || startow >= doKonca);
}

}  // namespace petla

// The run loop of both engines: ticks until the take-off count read before
// a tick reaches the end (so one tick more than the one that reached it).
// A day's horizon ends it too, complete, when the clock has reached it.
// Stops early when the clock reaches the time limit, the engine can go on
// no longer, or `stop` (if given) is set. The engine `s` has started its
// run; it provides takt(), sprawny(), czas(), liczniki() and stan(), and
// oczekujacych() for `godziny`, which, if given, is filled by period. One
// loop for both, so that the engine's tick has one place to be inlined in.
template <class Silnik>
WynikPrzebiegu przebiegSilnikiem(Silnik& s, const Parametry& p,
                                 const std::atomic<bool>* stop,
                                 PoGodzinach* godziny = nullptr) {
  ZapisOkresow okresy(godziny, s.liczniki());
  if (godziny != nullptr) return petla::przebieg<true>(s, p, stop, okresy);
  return petla::przebieg<false>(s, p, stop, okresy);
}

}  // namespace lotnisko

#endif  // LOTNISKO_PETLA_PRZEBIEGU_H_
