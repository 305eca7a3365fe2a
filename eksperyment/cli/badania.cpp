#include "cli/badania.h"

#include <array>

#include "badania/cele/badanie_celow.h"
#include "badania/cele/badanie_najtanszego.h"
#include "badania/dokladnosc/badanie_dokladnosci.h"
#include "badania/najlepszy/badanie_najlepszego.h"
#include "badania/stale/badanie_stale.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// A slice of an adaptive study makes its fixed share of the runs; the
// merge of the slices answers.
bool calosc(const Opcje& o) { return o.czesc.cale(); }
bool nigdy(const Opcje& /*o*/) { return false; }
bool zawsze(const Opcje& /*o*/, bool /*zPlikow*/) { return true; }
std::string bezOpisu(const Opcje& /*o*/) { return ""; }

std::unique_ptr<Badanie> stale(const Opcje& /*o*/, std::size_t /*punkty*/,
                               std::uint32_t /*maks*/) {
  return std::make_unique<BadanieStale>();
}

bool celeZamowione(const Opcje& o, bool /*zPlikow*/) { return !o.cele.empty(); }

std::string opisCelow(const Opcje& o) {
  if (!calosc(o)) return " (werdykty celow po --polacz)";
  return " (najwyzej; partiami od " + std::to_string(o.pierwszaPartia) +
         " az do werdyktu celow)";
}

std::unique_ptr<Badanie> cele(const Opcje& o, std::size_t punkty,
                              std::uint32_t maks) {
  if (!calosc(o)) return stale(o, punkty, maks);
  return std::make_unique<BadanieCelow>(CelePunktow{
      o.cele, punkty, Harmonogram{o.pierwszaPartia, maks}, o.ufnosc});
}

bool najtanszyZamowiony(const Opcje& o, bool /*zPlikow*/) {
  return o.najtanszy;
}

std::string opisNajtanszego(const Opcje& o) {
  return opisCelow(o) + ", potem najtanszy spelniajacy cele";
}

std::unique_ptr<Badanie> najtanszy(const Opcje& o, std::size_t punkty,
                                   std::uint32_t maks) {
  if (!calosc(o)) return stale(o, punkty, maks);
  return std::make_unique<BadanieNajtanszego>(CelePunktow{
      o.cele, punkty, Harmonogram{o.pierwszaPartia, maks}, o.ufnosc});
}

bool najlepszyZamowiony(const Opcje& o, bool /*zPlikow*/) {
  return o.najlepszy.has_value();
}

std::string opisNajlepszego(const Opcje& o) {
  if (!calosc(o)) return "";
  return std::string(" (najwyzej; az do wyboru punktu o ") +
         (o.najlepszy->wybor.kierunek == Kierunek::Min ? "najmniejszej"
                                                       : "najwiekszej") +
         " sredniej miary " + miary()[o.najlepszy->miara].klucz + ")";
}

// Refused before any run, a slice too: a choice the design cannot make.
std::unique_ptr<Badanie> najlepszy(const Opcje& o, std::size_t punkty,
                                   std::uint32_t maks) {
  ZadanieNajlepszego z = *o.najlepszy;
  z.wybor.maksPrzebiegow = maks;
  if (std::optional<std::string> blad = bladZadania(z, punkty))
    throw BladWejscia(*blad);
  if (!calosc(o)) return stale(o, punkty, maks);
  return std::make_unique<BadanieNajlepszego>(punkty, z);
}

// Merged files hold the runs they hold: a precision is for runs made here.
bool dokladnoscZamowiona(const Opcje& o, bool zPlikow) {
  return !zPlikow && o.dokladnosc;
}

bool zawszeAdaptacyjne(const Opcje& /*o*/) { return true; }

std::string opisDokladnosci(const Opcje& o) {
  return " (najwyzej; az do dokladnosci " + tekstLiczby(*o.dokladnosc) +
         (o.dokladnoscBezwzgledna ? "" : " sredniej") + " miary " +
         o.miara->klucz + ")";
}

std::unique_ptr<Badanie> dokladnosc(const Opcje& o, std::size_t /*punkty*/,
                                    std::uint32_t /*maks*/) {
  return std::make_unique<BadanieDokladnosci>(*dokladnoscOpcji(o));
}

constexpr std::array<RodzajBadania, 5> RODZAJE = {{
    {"najtanszy", najtanszyZamowiony, calosc, opisNajtanszego, najtanszy},
    {"cele", celeZamowione, calosc, opisCelow, cele},
    {"najlepszy", najlepszyZamowiony, calosc, opisNajlepszego, najlepszy},
    {"dokladnosc", dokladnoscZamowiona, zawszeAdaptacyjne, opisDokladnosci,
     dokladnosc},
    {"stale", zawsze, nigdy, bezOpisu, stale},
}};

}  // namespace

std::span<const RodzajBadania> rodzajeBadan() { return RODZAJE; }

const RodzajBadania& wybraneBadanie(const Opcje& o, bool zPlikow) {
  for (const RodzajBadania& r : RODZAJE)
    if (r.zamowione(o, zPlikow)) return r;
  return RODZAJE.back();
}

std::optional<Dokladnosc> dokladnoscOpcji(const Opcje& o) {
  if (!o.dokladnosc) return {};
  return Dokladnosc{*o.dokladnosc, o.dokladnoscBezwzgledna,
                    static_cast<std::size_t>(o.miara - miary().data()),
                    o.ufnosc, o.maksPrzebiegow};
}

}  // namespace lotnisko
