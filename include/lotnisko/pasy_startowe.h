#ifndef LOTNISKO_PASY_STARTOWE_H_
#define LOTNISKO_PASY_STARTOWE_H_

#include <vector>

namespace lotnisko {

class Samolot;

// The airport's runways. A runway is not an object of its own: the set keeps
// the aircraft now on a runway, in order of entry, and counts. It refers to
// them and owns none; the airport owns every aircraft.
// Refusals are results: -1 when no runway is free, 0 when done.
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

 private:
  std::vector<Samolot*> zajete;
  int pojemnosc;
};

}  // namespace lotnisko

#endif  // LOTNISKO_PASY_STARTOWE_H_
