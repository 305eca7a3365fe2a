#include <lotnisko/parametry.h>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace lotnisko {

namespace {

// The clock is a float minute counter: past 2^24 a tick of one minute
// would no longer move it.
constexpr double NAJWIEKSZY_LIMIT_CZASU = 16'000'000.0;

using P = PowodOdmowy;

Odmowa odmowa(P powod, std::string a = {}, std::string b = {}) {
  return {powod, {std::move(a), std::move(b)}};
}

Odmowa odmowaLiczby(P powod, long long wartosc) {
  if (wartosc >= 1) return {};
  return odmowa(powod, std::to_string(wartosc));
}

// The refused value as it was given: 1000001 in digits, not "1e+06", and
// a fraction in the shortest text that reads back to it.
std::string tekst(double x) {
  char bufor[400];
  bool calkowita =
      std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e18;
  auto wynik = calkowita ? std::to_chars(bufor, bufor + sizeof bufor, x,
                                         std::chars_format::fixed)
                         : std::to_chars(bufor, bufor + sizeof bufor, x);
  return std::string(bufor, wynik.ptr);
}

// Minutes beyond a million are a typo, not an airport; the bound also keeps
// every drawn duration well inside an int.
constexpr double NAJWIECEJ_MINUT = 1'000'000.0;

Odmowa odmowaMinut(P powod, double x, double od) {
  if (std::isfinite(x) && x >= od && x <= NAJWIECEJ_MINUT) return {};
  return odmowa(powod, tekst(x));
}

Odmowa odmowaRegul(const Parametry& p) {
  for (auto o : {odmowaMinut(P::PALIWO_OD, p.paliwoOd, 0.0),
                 odmowaMinut(P::PALIWO_DO, p.paliwoDo, 0.0),
                 odmowaMinut(P::PROG_PILNY, p.progPilny, 0.0),
                 odmowaMinut(P::ROZBIEG_SREDNIA, p.rozbiegSrednia, 0.0),
                 odmowaMinut(P::ROZBIEG_ODCHYLENIE, p.rozbiegOdchylenie, 0.0),
                 odmowaMinut(P::ROZBIEG_MIN, p.rozbiegMin, 1.0),
                 odmowaMinut(P::OBSLUGA_SREDNIA, p.obslugaSrednia, 0.0),
                 odmowaMinut(P::OBSLUGA_ODCHYLENIE, p.obslugaOdchylenie, 0.0),
                 odmowaMinut(P::OBSLUGA_MIN, p.obslugaMin, 1.0),
                 odmowaMinut(P::OBSLUGA_STALA, p.obslugaStala, 0.0),
                 odmowaMinut(P::KOLOWANIE, p.kolowanie, 1.0)})
    if (o) return o;
  return {};
}

// A rate above this many an hour is a typo: the stands and runways of any
// airport would be full in a minute.
constexpr double NAJWIECEJ_NA_GODZINE = 1'000'000.0;
constexpr int MINUT_DOBY = 24 * 60;

Odmowa odmowaOkresu(const OkresPrzylotow& o, int poprzedni) {
  std::string od = std::to_string(o.od);
  if (o.od < 0) return odmowa(P::OKRES_MINUTA, od);
  if (o.od <= poprzedni) return odmowa(P::OKRES_KOLEJNOSC, od);
  if (!(o.naGodzine >= 0.0 && o.naGodzine <= NAJWIECEJ_NA_GODZINE))
    return odmowa(P::OKRES_NA_GODZINE, od, tekst(o.naGodzine));
  return {};
}

Odmowa odmowaZamkniecia(const Zamkniecie& z) {
  std::string od = std::to_string(z.od);
  if (z.od < 0 || z.koniec <= z.od || z.koniec > NAJWIEKSZY_LIMIT_CZASU)
    return odmowa(P::ZAMKNIECIE_CZAS, od);
  if (z.pasy < 0 || z.pasy > 1'000'000 || z.bramy < 0 || z.bramy > 1'000'000)
    return odmowa(P::ZAMKNIECIE_ZAKRES, od);
  if (z.pasy == 0 && z.bramy == 0) return odmowa(P::ZAMKNIECIE_PUSTE, od);
  return {};
}

// A flight's time and fuel in the bounds of any other minutes; a delay
// that takes it beyond the clock's reach is a typo too.
Odmowa odmowaRozkladu(const Parametry& p) {
  if (!(std::fabs(p.opoznienieSrednia) <= NAJWIECEJ_MINUT))
    return odmowa(P::OPOZNIENIE_SREDNIA, tekst(p.opoznienieSrednia));
  if (Odmowa o =
          odmowaMinut(P::OPOZNIENIE_ODCHYLENIE, p.opoznienieOdchylenie, 0.0))
    return o;
  for (const Lot& l : p.rozklad) {
    std::string czas = std::to_string(l.czas);
    if (l.czas < 0 || l.czas > NAJWIEKSZY_LIMIT_CZASU)
      return odmowa(P::LOT_CZAS, czas);
    if (l.paliwo < -1 || l.paliwo > NAJWIECEJ_MINUT)
      return odmowa(P::LOT_PALIWO, czas);
  }
  return {};
}

Odmowa odmowaDnia(const Parametry& p) {
  double s = p.skalaPrzylotow;
  if (!(s > 0.0 && s <= NAJWIECEJ_NA_GODZINE))
    return odmowa(P::SKALA_PRZYLOTOW, tekst(s));
  if (p.poczatekDnia < 0 || p.poczatekDnia >= MINUT_DOBY)
    return odmowa(P::POCZATEK_DNIA, std::to_string(p.poczatekDnia));
  if (p.koniecDnia < 0 || p.koniecDnia > NAJWIEKSZY_LIMIT_CZASU)
    return odmowa(P::KONIEC_DNIA, std::to_string(p.koniecDnia));
  int poprzedni = -1;
  for (const OkresPrzylotow& o : p.przyloty) {
    if (Odmowa r = odmowaOkresu(o, poprzedni)) return r;
    poprzedni = o.od;
  }
  for (const Zamkniecie& z : p.zamkniecia)
    if (Odmowa o = odmowaZamkniecia(z)) return o;
  return odmowaRozkladu(p);
}

}  // namespace

