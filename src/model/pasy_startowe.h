#ifndef LOTNISKO_PASY_STARTOWE_H_
#define LOTNISKO_PASY_STARTOWE_H_

#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

namespace lotnisko {

class Samolot;

// The airport's runways. A runway is not an object of its own: the set keeps
// the aircraft now on a runway, with their order of entry, and counts; an
// aircraft is found in it at once, however many runways are taken. It refers to
// them and owns none; the airport owns every aircraft.
// Refusals are results: -1 when no runway is free, 0 when done.
// To name the runway an aircraft uses, each entry can also hold a runway
// number: the lowest one free when the aircraft came on. The numbers only
// name runways and decide nothing; a quiet run does not keep them.
class PasyStartowe {
 public:
  explicit PasyStartowe(int n) : pojemnosc(n) {}

  int iloscPasow() const { return pojemnosc; }
  int iloscZajetychPasow() const { return static_cast<int>(zajete.size()); }
  // Runways closed now are not given, however many are taken.
  int iloscWolnychPasow() const {
    int wolne = iloscPasow() - zamkniete - iloscZajetychPasow();
    return wolne > 0 ? wolne : 0;
  }
  void zamknij(int ile) { zamkniete = ile; }

  int wyladujSamolotem(Samolot* s);
  int ustawNaPasieStartowym(Samolot* s);
  void usunSamolot(const Samolot* s);
  void oczekujNaZakonczenieLadowaniaLubStartu(Samolot* s);

  // From now on every aircraft on a runway has a runway number; those
  // already on one get the lowest numbers, in order of entry.
  void numeruj();
  // The number (from 1) of the runway the aircraft is on, or 0 (also when
  // the set does not number its runways).
  int numerPasa(const Samolot* s) const;

 private:
  // An aircraft on a runway: when it came on, and its runway number.
  struct Zajety {
    std::uint64_t wejscie;
    int numer;
  };
  using Zajete = std::unordered_multimap<const Samolot*, Zajety>;

  void zajmij(Samolot* s);
  // The entry of `s`, the first that came on if it came on twice.
  Zajete::iterator znajdz(const Samolot* s);
  Zajete::const_iterator znajdz(const Samolot* s) const;

  Zajete zajete;
  std::uint64_t wejsc = 0;
  // Free numbers below `nastepnyNumer`; every number from it up is free.
  std::priority_queue<int, std::vector<int>, std::greater<>> zwolnione;
  int nastepnyNumer = 1;
  bool numerowane = false;
  int pojemnosc;
  int zamkniete = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_PASY_STARTOWE_H_
