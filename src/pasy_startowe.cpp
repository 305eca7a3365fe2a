#include <lotnisko/pasy_startowe.h>
#include <lotnisko/samolot.h>

#include <algorithm>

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
  zajete.push_back(s);
  if (!numerowane) return;
  if (zwolnione.empty()) {
    numery.push_back(nastepnyNumer++);
    return;
  }
  numery.push_back(zwolnione.top());
  zwolnione.pop();
}

void PasyStartowe::usunSamolot(const Samolot* s) {
  auto it = std::find(zajete.begin(), zajete.end(), s);
  if (it == zajete.end()) return;
  if (numerowane) {
    auto numer = numery.begin() + (it - zajete.begin());
    zwolnione.push(*numer);
    numery.erase(numer);
  }
  zajete.erase(it);
}

void PasyStartowe::numeruj() {
  if (numerowane) return;
  numerowane = true;
  for (std::size_t i = 0; i < zajete.size(); ++i)
    numery.push_back(nastepnyNumer++);
}

int PasyStartowe::numerPasa(const Samolot* s) const {
  auto it = std::find(zajete.begin(), zajete.end(), s);
  return !numerowane || it == zajete.end()
             ? 0
             : numery[static_cast<std::size_t>(it - zajete.begin())];
}

void PasyStartowe::oczekujNaZakonczenieLadowaniaLubStartu(Samolot* s) {
  s->oczekujNaZakonczenieLadowaniaLubStartu();
}

}  // namespace lotnisko
