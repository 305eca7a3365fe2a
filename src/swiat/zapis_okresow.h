#ifndef LOTNISKO_ZAPIS_OKRESOW_H_
#define LOTNISKO_ZAPIS_OKRESOW_H_

#include <lotnisko/po_godzinach.h>
#include <lotnisko/wynik_przebiegu.h>

#include <cstddef>

namespace lotnisko {

struct StanLotniska;

// Fills a run's figures by period from the run loop, the same for both
// engines: after every tick it takes what the engine's counters gained in
// it, so the periods add up to the run. It refers to the PoGodzinach it
// fills, which the caller owns.
class ZapisOkresow {
 public:
  ZapisOkresow(PoGodzinach* cel, const LicznikiRaportu& start);

  // The tick that began at `przed` ended in `po` with `oczekujacych`
  // aircraft holding and the engine's counters at `l`.
  void dodaj(float przed, const StanLotniska& po, int oczekujacych,
             const LicznikiRaportu& l);

 private:
  FiguryOkresu& okres(double minuta);
  // The state at the end of a tick, over the minutes [od, do) it moved.
  void rozloz(double od, double doMinuty, const StanLotniska& po);

  PoGodzinach* cel;
  LicznikiRaportu poprzednie;
  // The period of the last tick: its index and minutes [od, do).
  std::size_t biezacy = 0;
  double odOkresu = 0.0;
  double doOkresu = 0.0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_ZAPIS_OKRESOW_H_
