#include "wyjscie/godziny_csv.h"

#include "wspolne/liczby.h"
#include "wspolne/ustawienia/dzien.h"
#include "wspolne/ustawienia/ustawienia.h"
#include "wyniki/godziny_wynikow.h"

namespace lotnisko {

std::string godzinaOkresu(int poczatekDnia, int okres, std::size_t k) {
  return tekstZegara(poczatekDnia + okres * static_cast<int>(k));
}

std::string naglowekGodzin(const Wyniki& wyniki) {
  std::string n = "punkt";
  if (!wyniki.plan.nazwane.empty()) n += ",nazwa";
  for (const Przeglad& c : wyniki.plan.czynniki)
    n += std::string(",") + c.ustawienie->klucz;
  n += ",numer,godzina";
  for (const char* f : NAZWY_FIGUR_OKRESU) n += std::string(",") + f;
  return n + "\n";
}

std::string poczatekWierszaGodzin(const Wyniki& wyniki, std::size_t punkt,
                                  std::uint32_t numer) {
  std::string p = std::to_string(punkt + 1);
  if (!wyniki.plan.nazwane.empty()) p += "," + wyniki.plan.nazwaPunktu(punkt);
  for (double x : wyniki.plan.wartosci(punkt)) p += "," + tekstLiczby(x);
  return p + "," + std::to_string(numer) + ",";
}

namespace {

void dopiszOkres(std::string& t, const FiguryOkresu& f) {
  for (double x : wartosciOkresu(f)) {
    t += ",";
    dopiszLiczbe(t, x);
  }
  t += '\n';
}

}  // namespace

void dopiszGodzinyPrzebiegu(std::string& tekst, const Wyniki& wyniki,
                            std::size_t punkt, std::uint32_t numer,
                            const PoGodzinach& g) {
  std::string poczatek = poczatekWierszaGodzin(wyniki, punkt, numer);
  int dnia = wyniki.punkty[punkt].poczatekDnia;
  for (std::size_t k = 0; k < g.okresy.size(); ++k) {
    tekst += poczatek + godzinaOkresu(dnia, g.okres, k);
    dopiszOkres(tekst, g.okresy[k]);
  }
}

}  // namespace lotnisko
