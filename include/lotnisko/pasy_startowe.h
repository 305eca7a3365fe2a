#ifndef LOTNISKO_PASY_STARTOWE_H_
#define LOTNISKO_PASY_STARTOWE_H_

#include <functional>
#include <queue>
#include <vector>

namespace lotnisko {

class Samolot;

// The airport's runways. A runway is not an object of its own: the set keeps
// the aircraft now on a runway, in order of entry, and counts. It refers to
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
  int iloscWolnychPasow() const { return iloscPasow() - iloscZajetychPasow(); }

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
  void zajmij(Samolot* s);

  std::vector<Samolot*> zajete;
  std::vector<int> numery;  // numery[i] is the runway of zajete[i]
  // Free numbers below `nastepnyNumer`; every number from it up is free.
  std::priority_queue<int, std::vector<int>, std::greater<>> zwolnione;
  int nastepnyNumer = 1;
  bool numerowane = false;
  int pojemnosc;
};

}  // namespace lotnisko

#endif  // LOTNISKO_PASY_STARTOWE_H_
