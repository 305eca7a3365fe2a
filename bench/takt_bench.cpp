// One tick against the number of aircraft on the list. Crashed aircraft
// stay on the list for good, so they make a list of any length that no
// step can shorten. A run piles them up at the front, ahead of the aircraft
// still at work, which is where a walk over the list meets them.
#include <benchmark/benchmark.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/parametry.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "model/samolot.h"
#include "odrzucajacy_strumien.h"

namespace lotnisko {

namespace {

// Past 2^24 minutes the float clock stops moving, so an arrival drawn later
// than that, or a service ending later, never comes.
constexpr float ZEGAR_STOI = 16777216.0f;

std::unique_ptr<Samolot> rozbity(int numer) {
  auto s = std::make_unique<Samolot>(numer);
  s->ustaw_zmienne(0, numer);
  s->minelaMinuta();
  return s;
}

// At a gate, in a service that never ends: its completion time is looked
// for in every tick, and never found due.
std::unique_ptr<Samolot> obslugiwanyBezKonca(int numer) {
  auto s = std::make_unique<Samolot>(numer);
  s->rozpocznijProcedurePrzybramowa(0.0f);
  s->setCzas(2.0f * ZEGAR_STOI);
  return s;
}

// An airport with `rozbitych` crashed aircraft, then `obslugiwanych` in
// endless service, and no arrival due before the end of the clock.
std::unique_ptr<Lotnisko> lotnisko(int rozbitych, int obslugiwanych,
                                   std::ostream* slad) {
  Parametry p;
  p.samolotowNaGodzine = 1e-9f;
  Crand::ustalZegar(1);
  auto l = std::make_unique<Lotnisko>(p, slad);
  int numer = 1;
  for (int i = 0; i < rozbitych; ++i) l->dodajSamolot(rozbity(numer++));
  for (int i = 0; i < obslugiwanych; ++i)
    l->dodajSamolot(obslugiwanyBezKonca(numer++));
  Crand::przywrocZegar();
  return l;
}

// The ticks left every aircraft where it was.
bool bezZmian(const Lotnisko& l, int rozbitych, std::size_t wszystkich) {
  const auto& lista = l.samolotyNaLiscie();
  if (lista.size() != wszystkich) return false;
  int i = 0;
  for (const auto& s : lista) {
    int faza =
        i++ < rozbitych ? Samolot::KATASTROFA : Samolot::OBSLUGA_W_BRAMIE;
    if (s->getFaza() != faza) return false;
  }
  return true;
}

void mierzTakt(benchmark::State& state, int rozbitych, int obslugiwanych,
               std::ostream* slad = nullptr) {
  auto l = lotnisko(rozbitych, obslugiwanych, slad);
  if (!(l->getCzasNowegoSamolotu() > ZEGAR_STOI)) {
    state.SkipWithError("przylot przed koncem zegara");
    return;
  }
  for (auto _ : state) l->symulacja();
  auto n = static_cast<std::size_t>(rozbitych + obslugiwanych);
  if (!bezZmian(*l, rozbitych, n))
    state.SkipWithError("samoloty zmienily miejsce lub faze");
  state.SetComplexityN(static_cast<std::int64_t>(n));
}

// Crashed aircraft only: no step has anyone to move.
void BM_TaktRozbite(benchmark::State& state) {
  mierzTakt(state, static_cast<int>(state.range(0)), 0);
}
BENCHMARK(BM_TaktRozbite)->RangeMultiplier(10)->Range(10, 10'000)->Complexity();

// The crashed aircraft lie before one at a gate. Without a trace the tick
// knows no service can be over yet and does not look.
void BM_TaktRozbiteIObslugiwany(benchmark::State& state) {
  mierzTakt(state, static_cast<int>(state.range(0)) - 1, 1);
}
BENCHMARK(BM_TaktRozbiteIObslugiwany)
    ->RangeMultiplier(10)
    ->Range(10, 10'000)
    ->Complexity();

// The same with a trace: the search for the earliest completion, which the
// trace shows, walks past all of them in every tick.
void BM_TaktRozbiteIObslugiwanyZeSladem(benchmark::State& state) {
  OdrzucajacyStrumien slad;
  mierzTakt(state, static_cast<int>(state.range(0)) - 1, 1, &slad);
}
BENCHMARK(BM_TaktRozbiteIObslugiwanyZeSladem)
    ->RangeMultiplier(10)
    ->Range(10, 10'000)
    ->Complexity(benchmark::oN);

}  // namespace

}  // namespace lotnisko
