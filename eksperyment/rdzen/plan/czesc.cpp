/*
 * Parses a slice given as "I/N" and turns it into a half-open range of run indices. Parsing
 * ensures 1 <= I <= N, which the range needs: N divides and I - 1 must not wrap.
 */
#include "plan/czesc.h"

#include <cstdint>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

std::size_t dodatnia(std::string_view tekst) {
  auto x = czytajCalkowita(tekst);
  if (!x || *x < 1)
    throw BladWejscia(tr("a slice has the form I/N with whole numbers from 1"));
  return static_cast<std::size_t>(*x);
}

}  // namespace

Czesc czytajCzesc(std::string_view tekst) {
  std::size_t kreska = tekst.find('/');
  if (kreska == std::string_view::npos)
    throw BladWejscia(tr("a slice has the form I/N, e.g. 2/3"));
  Czesc c{dodatnia(tekst.substr(0, kreska)),
          dodatnia(tekst.substr(kreska + 1))};
  if (c.numer > c.z)
    throw BladWejscia(tr("the slice's number is larger than N"));
  return c;
}

Zakres zakresCzesci(const Czesc& czesc, std::size_t przebiegi) {
  // Runs and slices both fit 32 bits, so the product fits 64.
  auto granica = [&](std::size_t i) {
    // Multiplying before dividing spreads the remainder: 10 runs in 3 slices cut at 0, 3, 6, 10.
    // With more slices than runs some are empty.
    return static_cast<std::size_t>(std::uint64_t{przebiegi} * i / czesc.z);
  };
  return {granica(czesc.numer - 1), granica(czesc.numer)};
}

}  // namespace lotnisko
