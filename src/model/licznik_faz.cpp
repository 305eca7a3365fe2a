#include "licznik_faz.h"

#include <cassert>
#include <utility>

#include "samolot.h"

namespace lotnisko {

namespace {

template <class Zbior, std::size_t N>
std::array<Zbior, N> zbiory(std::pmr::memory_resource* pamiec) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Zbior, N>{((void)I, Zbior(pamiec))...};
  }
  (std::make_index_sequence<N>{});
}

}  // namespace

// The node of a set of entries: three pointers and a colour beside the
// entry; every set here holds entries of the same size.
constexpr std::size_t WEZEL = 4 * sizeof(void*) + sizeof(LicznikFaz::Wpis<int>);

LicznikFaz::LicznikFaz()
    : wezly(WEZEL),
      fazy(zbiory<Zbior, 12>(&wezly)),
      wPowietrzu(&wezly),
      konce(&wezly),
      konczace(zbiory<std::pmr::set<Wpis<std::int64_t>>, 12>(&wezly)) {}

LicznikFaz::Wpis<int> LicznikFaz::wKolejnosci(Samolot* s) {
  return {0, s->miejsceNaLiscie(), s};
}

LicznikFaz::Wpis<std::int64_t> LicznikFaz::wgPaliwa(Samolot* s) {
  return {s->koniecPaliwa(), s->miejsceNaLiscie(), s};
}

LicznikFaz::Wpis<float> LicznikFaz::wgKonca(Samolot* s) {
  return {s->getCzas(), s->miejsceNaLiscie(), s};
}

LicznikFaz::Wpis<std::int64_t> LicznikFaz::wgOdliczania(Samolot* s) {
  return {s->koniecOdliczania(), s->miejsceNaLiscie(), s};
}

Samolot* LicznikFaz::pierwszyKonczacy(int faza) const {
  assert(odliczana(faza));
  const auto& zbior = konczace[static_cast<std::size_t>(faza)];
  return zbior.empty() ? nullptr : zbior.begin()->samolot;
}

Samolot* LicznikFaz::najmniejPaliwa() const {
  return wPowietrzu.empty() ? nullptr : wPowietrzu.begin()->samolot;
}

Samolot* LicznikFaz::najwczesniejszyKoniec() const {
  return konce.empty() ? nullptr : konce.begin()->samolot;
}

void LicznikFaz::wpisz(Samolot* s) {
  auto faza = static_cast<std::size_t>(s->getFaza());
  ++liczba[faza];
  if (faza == Samolot::W_POWIETRZU)
    wPowietrzu.insert(wgPaliwa(s));
  else if (odliczana(s->getFaza()))
    konczace[faza].insert(wgOdliczania(s));
  else if (faza != Samolot::KATASTROFA)
    // Most come in behind all the others: the end is tried first.
    fazy[faza].insert(fazy[faza].end(), wKolejnosci(s));
  if (!s->czyJestTrybCzasowy()) return;
  konce.insert(wgKonca(s));
}

void LicznikFaz::wypisz(Samolot* s) {
  auto faza = static_cast<std::size_t>(s->getFaza());
  --liczba[faza];
  if (faza == Samolot::W_POWIETRZU)
    wPowietrzu.erase(wgPaliwa(s));
  else if (odliczana(s->getFaza()))
    konczace[faza].erase(wgOdliczania(s));
  else if (faza != Samolot::KATASTROFA)
    fazy[faza].erase(wKolejnosci(s));
  if (!s->czyJestTrybCzasowy()) return;
  konce.erase(wgKonca(s));
}

}  // namespace lotnisko
