/*
 * Adds runs in batches until the points are precise enough, the run limit is reached or a stop is
 * asked for. Each round sizes its batch with partia(), runs it, and then lets dalsze() choose the
 * points that go on. These decisions read `zestawienie` afresh, so a round's results must be in it
 * by the time przeprowadz() returns.
 */
#include "badania/dokladnosc/do_dokladnosci.h"

#include <algorithm>

namespace lotnisko {

namespace {

// The first batch: enough for a first estimate of the spread.
constexpr std::size_t PIERWSZA_PARTIA = 100;

// The next batch: what the least precise point needs, but no less than a
// tenth of the runs made and no more than doubling them.
std::size_t partia(const Dokladnosc& d, const Zestawienie& z,
                   const std::vector<std::size_t>& aktywne,
                   std::size_t zrobione) {
  // Before any run there is no spread to estimate the need from, so the size is fixed.
  if (zrobione == 0) return std::min<std::size_t>(PIERWSZA_PARTIA, d.maks);
  double potrzeba = 1.0;
  for (std::size_t p : aktywne)
    if (!osiagnieta(z.akumulator(p, d.miara), d))
      potrzeba = std::max(potrzeba, brakujace(z.akumulator(p, d.miara), d));
  double n = static_cast<double>(zrobione);
  // After 400 runs a need of 25 becomes 40, 150 stays 150 and 900 becomes 400. The floor of 1
  // keeps the batch from being empty, which would leave the loop without progress.
  double ile = std::clamp(potrzeba, std::max(1.0, n / 10), n);
  // The loop runs this only while `zrobione` is below the limit, so the unsigned difference cannot
  // wrap. With a limit of 500 and 400 done, at most 100 are added.
  return std::min(static_cast<std::size_t>(ile), d.maks - zrobione);
}

std::vector<std::size_t> dalsze(const Dokladnosc& d, const Zestawienie& z,
                                const std::vector<std::size_t>& aktywne) {
  const std::vector<std::size_t>& odniesienia = z.odniesienia();
  std::vector<std::size_t> dalej;
  for (std::size_t p : aktywne)
    if (!osiagnieta(z.akumulator(p, d.miara), d)) dalej.push_back(p);
  if (odniesienia.empty()) return dalej;
  // A point's baseline runs on with it, so that every run has its pair.
  std::size_t ile = dalej.size();
  // `ile` is fixed beforehand because the list grows as it is read. If points 2 and 3 share
  // baseline 0, the list becomes 2, 3, 0, 0, and sorting brings the equal entries together for
  // std::unique, leaving 0, 2, 3.
  for (std::size_t i = 0; i < ile; ++i) dalej.push_back(odniesienia[dalej[i]]);
  std::sort(dalej.begin(), dalej.end());
  dalej.erase(std::unique(dalej.begin(), dalej.end()), dalej.end());
  return dalej;
}

std::vector<bool> osiagniete(const Dokladnosc& d, const Zestawienie& z) {
  std::vector<bool> tak;
  for (std::size_t p = 0; p < z.punkty(); ++p)
    tak.push_back(osiagnieta(z.akumulator(p, d.miara), d));
  return tak;
}

std::size_t gotowe(const Dokladnosc& d, const Zestawienie& z) {
  std::vector<bool> tak = osiagniete(d, z);
  return static_cast<std::size_t>(std::count(tak.begin(), tak.end(), true));
}

}  // namespace

std::vector<bool> przeprowadzDoDokladnosci(const Dokladnosc& d,
                                           const Plan& plan,
                                           const Zestawienie& zestawienie,
                                           const Wykonanie& wykonanie,
                                           const PostepDokladnosci& postep) {
  Plan runda = plan;
  std::size_t zrobione = 0, wszystkie = 0;
  const std::atomic<bool>* stop = wykonanie.stop;
  // The stop flag is read here between batches; after a stop the precision reached so far is still
  // returned.
  while (!runda.aktywne.empty() && zrobione < d.maks &&
         !(stop != nullptr && stop->load())) {
    runda.przebiegi = partia(d, zestawienie, runda.aktywne, zrobione);
    // Run numbers continue where the last batch ended: from first run 1 with 100 done, the next
    // batch starts at 101.
    runda.pierwszy = plan.pierwszy + static_cast<std::uint32_t>(zrobione);
    StanDokladnosci stan{zrobione,
                         zrobione + runda.przebiegi,
                         d.maks,
                         gotowe(d, zestawienie),
                         plan.punkty.size(),
                         wszystkie};
    przeprowadz(runda, wykonanie,
                postepPartii(postep, stan, runda.aktywne.size()));
    zrobione += runda.przebiegi;
    // Counts runs over the points, not run numbers: 100 runs of 4 active points add 400.
    wszystkie += runda.przebiegi * runda.aktywne.size();
    runda.aktywne = dalsze(d, zestawienie, runda.aktywne);
  }
  // Judged again for every point, not just those still active, so the result has one entry per
  // point in order.
  return osiagniete(d, zestawienie);
}

}  // namespace lotnisko
