#include <lotnisko/parametry.h>

#include <cmath>
#include <sstream>

namespace lotnisko {

namespace {

// The clock is a float minute counter: past 2^24 a tick of one minute
// would no longer move it.
constexpr double NAJWIEKSZY_LIMIT_CZASU = 16'000'000.0;

std::string bladLiczby(const char* nazwa, long long wartosc) {
  if (wartosc >= 1) return {};
  return std::string(nazwa) + " musi byc co najmniej 1, jest " +
         std::to_string(wartosc);
}

std::string tekst(double x) {
  std::ostringstream s;
  s << x;
  return s.str();
}

}  // namespace

std::string bladParametrow(const Parametry& p) {
  for (auto blad : {bladLiczby("liczba pasow", p.liczbaPasow),
                    bladLiczby("liczba bram", p.liczbaBram),
                    bladLiczby("liczba miejsc postojowych", p.liczbaMiejsc),
                    bladLiczby("liczba startow", p.startowDoKonca)})
    if (!blad.empty()) return blad;
  float r = p.samolotowNaGodzine;
  if (!std::isfinite(r) || r <= 0.0f || !std::isnormal(r))
    return "liczba samolotow na godzine musi byc dodatnia i skonczona, jest " +
           tekst(r);
  double t = p.limitCzasu;
  if (!std::isfinite(t) || t <= 0.0 || t > NAJWIEKSZY_LIMIT_CZASU)
    return "limit czasu musi byc w (0, 16000000] minut, jest " + tekst(t);
  return {};
}

}  // namespace lotnisko
