// The floor under the traced run: the lines of a saved run written to the
// discarding stream one flushed line at a time, with nothing to format.
// Set beside BM_PrzebiegZeSladem, it shows what formatting the trace costs.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "odrzucajacy_strumien.h"

namespace lotnisko {

namespace {

std::vector<std::string> wczytajLinie(const std::string& plik) {
  std::vector<std::string> linie;
  std::ifstream we(plik);
  for (std::string linia; std::getline(we, linia);) linie.push_back(linia);
  return linie;
}

void BM_TylkoZapis(benchmark::State& state) {
  const auto linie = wczytajLinie(std::string(DANE) + "/przebieg-500.txt");
  if (linie.empty()) {
    state.SkipWithError("brak zapisanego przebiegu");
    return;
  }
  OdrzucajacyStrumien wyjscie;
  for (auto _ : state)
    for (const auto& linia : linie) wyjscie << linia << std::endl;
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(wyjscie.znakow());
  state.counters["linii"] = static_cast<double>(linie.size());
}
BENCHMARK(BM_TylkoZapis)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lotnisko
