#include "wspolne/liczby.h"

#include <charconv>
#include <cmath>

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

template <class T>
std::string tekst(T x) {
  char bufor[64];
  auto wynik = std::to_chars(bufor, bufor + sizeof bufor, x);
  return std::string(bufor, wynik.ptr);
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

double dziesietnie(float x) { return *czytaj<double>(tekst(x)); }

}  // namespace lotnisko
