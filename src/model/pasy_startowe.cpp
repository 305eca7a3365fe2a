#include "pasy_startowe.h"

#include <algorithm>

#include "samolot.h"

namespace lotnisko {

int PasyStartowe::wyladujSamolotem(Samolot* s) {
  if (iloscWolnychPasow() <= 0) return -1;
  s->wyladowal();
  zajmij(s);
  return 0;
}

int PasyStartowe::ustawNaPasieStartowym(Samolot* s) {
  if (iloscWolnychPasow() <= 0) return -1;
  zajmij(s);
  s->wystartuj();
  return 0;
}

void PasyStartowe::zajmij(Samolot* s) {
  int numer = 0;
  if (numerowane && zwolnione.empty()) {
    numer = nastepnyNumer++;
  } else if (numerowane) {
    numer = zwolnione.top();
    zwolnione.pop();
  }
  zajete.emplace(s, Zajety{wejsc++, numer});
}

namespace {

template <class Zajete>
auto pierwszeWejscie(Zajete& zajete, const Samolot* s) {
  auto [od, po] = zajete.equal_range(s);
  auto wynik = od;
  for (auto it = od; it != po; ++it)
    if (it->second.wejscie < wynik->second.wejscie) wynik = it;
  return od == po ? zajete.end() : wynik;
}

}  // namespace

PasyStartowe::Zajete::iterator PasyStartowe::znajdz(const Samolot* s) {
  return pierwszeWejscie(zajete, s);
}

PasyStartowe::Zajete::const_iterator PasyStartowe::znajdz(
    const Samolot* s) const {
  return pierwszeWejscie(zajete, s);
}

void PasyStartowe::usunSamolot(const Samolot* s) {
  auto it = znajdz(s);
  if (it == zajete.end()) return;
  if (numerowane) zwolnione.push(it->second.numer);
  zajete.erase(it);
}

void PasyStartowe::numeruj() {
  if (numerowane) return;
  numerowane = true;
  std::vector<Zajety*> wgWejscia;
  for (auto& [samolot, z] : zajete) wgWejscia.push_back(&z);
  std::sort(
      wgWejscia.begin(), wgWejscia.end(),
      [](const Zajety* x, const Zajety* y) { return x->wejscie < y->wejscie; });
  for (Zajety* z : wgWejscia) z->numer = nastepnyNumer++;
}

int PasyStartowe::numerPasa(const Samolot* s) const {
  auto it = znajdz(s);
  return !numerowane || it == zajete.end() ? 0 : it->second.numer;
}

void PasyStartowe::oczekujNaZakonczenieLadowaniaLubStartu(Samolot* s) {
  s->oczekujNaZakonczenieLadowaniaLubStartu();
}

}  // namespace lotnisko
