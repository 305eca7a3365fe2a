#include "miary/kolumny_csv.h"

#include "miary/miary.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

std::string naglowekCsv() {
  std::string n;
  for (const Ustawienie& u : ustawienia()) n += std::string(u.klucz) + ",";
  n += "baza,przebiegi,punkty,punkt,numer";
  for (const Miara& m : miary()) n += std::string(",") + m.klucz;
  return n + "\n";
}

std::size_t kolumnyCsv() { return ustawienia().size() + 5 + miary().size(); }

}  // namespace lotnisko
