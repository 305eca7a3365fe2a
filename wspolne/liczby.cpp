#include "wspolne/liczby.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lotnisko {

namespace {

template <class T>
std::optional<T> czytaj(std::string_view tekst) {
  T x{};
  const char* koniec = tekst.data() + tekst.size();
  auto [gdzie, blad] = std::from_chars(tekst.data(), koniec, x);
  if (blad != std::errc{} || gdzie != koniec || tekst.empty()) return {};
  return x;
}

// A whole number a 64-bit integer holds is written in digits alone (1000000,
// never 1e+06), so that a reader typing the column as integers can read it;
// any other value in the shortest text that reads back to it. 400 bytes
// hold any value, fixed or not.
template <class T>
char* zapisz(char (&bufor)[400], T x) {
  constexpr T GRANICA = 9.2233720368547758e18;  // 2^63
  bool calkowita =
      std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < GRANICA;
  auto wynik = calkowita ? std::to_chars(bufor, bufor + sizeof bufor, x,
                                         std::chars_format::fixed)
                         : std::to_chars(bufor, bufor + sizeof bufor, x);
  return wynik.ptr;
}

template <class T>
std::string tekst(T x) {
  char bufor[400];
  return std::string(bufor, zapisz(bufor, x));
}

// The significant digits and the power of ten of the first one, from the
// shortest text that reads back to x: 0.0725 gives "725" and -2.
std::string cyfry(double x, int& wykladnik) {
  char bufor[64];
  auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x,
                             std::chars_format::scientific);
  std::string_view t(bufor, static_cast<std::size_t>(wynik.ptr - bufor));
  std::size_t e = t.find('e');
  std::from_chars(t.data() + e + (t[e + 1] == '+' ? 2 : 1), t.data() + t.size(),
                  wykladnik);
  std::string c;
  for (char z : t.substr(0, e))
    if (z != '.') c += z;
  return c;
}

// The digits with the point after the first `przed` of them.
std::string zKropka(const std::string& c, int przed) {
  if (przed <= 0)
    return "0." + std::string(static_cast<std::size_t>(-przed), '0') + c;
  auto n = static_cast<std::size_t>(przed);
  if (n >= c.size()) return c + std::string(n - c.size(), '0');
  return c.substr(0, n) + "." + c.substr(n);
}

}  // namespace

std::optional<long long> czytajCalkowita(std::string_view tekst) {
  return czytaj<long long>(tekst);
}

std::optional<double> czytajRzeczywista(std::string_view tekst) {
  auto x = czytaj<double>(tekst);
  if (!x || !std::isfinite(*x)) return {};
  return x;
}

std::string tekstLiczby(double x) { return tekst(x); }
std::string tekstLiczby(float x) { return tekst(x); }

void dopiszLiczbe(std::string& tekst, double x) {
  char bufor[400];
  tekst.append(bufor, zapisz(bufor, x));
}

void dopiszLiczbe(std::string& tekst, float x) {
  char bufor[400];
  tekst.append(bufor, zapisz(bufor, x));
}

std::string tekstProcentu(double udzial) {
  if (udzial == 0.0 || !std::isfinite(udzial)) return tekstLiczby(udzial);
  int wykladnik = 0;
  std::string c = cyfry(std::fabs(udzial), wykladnik);
  return (udzial < 0 ? "-" : "") + zKropka(c, wykladnik + 3);
}

std::size_t miejscPoKropce(std::string_view tekst) {
  std::size_t kropka = tekst.find('.');
  return kropka == std::string_view::npos ? 0 : tekst.size() - kropka - 1;
}

// The shortest text of a float, read as a double, is one more rounding away
// from the float: for the largest float it is above the largest float
// (3.4028235e+38), and for a few it lies exactly between two floats and
// rounds to the other one (7.038531e-26). Those are given as the float's
// own value, which any double holds exactly and reads back to itself.
double dziesietnie(float x) {
  double d = *czytaj<double>(tekst(x));
  constexpr auto NAJWIEKSZY =
      static_cast<double>(std::numeric_limits<float>::max());
  bool wraca = std::fabs(d) <= NAJWIEKSZY && static_cast<float>(d) == x;
  return wraca ? d : static_cast<double>(x);
}

}  // namespace lotnisko
