#include "polaczenie.h"

#include <algorithm>
#include <map>
#include <string>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

using Wartosci = std::vector<double>;

// The rows of one point of the design, and the first row read of it.
struct Punkt {
  const WierszCsv* pierwszy = nullptr;
  std::vector<const WierszCsv*> wiersze;
};

constexpr std::size_t NAZWANYCH_PLIKOW = 3;

// "a.csv, b.csv, c.csv i 5 innych".
std::string nazwyPlikow(const WczytaneCsv& c) {
  std::string tekst;
  std::size_t n = std::min(c.pliki.size(), NAZWANYCH_PLIKOW);
  for (std::size_t i = 0; i < n; ++i) tekst += (i ? ", " : "") + c.pliki[i];
  if (c.pliki.size() > n)
    tekst += " i " + std::to_string(c.pliki.size() - n) + " innych";
  return tekst;
}

std::string opisEksperymentu(const WczytaneCsv& c, const WierszCsv& w) {
  return c.gdzie(w) + " (przebiegi " + std::to_string(w.baza) + ".." +
         std::to_string(std::uint64_t{w.baza} + w.przebiegi - 1) + ", punkty " +
         std::to_string(w.punkty) + ")";
}

// Slices of one experiment share its base, number of runs and number of
// points: a slice made with another -n, --baza or sweep is another one.
void sprawdzEksperyment(const WczytaneCsv& c) {
  const WierszCsv& a = c.wiersze.front();
  for (const WierszCsv& w : c.wiersze)
    if (w.baza != a.baza || w.przebiegi != a.przebiegi || w.punkty != a.punkty)
      throw BladWejscia(
          "pliki z roznych eksperymentow: " + opisEksperymentu(c, a) + " i " +
          opisEksperymentu(c, w));
}

// Rows of one point carry the same set-up: else two designs are mixed.
std::map<std::uint32_t, Punkt> grupuj(const WczytaneCsv& c) {
  std::map<std::uint32_t, Punkt> punkty;
  for (const WierszCsv& w : c.wiersze) {
    Punkt& p = punkty[w.punkt];
    if (p.pierwszy == nullptr) p.pierwszy = &w;
    if (w.ustawienia != p.pierwszy->ustawienia)
      throw BladWejscia("pliki z roznych eksperymentow: punkt " +
                        std::to_string(w.punkt) + " ma inne ustawienia w " +
                        c.gdzie(*p.pierwszy) + " i w " + c.gdzie(w));
    p.wiersze.push_back(&w);
  }
  return punkty;
}

// Every point of the design, each with a set-up of its own.
void sprawdzPunkty(const WczytaneCsv& c,
                   const std::map<std::uint32_t, Punkt>& punkty) {
  std::uint32_t oczekiwany = 1;
  for (const auto& [numer, p] : punkty) {
    if (numer != oczekiwany) break;
    ++oczekiwany;
  }
  std::uint32_t wszystkie = c.wiersze.front().punkty;
  if (oczekiwany <= wszystkie)
    throw BladWejscia("brakuje punktu " + std::to_string(oczekiwany) + " z " +
                      std::to_string(wszystkie) + " w plikach " +
                      nazwyPlikow(c) + " (plik uciety?)");
  std::map<Wartosci, const WierszCsv*> ustawienia;
  for (const auto& [numer, p] : punkty) {
    auto [it, nowy] =
        ustawienia.try_emplace(p.pierwszy->ustawienia, p.pierwszy);
    if (!nowy)
      throw BladWejscia("punkty " + std::to_string(it->second->punkt) + " i " +
                        std::to_string(numer) + " maja te same ustawienia: " +
                        c.gdzie(*it->second) + " i " + c.gdzie(*p.pierwszy));
  }
}

const Ustawienie* znajdzPrzeglad(const WczytaneCsv& c,
                                 const std::map<std::uint32_t, Punkt>& punkty) {
  const Ustawienie* przeglad = nullptr;
  const WierszCsv& a = *punkty.begin()->second.pierwszy;
  for (std::size_t j = 0; j < ustawienia().size(); ++j) {
    auto rozny = std::find_if(punkty.begin(), punkty.end(), [&](const auto& p) {
      return p.second.pierwszy->ustawienia[j] != a.ustawienia[j];
    });
    if (rozny == punkty.end()) continue;
    if (przeglad != nullptr)
      throw BladWejscia("pliki roznia sie w dwoch ustawieniach: " +
                        std::string(przeglad->klucz) + " i " +
                        ustawienia()[j].klucz + " (" + c.gdzie(a) + " i " +
                        c.gdzie(*rozny->second.pierwszy) + ")");
    przeglad = &ustawienia()[j];
  }
  return przeglad;
}