Odmowa odmowaWartosci(const Parametry& p) {
  for (auto o : {odmowaLiczby(P::LICZBA_PASOW, p.liczbaPasow),
                 odmowaLiczby(P::LICZBA_BRAM, p.liczbaBram),
                 odmowaLiczby(P::LICZBA_MIEJSC, p.liczbaMiejsc),
                 odmowaLiczby(P::LICZBA_STARTOW, p.startowDoKonca)})
    if (o) return o;
  float r = p.samolotowNaGodzine;
  if (!std::isfinite(r) || r <= 0.0f || !std::isnormal(r))
    return odmowa(P::NA_GODZINE, tekst(r));
  double t = p.limitCzasu;
  if (!std::isfinite(t) || t <= 0.0 || t > NAJWIEKSZY_LIMIT_CZASU)
    return odmowa(P::LIMIT_CZASU, tekst(t));
  Odmowa o = odmowaDnia(p);
  return o ? o : odmowaRegul(p);
}

Odmowa odmowaParametrow(const Parametry& p) {
  Odmowa o = odmowaWartosci(p);
  if (o || p.paliwoOd < p.paliwoDo) return o;
  return odmowa(P::ZAKRES_PALIWA, std::to_string(p.paliwoOd),
                std::to_string(p.paliwoDo));
}

std::string bladWartosci(const Parametry& p) {
  return tekstOdmowy(odmowaWartosci(p));
}

std::string bladParametrow(const Parametry& p) {
  return tekstOdmowy(odmowaParametrow(p));
}

}  // namespace lotnisko
