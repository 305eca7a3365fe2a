/*
 * Builds the header and counts its columns from the same tables; the 5 counts baza, przebiegi,
 * punkty, punkt and numer, so change both functions together.
 */
#include "miary/kolumny_csv.h"

#include "miary/kolumny_dnia.h"
#include "miary/miary.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

std::string naglowekCsv(bool dzien) {
  std::string n;
  for (const Ustawienie& u : ustawienia()) n += std::string(u.klucz) + ",";
  if (dzien) n += naglowekDnia();
  n += "baza,przebiegi,punkty,punkt,numer";
  for (const Miara& m : miary()) n += std::string(",") + m.klucz;
  return n + "\n";
}

std::size_t kolumnyCsv(bool dzien) {
  return ustawienia().size() + (dzien ? ustawieniaDnia().size() : 0) + 5 +
         miary().size();
}

}  // namespace lotnisko
