/*
 * Turns the day's values of a set-up into CSV cells and back. Names, texts and cells all follow
 * the order of ustawieniaDnia(), so a column's position tells which value it holds. Writing swaps
 * ',' for ';' and reading swaps it back, which keeps a list inside one cell.
 */
#include "miary/kolumny_dnia.h"

#include <algorithm>
#include <cassert>

#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

bool zDniem(const std::vector<Parametry>& punkty) {
  return std::any_of(punkty.begin(), punkty.end(), [](const Parametry& p) {
    std::vector<std::string> t = tekstyDnia(p);
    return std::any_of(t.begin(), t.end(),
                       [](const std::string& s) { return !s.empty(); });
  });
}

std::string naglowekDnia() {
  std::string n;
  for (const UstawienieDnia& u : ustawieniaDnia()) {
    std::string k = u.klucz;
    // Dashes of a key become underscores, as in skala_przylotow.
    std::replace(k.begin(), k.end(), '-', '_');
    n += k + ",";
  }
  return n;
}

std::string komorkiDnia(const Parametry& p) {
  std::string k;
  for (std::string t : tekstyDnia(p)) {
    std::replace(t.begin(), t.end(), ',', ';');
    k += t + ",";
  }
  return k;
}

std::vector<std::string> tekstyDnia(const Parametry& p) {
  std::vector<std::string> t;
  for (const UstawienieDnia& u : ustawieniaDnia()) t.push_back(u.tekst(p));
  return t;
}

std::string ustawKomorkeDnia(std::size_t i, std::string_view komorka,
                             Parametry& p) {
  assert(i < ustawieniaDnia().size());
  if (komorka.empty()) return {};
  std::string t(komorka);
  std::replace(t.begin(), t.end(), ';', ',');
  std::string blad = ustawieniaDnia()[i].ustaw(p, t);
  // The key in front tells which value was refused.
  return blad.empty() ? blad
                      : std::string(ustawieniaDnia()[i].klucz) + ": " + blad;
}

}  // namespace lotnisko
