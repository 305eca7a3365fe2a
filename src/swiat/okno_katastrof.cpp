#include "swiat/okno_katastrof.h"

#include <algorithm>
#include <bit>

namespace lotnisko {

// An aircraft is short of fuel in the last progPilny + 1 ticks before the
// one it crashes in; it never held longer than its largest fuel.
void OknoKatastrof::zacznij(const Parametry& p) {
  okno = std::max(std::min(p.progPilny, p.paliwoDo) + 1, 1);
  std::size_t dlugosc = std::bit_ceil(static_cast<std::size_t>(okno) + 1);
  historia.assign(dlugosc, Sumy{});
  maska = dlugosc - 1;
  biezace = Sumy{};
  takt = 0;
}

void OknoKatastrof::nowyTakt() {
  ++takt;
  historia[takt & maska] = biezace;
}

PrzyczynaKatastrofy OknoKatastrof::przyczyna(int minutCzekania) const {
  int dlugosc = std::clamp(minutCzekania, 0, okno);
  const Sumy& od = naPoczatku(takt - static_cast<std::uint64_t>(dlugosc));
  std::uint32_t starty = biezace.starty - od.starty;
  std::uint32_t ladowania = biezace.ladowania - od.ladowania;
  if (biezace.odmowy != od.odmowy) return PrzyczynaKatastrofy::MIEJSCA;
  if (starty > 0 && starty >= ladowania) return PrzyczynaKatastrofy::STARTY;
  if (ladowania > 0) return PrzyczynaKatastrofy::WYPRZEDZONY;
  return PrzyczynaKatastrofy::PASY;
}

}  // namespace lotnisko
