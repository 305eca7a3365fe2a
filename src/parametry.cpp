#include <lotnisko/parametry.h>

#include <charconv>
#include <cmath>
#include <string>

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

std::string bladMinut(const char* nazwa, double x, double od) {
  if (std::isfinite(x) && x >= od && x <= NAJWIECEJ_MINUT) return {};
  return std::string(nazwa) + " musi byc w [" + tekst(od) +
         ", 1000000] minut, jest " + tekst(x);
}

std::string bladRegul(const Parametry& p) {
  for (auto blad :
       {bladMinut("paliwo od", p.paliwoOd, 0.0),
        bladMinut("paliwo do", p.paliwoDo, 0.0),
        bladMinut("prog pilnego ladowania", p.progPilny, 0.0),
        bladMinut("srednia rozbiegu", p.rozbiegSrednia, 0.0),
        bladMinut("odchylenie rozbiegu", p.rozbiegOdchylenie, 0.0),
        bladMinut("minimalny rozbieg", p.rozbiegMin, 1.0),
        bladMinut("srednia porcji obslugi", p.obslugaSrednia, 0.0),
        bladMinut("odchylenie porcji obslugi", p.obslugaOdchylenie, 0.0),
        bladMinut("minimalna porcja obslugi", p.obslugaMin, 1.0),
        bladMinut("stala czesc obslugi", p.obslugaStala, 0.0),
        bladMinut("czas kolowania", p.kolowanie, 1.0)})
    if (!blad.empty()) return blad;
  return {};
}

// A rate above this many an hour is a typo: the stands and runways of any
// airport would be full in a minute.
constexpr double NAJWIECEJ_NA_GODZINE = 1'000'000.0;
constexpr int MINUT_DOBY = 24 * 60;

std::string bladOkresu(const OkresPrzylotow& o, int poprzedni) {
  std::string ktory = "okres przylotow od minuty " + std::to_string(o.od);
  if (o.od < 0) return ktory + ": minuta musi byc co najmniej 0";
  if (o.od <= poprzedni)
    return ktory + ": okresy musza isc po kolei, kazdy po poprzednim";
  if (!(o.naGodzine >= 0.0 && o.naGodzine <= NAJWIECEJ_NA_GODZINE))
    return ktory + ": przyloty na godzine musza byc w [0, 1000000], sa " +
           tekst(o.naGodzine);
  return {};
}

std::string bladZamkniecia(const Zamkniecie& z) {
  std::string ktore = "zamkniecie od minuty " + std::to_string(z.od);
  if (z.od < 0 || z.koniec <= z.od || z.koniec > NAJWIEKSZY_LIMIT_CZASU)
    return ktore + ": musi konczyc sie po poczatku, w [0, 16000000] minut";
  if (z.pasy < 0 || z.pasy > 1'000'000 || z.bramy < 0 || z.bramy > 1'000'000)
    return ktore + ": zamyka od 0 do 1000000 pasow i bram";
  if (z.pasy == 0 && z.bramy == 0)
    return ktore + ": zamyka co najmniej jeden pas albo brame";
  return {};
}

// A flight's time and fuel in the bounds of any other minutes; a delay
// that takes it beyond the clock's reach is a typo too.
std::string bladRozkladu(const Parametry& p) {
  if (!(std::fabs(p.opoznienieSrednia) <= NAJWIECEJ_MINUT))
    return "srednia opoznienia musi byc w [-1000000, 1000000] minut, jest " +
           tekst(p.opoznienieSrednia);
  if (std::string b =
          bladMinut("odchylenie opoznienia", p.opoznienieOdchylenie, 0.0);
      !b.empty())
    return b;
  for (const Lot& l : p.rozklad) {
    std::string ktory = "lot o minucie " + std::to_string(l.czas);
    if (l.czas < 0 || l.czas > NAJWIEKSZY_LIMIT_CZASU)
      return ktory + ": czas musi byc w [0, 16000000] minut";
    if (l.paliwo < -1 || l.paliwo > NAJWIECEJ_MINUT)
      return ktory + ": paliwo musi byc w [0, 1000000] minut";
  }
  return {};
}

std::string bladDnia(const Parametry& p) {
  double s = p.skalaPrzylotow;
  if (!(s > 0.0 && s <= NAJWIECEJ_NA_GODZINE))
    return "skala przylotow musi byc w (0, 1000000], jest " + tekst(s);
  if (p.poczatekDnia < 0 || p.poczatekDnia >= MINUT_DOBY)
    return "poczatek dnia musi byc w [00:00, 23:59], jest minuta " +
           std::to_string(p.poczatekDnia);
  if (p.koniecDnia < 0 || p.koniecDnia > NAJWIEKSZY_LIMIT_CZASU)
    return "koniec dnia musi byc w [0, 16000000] minut, jest " +
           std::to_string(p.koniecDnia);
  int poprzedni = -1;
  for (const OkresPrzylotow& o : p.przyloty) {
    std::string blad = bladOkresu(o, poprzedni);
    if (!blad.empty()) return blad;
    poprzedni = o.od;
  }
  for (const Zamkniecie& z : p.zamkniecia)
    if (std::string blad = bladZamkniecia(z); !blad.empty()) return blad;
  return bladRozkladu(p);
}

}  // namespace

std::string bladWartosci(const Parametry& p) {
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
  std::string blad = bladDnia(p);
  return blad.empty() ? bladRegul(p) : blad;
}

std::string bladParametrow(const Parametry& p) {
  std::string blad = bladWartosci(p);
  if (!blad.empty() || p.paliwoOd < p.paliwoDo) return blad;
  return "zakres paliwa jest pusty: paliwo od (" + std::to_string(p.paliwoOd) +
         ") musi byc mniejsze niz paliwo do (" + std::to_string(p.paliwoDo) +
         ")";
}

}  // namespace lotnisko
