/*
 * Formats numbers and texts for a page: the decimals of a number follow from its order of
 * magnitude, and the texts are escaped or lose their mark.
 */
#include "wyniki/do_czytania.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lotnisko {

namespace {

constexpr int CYFRY = 3;

// Drops the zeros after the point that rounding left: "2.50" gives "2.5".
std::string bezZer(std::string s) {
  // Without a point the zeros at the end belong to the number: "100" must stay.
  if (s.find('.') == std::string::npos) return s;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string doCzytania(double x) {
  if (std::isnan(x)) return "-";
  // Zero is below 1e-3 too, so it has to leave before the exponent branch.
  if (x == 0.0) return "0";
  char bufor[48];
  double a = std::fabs(x);
  if (a < 1e-3 || a >= 1e6) {
    std::snprintf(bufor, sizeof bufor, "%.*e", CYFRY - 1, x);
    return bufor;
  }
  int rzad = static_cast<int>(std::floor(std::log10(a)));
  // 0.012345 has rzad -2 and gets 4 decimals; 12345.6 has rzad 4, and max() turns -2 into none.
  int miejsca = std::max(0, CYFRY - 1 - rzad);
  std::snprintf(bufor, sizeof bufor, "%.*f", miejsca, x);
  return bezZer(bufor);
}

std::string html(std::string_view tekst) {
  std::string s;
  s.reserve(tekst.size());
  for (char c : tekst) {
    switch (c) {
      case '&':
        s += "&amp;";
        break;
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '"':
        s += "&quot;";
        break;
      case '\'':
        s += "&#39;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

std::string bezKontekstu(std::string_view przetlumaczony) {
  std::size_t kreska = przetlumaczony.find('|');
  // No bar means there is no mark to cut.
  if (kreska == std::string_view::npos) return std::string(przetlumaczony);
  return std::string(przetlumaczony.substr(kreska + 1));
}

}  // namespace lotnisko
