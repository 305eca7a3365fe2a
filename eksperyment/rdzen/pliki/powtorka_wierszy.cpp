/*
 * Picks up to three row numbers from a file's digest, and checks a row by making its run again and
 * comparing the figures, throwing at the first mismatch.
 */
#include "pliki/powtorka_wierszy.h"

#include <lotnisko/przebieg.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "miary/miary.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

constexpr std::size_t CYFR_NA_WYBOR = 16;

// Figures as the file holds them: the text of each read back.
std::vector<double> miaryPrzebiegu(const WierszCsv& w) {
  Parametry p = parametryWiersza(w);
  std::vector<double> m(miary().size());
  zapiszWiersz(przebiegNumer(p, w.numer), m);
  // Fresh figures take the same trip through text as the file's, or rounding in printing would
  // count as a difference; NaN stands for an empty cell.
  for (double& x : m)
    if (!std::isnan(x)) x = *czytajRzeczywista(tekstLiczby(x));
  return m;
}

bool takaSama(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

std::string tekst(double x) {
  return std::isnan(x) ? std::string(tr("an empty cell")) : tekstLiczby(x);
}

}  // namespace

PowtorkaWierszy::PowtorkaWierszy(const OdciskPliku& odcisk) {
  std::uint64_t wierszy = odcisk.linii > 0 ? odcisk.linii - 1 : 0;
  // With no rows or too short a digest ile stays 0: nothing is picked, and the modulo below never
  // divides by zero.
  if (wierszy == 0 || odcisk.skrot.size() < WYBRANYCH * CYFR_NA_WYBOR) return;
  for (; ile < WYBRANYCH; ++ile) {
    const char* od = odcisk.skrot.data() + ile * CYFR_NA_WYBOR;
    std::uint64_t x = 0;
    std::from_chars(od, od + CYFR_NA_WYBOR, x, 16);
    // Sixteen hex digits just fit 64 bits; the value 31 in a file of 10 rows picks row 1, and
    // picks may coincide.
    wybrane[ile] = x % wierszy;
  }
}

bool PowtorkaWierszy::wybrany(std::uint64_t ktory) const {
  // Slots from ile on still hold 0 and would falsely match row 0.
  auto koniec = wybrane.begin() + static_cast<std::ptrdiff_t>(ile);
  return std::find(wybrane.begin(), koniec, ktory) != koniec;
}

void powtorzWiersz(const WierszCsv& w, const std::string& gdzie) {
  std::vector<double> m = miaryPrzebiegu(w);
  for (std::size_t i = 0; i < m.size(); ++i)
    if (!takaSama(m[i], w.miary[i]))
      throw BladWejscia(wypelnij(
          tr("{0}: not a row of run {1} of these settings: {2} is {3}, and "
             "this run, made again, gives {4} (a row changed, swapped with "
             "another or from another experiment)"),
          {gdzie, std::to_string(w.numer), miary()[i].klucz, tekst(w.miary[i]),
           tekst(m[i])}));
}

}  // namespace lotnisko
