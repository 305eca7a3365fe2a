// Whole runs of the airport's own set-up, each with a different run number,
// so every iteration simulates a different day rather than one day again.
#include <benchmark/benchmark.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <cstdint>

#include "odrzucajacy_strumien.h"

namespace lotnisko {

namespace {

void BM_PrzebiegCichy(benchmark::State& state) {
  const Parametry p;
  std::uint32_t numer = 0;
  for (auto _ : state) {
    WynikPrzebiegu w = przebiegNumer(p, numer++);
    benchmark::DoNotOptimize(w);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrzebiegCichy)->Unit(benchmark::kMicrosecond);

// The same runs with the trace formatted line by line, flushed, and dropped.
void BM_PrzebiegZeSladem(benchmark::State& state) {
  const Parametry p;
  OdrzucajacyStrumien slad;
  std::uint32_t numer = 0;
  for (auto _ : state) {
    WynikPrzebiegu w = przebiegNumer(p, numer++, &slad);
    benchmark::DoNotOptimize(w);
  }
  if (!slad.good()) state.SkipWithError("strumien sladu zepsuty");
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(slad.znakow());
}
BENCHMARK(BM_PrzebiegZeSladem)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lotnisko
