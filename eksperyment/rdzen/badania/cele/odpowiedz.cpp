#include "badania/cele/odpowiedz.h"

#include <algorithm>
#include <map>

namespace lotnisko {

namespace {

// Keeps the smallest meeting value of the first factor, and every
// undecided one.
void dodajPunkt(Odpowiedz& o, double x, Werdykt w) {
  if (w == Werdykt::Spelnia && !(o.najmniejsza && *o.najmniejsza <= x))
    o.najmniejsza = x;
  if (w == Werdykt::Nierozstrzygniety) o.nierozstrzygniete.push_back(x);
}

// Only the undecided values below the answer leave it open.
void domknij(Odpowiedz& o) {
  auto& n = o.nierozstrzygniete;
  if (o.najmniejsza)
    std::erase_if(n, [&o](double x) { return x >= *o.najmniejsza; });
  std::sort(n.begin(), n.end());
}

}  // namespace

std::vector<Odpowiedz> odpowiedz(std::span<const std::vector<double>> punkty,
                                 std::span<const Werdykt> werdykty) {
  std::vector<Odpowiedz> wynik;
  std::map<std::vector<double>, std::size_t> grupy;
  for (std::size_t i = 0; i < punkty.size() && i < werdykty.size(); ++i) {
    if (punkty[i].empty()) continue;
    std::vector<double> inne(punkty[i].begin() + 1, punkty[i].end());
    auto [g, nowa] = grupy.try_emplace(inne, wynik.size());
    if (nowa) wynik.push_back({std::move(inne), std::nullopt, {}});
    dodajPunkt(wynik[g->second], punkty[i][0], werdykty[i]);
  }
  for (Odpowiedz& o : wynik) domknij(o);
  return wynik;
}

}  // namespace lotnisko
