/*
 * Reads a sweep from text into a set-up value and the list of numbers it takes. czytajPrzeglad
 * finds the value by name, lets zakres or lista produce the numbers, and passes them to
 * ustalWartosci, which checks them and stores them as the set-up would hold them. Later exact
 * comparisons with these numbers rely on that last step.
 */
#include "plan/przeglad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

double liczba(std::string_view tekst) {
  auto x = czytajRzeczywista(tekst);
  if (!x)
    throw BladWejscia(
        wypelnij(tr("'{0}' is not a number"), {std::string(tekst)}));
  return *x;
}

std::vector<double> lista(std::string_view tekst) {
  std::vector<double> wartosci;
  for (std::size_t poczatek = 0;;) {
    std::size_t przecinek = tekst.find(',', poczatek);
    // At the last item przecinek is npos, and substr cuts the huge length down to the end of the
    // text.
    wartosci.push_back(liczba(tekst.substr(poczatek, przecinek - poczatek)));
    if (przecinek == std::string_view::npos) return wartosci;
    poczatek = przecinek + 1;
  }
}

// OD + i*KROK drifts in binary (0.1 + 2*0.1 is 0.30000000000000004): keep
// the twelve significant digits a person means.
double zaokraglij(double x) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.12g", x);
  return *czytajRzeczywista(bufor);
}

std::vector<double> zakres(std::string_view tekst) {
  // Without any colon a + 1 wraps round to 0, so the second search finds nothing either and the
  // text is refused below.
  std::size_t a = tekst.find(':'), b = tekst.find(':', a + 1);
  if (b == std::string_view::npos || tekst.find(':', b + 1) != tekst.npos)
    throw BladWejscia(tr("a range has the form FROM:TO:STEP"));
  double od = liczba(tekst.substr(0, a));
  double po = liczba(tekst.substr(a + 1, b - a - 1));
  double krok = liczba(tekst.substr(b + 1));
  if (krok <= 0.0) throw BladWejscia(tr("the range's step must be positive"));
  if (po < od)
    throw BladWejscia(tr("the range's end is smaller than its start"));
  // The factor just above 1 keeps DO included when the division falls short: for 0:0.3:0.1 the
  // quotient is 2.9999999999999996, which floor alone would make 2; here it gives 3, so four
  // values.
  double n = std::floor((po - od) / krok * (1 + 1e-12)) + 1;
  // Compared as a double, before the cast to int, which could not hold a huge count.
  if (n > static_cast<double>(NAJWIECEJ_PUNKTOW))
    throw BladWejscia(tr("too many points (at most 10000)"));
  std::vector<double> wartosci;
  // Each value is computed from `od`, not from the one before, so rounding errors do not add up.
  for (int i = 0; i < static_cast<int>(n); ++i)
    wartosci.push_back(zaokraglij(od + i * krok));
  return wartosci;
}

// Each value as the set-up holds it (a rate is a float), so that values
// the set-up cannot tell apart count as repeated.
void ustalWartosci(Przeglad& p) {
  for (double& x : p.wartosci) {
    std::string blad = bladUstawienia(*p.ustawienie, x);
    if (!blad.empty()) throw BladWejscia(blad);
    x = jakUstawienie(*p.ustawienie, x);
  }
  if (p.wartosci.size() < 2)
    throw BladWejscia(tr("a sweep needs at least two values"));
  // Sorts a copy, because the order given is the order of the design's points. Comparing after the
  // conversion above catches numbers that differ as typed but not as held.
  std::vector<double> posortowane = p.wartosci;
  std::sort(posortowane.begin(), posortowane.end());
  if (std::adjacent_find(posortowane.begin(), posortowane.end()) !=
      posortowane.end())
    throw BladWejscia(tr("the sweep's values repeat"));
}

// "pasy, bramy, ..., skala-przylotow".
std::string nazwyCzynnikow() {
  std::string nazwy;
  for (const Ustawienie& u : ustawieniaCzynnikow())
    nazwy += (nazwy.empty() ? "" : ", ") + opcjaWJezyku(u).substr(2);
  return nazwy;
}

}  // namespace

Przeglad czytajPrzeglad(std::string_view tekst) {
  std::size_t rowna = tekst.find('=');
  if (rowna == std::string_view::npos)
    throw BladWejscia(
        tr("a sweep has the form NAME=FROM:TO:STEP or NAME=A,B,C"));
  Przeglad p;
  p.ustawienie = znajdzCzynnik(tekst.substr(0, rowna));
  if (p.ustawienie == nullptr)
    throw BladWejscia(
        wypelnij(tr("unknown set-up value '{0}' (there are: {1})"),
                 {std::string(tekst.substr(0, rowna)), nazwyCzynnikow()}));
  std::string_view wartosci = tekst.substr(rowna + 1);
  // A single colon anywhere makes it a range, so "1:5" is refused as a bad range, not as a bad
  // number.
  p.wartosci =
      wartosci.find(':') != wartosci.npos ? zakres(wartosci) : lista(wartosci);
  ustalWartosci(p);
  return p;
}

std::string nazwaPrzegladu(const Przeglad& przeglad) {
  return opcjaUstawienia(*przeglad.ustawienie).substr(2);
}

double jakUstawienie(const Ustawienie& u, double x) {
  // Writes x into a scratch set-up and reads it back, so the result has whatever precision the
  // field has.
  Parametry p;
  u.ustaw(p, x);
  return u.odczytaj(p);
}

}  // namespace lotnisko
