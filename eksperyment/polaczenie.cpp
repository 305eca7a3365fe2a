#include "polaczenie.h"

#include <algorithm>
#include <map>
#include <string>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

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

std::string zakres(const WierszCsv& w) {
  return std::to_string(w.baza) + ".." +
         std::to_string(std::uint64_t{w.baza} + w.przebiegi - 1);
}

// Slices of one experiment share its base and number of runs: a slice made
// with another -n or --baza numbers its runs differently.
void sprawdzEksperyment(const std::vector<WierszCsv>& wiersze) {
  for (const WierszCsv& w : wiersze)
    if (w.baza != wiersze[0].baza || w.przebiegi != wiersze[0].przebiegi)
      throw BladWejscia("pliki z roznych eksperymentow (przebiegi " +
                        zakres(wiersze[0]) + " i " + zakres(w) + ")");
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

// Runs od .. po - 1 are in no file.
[[noreturn]] void brak(std::uint64_t od, std::uint64_t po) {
  std::string ktore = od + 1 == po ? "przebiegu " + std::to_string(od)
                                   : "przebiegow " + std::to_string(od) + ".." +
                                         std::to_string(po - 1);
  throw BladWejscia("brakuje " + ktore + " (brak ktorejs czesci?)");
}

// Every run of the experiment, each once: a gap is a slice left out.
void sprawdzKomplet(const std::vector<std::uint32_t>& numery,
                    const WierszCsv& eksperyment) {
  std::uint64_t nastepny = eksperyment.baza;
  for (std::uint32_t n : numery) {
    if (n > nastepny) brak(nastepny, n);
    nastepny = std::uint64_t{n} + 1;
  }
  std::uint64_t koniec =
      std::uint64_t{eksperyment.baza} + eksperyment.przebiegi;
  if (nastepny < koniec) brak(nastepny, koniec);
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
  sprawdzEksperyment(wiersze);
  std::vector<Punkt> punkty = grupuj(wiersze);
  Wyniki w;
  w.przeglad = znajdzPrzeglad(punkty);
  w.baza = wiersze[0].baza;
  w.wszystkie = wiersze[0].przebiegi;
  for (Punkt& p : punkty) {
    w.numery = numeryPunktu(p);
    sprawdzKomplet(w.numery, wiersze[0]);
    w.punkty.push_back(parametry(p.ustawienia));
    for (const WierszCsv* r : p.wiersze)
      w.dane.insert(w.dane.end(), r->miary.begin(), r->miary.end());
  }
  return w;
}

}  // namespace lotnisko
