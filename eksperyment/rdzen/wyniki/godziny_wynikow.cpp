#include "wyniki/godziny_wynikow.h"

namespace lotnisko {

const std::array<const char*, FIGUR_OKRESU> NAZWY_FIGUR_OKRESU = {
    "przyloty",
    "ladowania",
    "pilne",
    "starty",
    "katastrofy",
    "czekanie",
    "maks_oczekujacych",
    "pasy_w_uzyciu",
    "bramy_w_uzyciu"};

std::array<double, FIGUR_OKRESU> wartosciOkresu(const FiguryOkresu& f) {
  return {static_cast<double>(f.przyloty),
          static_cast<double>(f.ladowania),
          static_cast<double>(f.pilne),
          static_cast<double>(f.starty),
          static_cast<double>(f.katastrofy),
          static_cast<double>(f.czekanie),
          static_cast<double>(f.maksOczekujacych),
          f.pasyWUzyciu(),
          f.bramyWUzyciu()};
}

namespace {

// Arrivals an hour from minute `t` on, until the next period of the day.
double naGodzine(const Parametry& p, double t) {
  double r = p.samolotowNaGodzine;
  for (const OkresPrzylotow& o : p.przyloty)
    if (o.od <= t) r = o.naGodzine;
  return r * p.skalaPrzylotow;
}

}  // namespace

// The rate is constant between the starts of periods: summed over the
// pieces the period holds.
double oczekiwanePrzyloty(const Parametry& p, int okres, std::size_t k) {
  double od = static_cast<double>(okres) * static_cast<double>(k);
  double koniec = od + okres;
  double suma = 0.0;
  while (od < koniec) {
    double dalej = koniec;
    for (const OkresPrzylotow& o : p.przyloty)
      if (o.od > od && o.od < dalej) dalej = o.od;
    suma += naGodzine(p, od) * (dalej - od) / 60.0;
    od = dalej;
  }
  return suma;
}

}  // namespace lotnisko
