#include "swiat/zapis_okresow.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace lotnisko {

ZapisOkresow::ZapisOkresow(PoGodzinach* c, const LicznikiRaportu& start)
    : cel(c), poTakcie(liczby(start)), odPoczatku(poTakcie) {
  if (cel == nullptr) return;
  assert(cel->okres > 0);
  cel->okresy.clear();
}

// The tick's counters go to the period of the minute before the clock it
// left, the one it jumped to included; its minutes are split at the bounds.
void ZapisOkresow::dodajNaGranicy(double przed, const StanLotniska& po,
                                  int oczekujacych) {
  okres(static_cast<double>(po.czas) - 1.0);
  if (biezacy != okresLiczb) dodajLiczby(biezacy);
  FiguryOkresu& f = cel->okresy[biezacy];
  f.maksOczekujacych = std::max(f.maksOczekujacych, oczekujacych);
  rozloz(przed, static_cast<double>(po.czas), po);
  odKrotkiej = biezacy == okresLiczb ? odOkresu
                                     : std::numeric_limits<double>::infinity();
  krotkiej = &cel->okresy[biezacy];
}

void ZapisOkresow::zakoncz() {
  if (cel == nullptr || cel->okresy.empty()) return;
  dodajLiczby(okresLiczb);
}

// What the counters gained since the period of okresLiczb began for them,
// up to the tick before, is that period's; the next one begins.
void ZapisOkresow::dodajLiczby(std::size_t nastepny) {
  FiguryOkresu& f = cel->okresy[okresLiczb];
  f.przyloty += poTakcie.przyloty - odPoczatku.przyloty;
  f.ladowania += poTakcie.ladowania - odPoczatku.ladowania;
  f.pilne += poTakcie.pilne - odPoczatku.pilne;
  f.starty += poTakcie.starty - odPoczatku.starty;
  f.katastrofy += poTakcie.katastrofy - odPoczatku.katastrofy;
  f.czekanie += poTakcie.czekanie - odPoczatku.czekanie;
  odPoczatku = poTakcie;
  okresLiczb = nastepny;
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
    dodajMinuty(f, minut, po);
    od += minut;
  }
}

}  // namespace lotnisko