void sortujPrzebiegi(const WczytaneCsv& c, Punkt& p) {
  std::sort(p.wiersze.begin(), p.wiersze.end(),
            [](const WierszCsv* a, const WierszCsv* b) {
              return a->numer < b->numer;
            });
  auto powtorzony =
      std::adjacent_find(p.wiersze.begin(), p.wiersze.end(),
                         [](const WierszCsv* a, const WierszCsv* b) {
                           return a->numer == b->numer;
                         });
  if (powtorzony != p.wiersze.end())
    throw BladWejscia("przebieg " + std::to_string((*powtorzony)->numer) +
                      " punktu " + std::to_string((*powtorzony)->punkt) +
                      " wystepuje dwa razy: " + c.gdzie(**powtorzony) + " i " +
                      c.gdzie(*powtorzony[1]) +
                      " (ten sam plik podany dwa razy?)");
}

// Runs od .. po - 1 of a point are in no file; the rows around the gap say
// where it is.
[[noreturn]] void brak(const WczytaneCsv& c, std::uint64_t od, std::uint64_t po,
                       const WierszCsv* przed, const WierszCsv* za) {
  std::string ktore = od + 1 == po ? "przebiegu " + std::to_string(od)
                                   : "przebiegow " + std::to_string(od) + ".." +
                                         std::to_string(po - 1);
  const WierszCsv* jakis = przed != nullptr ? przed : za;
  std::string gdzie = przed == nullptr ? "przed " + c.gdzie(*za)
                      : za == nullptr
                          ? "po " + c.gdzie(*przed)
                          : "miedzy " + c.gdzie(*przed) + " a " + c.gdzie(*za);
  throw BladWejscia("brakuje " + ktore + " punktu " +
                    std::to_string(jakis->punkt) + ", " + gdzie +
                    " (brak ktorejs czesci?)");
}

// Every run of the experiment, each once: a gap is a slice left out.
void sprawdzKomplet(const WczytaneCsv& c, const Punkt& p) {
  const WierszCsv& e = *p.pierwszy;
  std::uint64_t nastepny = e.baza;
  const WierszCsv* poprzedni = nullptr;
  for (const WierszCsv* w : p.wiersze) {
    if (w->numer > nastepny) brak(c, nastepny, w->numer, poprzedni, w);
    nastepny = std::uint64_t{w->numer} + 1;
    poprzedni = w;
  }
  std::uint64_t koniec = std::uint64_t{e.baza} + e.przebiegi;
  if (nastepny < koniec) brak(c, nastepny, koniec, poprzedni, nullptr);
}

Parametry parametry(const Wartosci& wartosci) {
  Parametry p;
  for (std::size_t j = 0; j < wartosci.size(); ++j)
    ustawienia()[j].ustaw(p, wartosci[j]);
  return p;
}

}  // namespace

Wyniki polaczWiersze(const WczytaneCsv& c) {
  if (c.wiersze.empty())
    throw BladWejscia("pliki " + nazwyPlikow(c) +
                      " nie maja zadnego przebiegu");
  sprawdzEksperyment(c);
  std::map<std::uint32_t, Punkt> punkty = grupuj(c);
  sprawdzPunkty(c, punkty);
  Wyniki w;
  w.przeglad = znajdzPrzeglad(c, punkty);
  w.baza = c.wiersze.front().baza;
  w.wszystkie = c.wiersze.front().przebiegi;
  for (auto& [numer, p] : punkty) {
    sortujPrzebiegi(c, p);
    sprawdzKomplet(c, p);
    w.numery.clear();
    for (const WierszCsv* r : p.wiersze) w.numery.push_back(r->numer);
    w.punkty.push_back(parametry(p.pierwszy->ustawienia));
    for (const WierszCsv* r : p.wiersze)
      w.dane.insert(w.dane.end(), r->miary.begin(), r->miary.end());
  }
  return w;
}

}  // namespace lotnisko
