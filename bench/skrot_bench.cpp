// The digest of the --csv file as it is written: pieces of the size the
// file is written in, given to Sha256 one after another.
#include <benchmark/benchmark.h>

#include <string>

#include "wspolne/pliki/sha256.h"

namespace {

void BM_Sha256(benchmark::State& stan) {
  std::string kawalek(static_cast<std::size_t>(stan.range(0)), '\0');
  for (std::size_t i = 0; i < kawalek.size(); ++i)
    kawalek[i] = "0123456789,.\n"[i % 13];
  for (auto _ : stan) {
    lotnisko::Sha256 s;
    for (int i = 0; i < 16; ++i) s.dodaj(kawalek);
    benchmark::DoNotOptimize(s.hex());
  }
  stan.SetBytesProcessed(stan.iterations() * 16 * stan.range(0));
}
BENCHMARK(BM_Sha256)->Arg(4096)->Arg(1 << 16);

}  // namespace
