#include "swiat/zapis_okresow.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "swiat/petla_przebiegu.h"

namespace lotnisko {

ZapisOkresow::ZapisOkresow(PoGodzinach* c, const LicznikiRaportu& start)
    : cel(c), poprzednie(start) {
  if (cel == nullptr) return;
  assert(cel->okres > 0);
  cel->okresy.clear();
}

// The tick served the minute before the clock it left, the one it jumped
// to included.
void ZapisOkresow::dodaj(float przed, const StanLotniska& po, int oczekujacych,
                         const LicznikiRaportu& l) {
  FiguryOkresu& f = okres(static_cast<double>(po.czas) - 1.0);
  f.przyloty += l.dodanoSamolotow - poprzednie.dodanoSamolotow;
  f.ladowania += l.sumaWyladowanych - poprzednie.sumaWyladowanych;
  f.pilne += l.sumaPilnych - poprzednie.sumaPilnych;
  f.starty += l.sumaStartow - poprzednie.sumaStartow;
  f.katastrofy += l.katastrofy - poprzednie.katastrofy;
  f.czekanie += l.sumaCzekania - poprzednie.sumaCzekania;
  f.maksOczekujacych = std::max(f.maksOczekujacych, oczekujacych);
  poprzednie = l;
  rozloz(static_cast<double>(przed), static_cast<double>(po.czas), po);
}

// Most ticks fall in the period of the tick before: it is kept with its
// bounds, and only a new one is looked up.
FiguryOkresu& ZapisOkresow::okres(double minuta) {
  if (minuta >= odOkresu && minuta < doOkresu) return cel->okresy[biezacy];
  double k = std::max(std::floor(minuta / cel->okres), 0.0);
  biezacy = static_cast<std::size_t>(k);
  odOkresu = k * cel->okres;
  doOkresu = (k + 1.0) * cel->okres;
  if (minuta < odOkresu) odOkresu = minuta;  // before minute 0
  if (cel->okresy.size() <= biezacy) cel->okresy.resize(biezacy + 1);
  return cel->okresy[biezacy];
}

void ZapisOkresow::rozloz(double od, double doMinuty, const StanLotniska& po) {
  while (od < doMinuty) {
    FiguryOkresu& f = okres(od);
    double minut = std::min(doMinuty, doOkresu) - od;
    f.minut += minut;
    f.minutPasow += po.zajetePasy * minut;
    f.minutBram += po.zajeteBramy * minut;
    od += minut;
  }
}

}  // namespace lotnisko
