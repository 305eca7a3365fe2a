#include <lotnisko/pasy_startowe.h>
#include <lotnisko/samolot.h>

#include <algorithm>

namespace lotnisko {

int PasyStartowe::wyladujSamolotem(Samolot* s) {
  if (iloscWolnychPasow() <= 0) return -1;
  s->wyladowal();
  zajete.push_back(s);
  return 0;
}

int PasyStartowe::ustawNaPasieStartowym(Samolot* s) {
  if (iloscWolnychPasow() <= 0) return -1;
  zajete.push_back(s);
  s->wystartuj();
  return 0;
}

void PasyStartowe::usunSamolot(const Samolot* s) {
  auto it = std::find(zajete.begin(), zajete.end(), s);
  if (it != zajete.end()) zajete.erase(it);
}

void PasyStartowe::oczekujNaZakonczenieLadowaniaLubStartu(Samolot* s) {
  s->oczekujNaZakonczenieLadowaniaLubStartu();
}

}  // namespace lotnisko
