#include "historia.h"

#include <cmath>
#include <unordered_map>

namespace lotnisko {

namespace {

using R = RodzajZdarzenia;

// The stage an event starts; OBSLUGA_KONIEC leaves the aircraft at its
// gate, and the clock's jump is nobody's.
std::optional<Etap> etapPo(R r) {
  switch (r) {
    case R::PRZYLOT:
      return Etap::OCZEKIWANIE;
    case R::LADOWANIE:
    case R::LADOWANIE_PILNE:
      return Etap::LADOWANIE;
    case R::ZJAZD_Z_PASA:
      return Etap::PO_LADOWANIU;
    case R::PLAC:
      return Etap::PLAC;
    case R::BRAMA:
      return Etap::BRAMA;
    case R::KOLOWANIE:
      return Etap::KOLOWANIE;
    case R::PRZED_STARTEM:
      return Etap::PRZED_STARTEM;
    case R::START:
      return Etap::START;
    case R::WYSTARTOWAL:
      return Etap::WYSTARTOWAL;
    case R::KATASTROFA:
      return Etap::KATASTROFA;
    case R::OBSLUGA_KONIEC:
    case R::SKOK_CZASU:
      return std::nullopt;
  }
  return std::nullopt;
}

int minut(float od, float koniec) {
  return static_cast<int>(std::lround(static_cast<double>(koniec - od)));
}

bool koncowy(Etap e) { return e == Etap::WYSTARTOWAL || e == Etap::KATASTROFA; }

// Ends the stage the aircraft is in at `t`, counting the minutes that the
// record keeps for it.
void zamknij(HistoriaSamolotu& h, float t) {
  if (koncowy(h.koniec) || h.odcinki.empty()) return;
  Odcinek& o = h.odcinki.back();
  o.koniec = t;
  if (o.etap == Etap::PLAC) h.minutNaPlacu += minut(o.od, t);
  if (o.koniec <= o.od) h.odcinki.pop_back();
}

void zapiszCzas(HistoriaSamolotu& h, R r, const Zdarzenie& z) {
  switch (r) {
    case R::LADOWANIE_PILNE:
      h.pilne = true;
      [[fallthrough]];
    case R::LADOWANIE:
      h.ladowanie = z.czas;
      h.pas = z.pas;
      h.minutOczekiwania = minut(h.przylot, z.czas);
      break;
    case R::KATASTROFA:
      h.katastrofa = z.czas;
      h.przyczyna = z.przyczyna;
      h.minutOczekiwania = minut(h.przylot, z.czas);
      break;
    case R::BRAMA:
      h.bramaOd = z.czas;
      break;
    case R::KOLOWANIE:
      h.bramaDo = z.czas;
      break;
    case R::START:
      h.start = z.czas;
      break;
    case R::WYSTARTOWAL:
      h.wystartowal = z.czas;
      break;
    default:
      break;
  }
}

void przejdz(HistoriaSamolotu& h, const Zdarzenie& z) {
  std::optional<Etap> etap = etapPo(z.rodzaj);
  zapiszCzas(h, z.rodzaj, z);
  if (!etap || *etap == h.koniec) return;
  zamknij(h, z.czas);
  h.koniec = *etap;
  if (!koncowy(*etap)) h.odcinki.push_back({*etap, z.czas, z.czas});
}

// A holding aircraft burnt fuel in every tick after its arrival, the last
// tick of the run included: the clock then stood a minute before its end.
void zakoncz(HistoriaSamolotu& h, float czasKonca) {
  if (h.koniec == Etap::OCZEKIWANIE)
    h.minutOczekiwania = std::max(0, minut(h.przylot, czasKonca) - 1);
  zamknij(h, czasKonca);
}

}  // namespace

const char* nazwaEtapu(Etap e) {
  switch (e) {
    case Etap::OCZEKIWANIE:
      return "oczekiwanie";
    case Etap::LADOWANIE:
      return "ladowanie";
    case Etap::PO_LADOWANIU:
      return "po_ladowaniu";
    case Etap::PLAC:
      return "plac";
    case Etap::BRAMA:
      return "brama";
    case Etap::KOLOWANIE:
      return "kolowanie";
    case Etap::PRZED_STARTEM:
      return "przed_startem";
    case Etap::START:
      return "start";
    case Etap::WYSTARTOWAL:
      return "wystartowal";
    case Etap::KATASTROFA:
      return "katastrofa";
  }
  return "?";
}

std::vector<HistoriaSamolotu> historie(std::span<const Zdarzenie> zdarzenia,
                                       float czasKonca,
                                       std::span<const Lot> rozklad) {
  std::vector<HistoriaSamolotu> wynik;
  std::unordered_map<int, std::size_t> indeks;
  for (const Zdarzenie& z : zdarzenia) {
    if (z.rodzaj == R::PRZYLOT) {
      indeks[z.samolot] = wynik.size();
      HistoriaSamolotu h;
      h.numer = z.samolot;
      if (z.lot >= 0 && static_cast<std::size_t>(z.lot) < rozklad.size())
        h.lot = rozklad[static_cast<std::size_t>(z.lot)].nazwa;
      h.przylot = z.czas;
      h.paliwo = z.paliwo;
      h.odcinki.push_back({Etap::OCZEKIWANIE, z.czas, z.czas});
      wynik.push_back(std::move(h));
      continue;
    }
    auto it = indeks.find(z.samolot);
    if (it != indeks.end()) przejdz(wynik[it->second], z);
  }
  for (HistoriaSamolotu& h : wynik) zakoncz(h, czasKonca);
  return wynik;
}

}  // namespace lotnisko
