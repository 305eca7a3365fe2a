#ifndef LOTNISKO_OKNO_KATASTROF_H_
#define LOTNISKO_OKNO_KATASTROF_H_

#include <lotnisko/parametry.h>
#include <lotnisko/wynik_przebiegu.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lotnisko {

// What the airport did in the last minutes of every holding aircraft, so
// that a crash can name its reason. Both engines tell it of each tick, each
// take-off roll and landing roll begun and each landing step refused for
// full stands; it keeps running sums of those, as they stood at the start
// of each of the last ticks a crash can look back to. Owned by its engine;
// a run's window is as long as the set-up's urgent threshold.
class OknoKatastrof {
 public:
  void zacznij(const Parametry& p);
  void nowyTakt();  // at the start of every tick, before its first step
  void start() { ++biezace.starty; }
  void ladowanie() { ++biezace.ladowania; }
  void odmowaMiejsc() { ++biezace.odmowy; }

  // The reason of a crash now, in the first step of a tick, of an aircraft
  // that held `minutCzekania` ticks (all of them before this one).
  PrzyczynaKatastrofy przyczyna(int minutCzekania) const;

 private:
  // Counted modulo 2^32: a difference over the window is still exact.
  struct Sumy {
    std::uint32_t starty = 0;
    std::uint32_t ladowania = 0;
    std::uint32_t odmowy = 0;
  };
  // The ring is a power of two long, so that finding a tick's place is a
  // mask, not a division, in every tick.
  const Sumy& naPoczatku(std::uint64_t ktory) const {
    return historia[ktory & maska];
  }

  std::vector<Sumy> historia{1};  // ring: the sums at the start of a tick
  std::uint64_t maska = 0;        // its length less one
  Sumy biezace;
  std::uint64_t takt = 0;  // the tick in progress, from 1
  int okno = 1;            // the ticks of an aircraft's last minutes
};

}  // namespace lotnisko

#endif  // LOTNISKO_OKNO_KATASTROF_H_
