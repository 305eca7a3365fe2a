#include "polaczenie.h"

#include <algorithm>
#include <map>
#include <string>

#include "bledy.h"
#include "liczby.h"

namespace {

using Wartosci = std::vector<double>;

struct Punkt {
  Wartosci ustawienia;
  std::vector<const WierszCsv*> wiersze;
};

std::vector<Punkt> grupuj(const std::vector<WierszCsv>& wiersze) {
  std::vector<Punkt> punkty;
  std::map<Wartosci, std::size_t> indeksy;
  for (const WierszCsv& w : wiersze) {
    auto [it, nowy] = indeksy.try_emplace(w.ustawienia, punkty.size());
    if (nowy) punkty.push_back({w.ustawienia, {}});
    punkty[it->second].wiersze.push_back(&w);
  }
  return punkty;
}

const Ustawienie* znajdzPrzeglad(const std::vector<Punkt>& punkty) {
  const Ustawienie* przeglad = nullptr;
  for (std::size_t j = 0; j < ustawienia().size(); ++j) {
    bool rozne = std::any_of(punkty.begin(), punkty.end(), [&](const Punkt& p) {
      return p.ustawienia[j] != punkty[0].ustawienia[j];
    });
    if (!rozne) continue;
    if (przeglad != nullptr)
      throw BladWejscia("pliki roznia sie w dwoch ustawieniach: " +
                        std::string(przeglad->klucz) + " i " +
                        ustawienia()[j].klucz);
    przeglad = &ustawienia()[j];
  }
  return przeglad;
}

std::vector<std::uint32_t> numeryPunktu(Punkt& p) {
  std::sort(p.wiersze.begin(), p.wiersze.end(),
            [](const WierszCsv* a, const WierszCsv* b) {
              return a->numer < b->numer;
            });
  std::vector<std::uint32_t> numery;
  for (const WierszCsv* w : p.wiersze) numery.push_back(w->numer);
  auto powtorzony = std::adjacent_find(numery.begin(), numery.end());
  if (powtorzony != numery.end())
    throw BladWejscia("przebieg " + std::to_string(*powtorzony) +
                      " wystepuje dwa razy (ten sam plik podany dwa razy?)");
  return numery;
}

void sprawdzCiaglosc(const std::vector<std::uint32_t>& numery) {
  for (std::size_t i = 1; i < numery.size(); ++i)
    if (numery[i] != numery[i - 1] + 1)
      throw BladWejscia("brak przebiegow " + std::to_string(numery[i - 1] + 1) +
                        ".." + std::to_string(numery[i] - 1) +
                        " (brak ktorejs czesci?)");
}

Parametry parametry(const Wartosci& wartosci) {
  Parametry p;
  for (std::size_t j = 0; j < wartosci.size(); ++j)
    ustawienia()[j].ustaw(p, wartosci[j]);
  return p;
}

}  // namespace

Wyniki polaczWiersze(const std::vector<WierszCsv>& wiersze) {
  if (wiersze.empty()) throw BladWejscia("pliki nie maja zadnego przebiegu");
  std::vector<Punkt> punkty = grupuj(wiersze);
  Wyniki w;
  w.przeglad = znajdzPrzeglad(punkty);
  w.numery = numeryPunktu(punkty[0]);
  sprawdzCiaglosc(w.numery);
  for (Punkt& p : punkty) {
    if (numeryPunktu(p) != w.numery)
      throw BladWejscia("punkty maja rozne przebiegi (brak czesci pliku?)");
    w.punkty.push_back(parametry(p.ustawienia));
    for (const WierszCsv* r : p.wiersze)
      w.dane.insert(w.dane.end(), r->miary.begin(), r->miary.end());
  }
  return w;
}
