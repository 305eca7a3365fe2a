#include "plan/przeglad.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

double liczba(std::string_view tekst) {
  auto x = czytajRzeczywista(tekst);
  if (!x) throw BladWejscia("'" + std::string(tekst) + "' nie jest liczba");
  return *x;
}

std::vector<double> lista(std::string_view tekst) {
  std::vector<double> wartosci;
  for (std::size_t poczatek = 0;;) {
    std::size_t przecinek = tekst.find(',', poczatek);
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
  std::size_t a = tekst.find(':'), b = tekst.find(':', a + 1);
  if (b == std::string_view::npos || tekst.find(':', b + 1) != tekst.npos)
    throw BladWejscia("zakres ma postac OD:DO:KROK");
  double od = liczba(tekst.substr(0, a));
  double po = liczba(tekst.substr(a + 1, b - a - 1));
  double krok = liczba(tekst.substr(b + 1));
  if (krok <= 0.0) throw BladWejscia("krok zakresu musi byc dodatni");
  if (po < od) throw BladWejscia("koniec zakresu jest mniejszy niz poczatek");
  double n = std::floor((po - od) / krok * (1 + 1e-12)) + 1;
  if (n > static_cast<double>(NAJWIECEJ_PUNKTOW))
    throw BladWejscia("za duzo punktow (najwiecej 10000)");
  std::vector<double> wartosci;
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
    throw BladWejscia("przeglad potrzebuje co najmniej dwoch wartosci");
  std::vector<double> posortowane = p.wartosci;
  std::sort(posortowane.begin(), posortowane.end());
  if (std::adjacent_find(posortowane.begin(), posortowane.end()) !=
      posortowane.end())
    throw BladWejscia("wartosci przegladu powtarzaja sie");
}

// "pasy, bramy, ..., skala-przylotow".
std::string nazwyCzynnikow() {
  std::string nazwy;
  for (const Ustawienie& u : ustawieniaCzynnikow())
    nazwy += (nazwy.empty() ? "" : ", ") + opcjaUstawienia(u).substr(2);
  return nazwy;
}

}  // namespace

Przeglad czytajPrzeglad(std::string_view tekst) {
  std::size_t rowna = tekst.find('=');
  if (rowna == std::string_view::npos)
    throw BladWejscia("przeglad ma postac NAZWA=OD:DO:KROK lub NAZWA=A,B,C");
  Przeglad p;
  p.ustawienie = znajdzCzynnik(tekst.substr(0, rowna));
  if (p.ustawienie == nullptr)
    throw BladWejscia("nieznane ustawienie '" +
                      std::string(tekst.substr(0, rowna)) +
                      "' (sa: " + nazwyCzynnikow() + ")");
  std::string_view wartosci = tekst.substr(rowna + 1);
  p.wartosci =
      wartosci.find(':') != wartosci.npos ? zakres(wartosci) : lista(wartosci);
  ustalWartosci(p);
  return p;
}

std::string nazwaPrzegladu(const Przeglad& przeglad) {
  return opcjaUstawienia(*przeglad.ustawienie).substr(2);
}

double jakUstawienie(const Ustawienie& u, double x) {
  Parametry p;
  u.ustaw(p, x);
  return u.odczytaj(p);
}

}  // namespace lotnisko
