#ifndef LOTNISKO_LICZNIK_FAZ_H_
#define LOTNISKO_LICZNIK_FAZ_H_

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <set>

#include "pula_wezlow.h"

namespace lotnisko {

class Samolot;

// One airport's index of its aircraft: how many are in each phase and which
// ones, in list order, so that a step walks only those it can move; the
// holding ones also by the minute their fuel runs out, and those with a
// gate-service completion time also by that time, so the least fuel and the
// earliest end are found at once. It also counts the minutes every holding
// aircraft has burnt together, so that fuel is not burnt one aircraft at a
// time (Samolot reads its own fuel from it).
//
// The aircraft keep it up to date themselves (Samolot::dolaczDo); it refers
// to them and owns none. The airport owns it, and it outlives them.
class LicznikFaz {
 public:
  // An aircraft with its key, then its place in list order: the entries
  // compare without reading the aircraft.
  template <class Klucz>
  struct Wpis {
    Klucz klucz;
    std::int64_t miejsce;
    Samolot* samolot;
    friend bool operator<(const Wpis& a, const Wpis& b) {
      if (a.klucz != b.klucz) return a.klucz < b.klucz;
      return a.miejsce < b.miejsce;
    }
  };
  // In list order: the order the airport took the aircraft in.
  using Zbior = std::pmr::set<Wpis<int>>;

  static constexpr int LICZBA_FAZ = 12;  // Samolot's phases 0 .. 11

  LicznikFaz();
  LicznikFaz(const LicznikFaz&) = delete;
  LicznikFaz& operator=(const LicznikFaz&) = delete;

  int ileWFazie(int faza) const {
    assert(faza >= 0 && faza < LICZBA_FAZ);
    return liczba[static_cast<std::size_t>(faza)];
  }
  // The aircraft in `faza`, in list order; none are kept for phases 0 and
  // 1 (holding ones are kept by fuel, crashed ones never move again) nor
  // for those that count down (kept by the end of the countdown), so no
  // step asks for them.
  const Zbior& wFazie(int faza) const {
    assert(faza > 1 && faza < LICZBA_FAZ && !odliczana(faza));
    return fazy[static_cast<std::size_t>(faza)];
  }
  // The holding aircraft with the least fuel, or none.
  Samolot* najmniejPaliwa() const;
  // Of the aircraft with a completion time (those in gate service), the
  // one whose time is earliest, or none.
  Samolot* najwczesniejszyKoniec() const;

  // The phases whose aircraft count down the minutes of their step: a
  // landing roll, a taxi, a take-off roll.
  static constexpr bool odliczana(int faza) {
    return faza == 2 || faza == 8 || faza == 10;
  }
  // The aircraft of a counting phase whose countdown ends first (the
  // first in list order among equals), or none.
  Samolot* pierwszyKonczacy(int faza) const;
  // Every aircraft in `faza` counts down one minute at once, as often as
  // this says.
  void krokWFazie(int faza) {
    assert(odliczana(faza));
    ++kroki[static_cast<std::size_t>(faza)];
  }
  std::int64_t krokowWFazie(int faza) const {
    assert(faza >= 0 && faza < LICZBA_FAZ);
    return kroki[static_cast<std::size_t>(faza)];
  }

  // One minute of holding for every holding aircraft at once.
  void minelaMinutaWPowietrzu() { ++spalone; }
  // Minutes of holding burnt so far by the airport as a whole.
  std::int64_t minutWPowietrzu() const { return spalone; }

  // For Samolot: `s` is counted as it is now, or is no longer counted as it
  // is now (it is about to change).
  void wpisz(Samolot* s);
  void wypisz(Samolot* s);
  // The place in list order for the next aircraft taken in.
  std::int64_t nastepneMiejsce() { return miejsca++; }

 private:
  std::array<int, LICZBA_FAZ> liczba{};
  static Wpis<int> wKolejnosci(Samolot* s);
  static Wpis<std::int64_t> wgPaliwa(Samolot* s);
  static Wpis<float> wgKonca(Samolot* s);
  static Wpis<std::int64_t> wgOdliczania(Samolot* s);

  // Every entry of every set is a node of the same size, taken from here
  // and given back here: cheaper than the heap, which a crowd of aircraft
  // changing phases would otherwise keep busy.
  PulaWezlow wezly;
  std::array<Zbior, LICZBA_FAZ> fazy;
  // The least fuel first; the earliest completion time first.
  std::pmr::set<Wpis<std::int64_t>> wPowietrzu;
  std::pmr::set<Wpis<float>> konce;
  std::array<std::pmr::set<Wpis<std::int64_t>>, LICZBA_FAZ> konczace;
  std::array<std::int64_t, LICZBA_FAZ> kroki{};
  std::int64_t spalone = 0;
  std::int64_t miejsca = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_LICZNIK_FAZ_H_
