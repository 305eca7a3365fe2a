#ifndef LOTNISKO_ZAPIS_OKRESOW_H_
#define LOTNISKO_ZAPIS_OKRESOW_H_

#include <lotnisko/po_godzinach.h>
#include <lotnisko/wynik_przebiegu.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "swiat/stan_lotniska.h"

namespace lotnisko {

// Fills a run's figures by period from the run loop, the same for both
// engines: what the engine's counters gained in a tick goes to the tick's
// period, so the periods add up to the run. The counters are read at every
// tick but added up only when a tick falls in another period than the one
// before, and at the end (zakoncz()). It refers to the PoGodzinach it
// fills, which the caller owns.
class ZapisOkresow {
 public:
  ZapisOkresow(PoGodzinach* cel, const LicznikiRaportu& start);

  // The tick that began at `przed` ended in `po` with `oczekujacych`
  // aircraft holding and the engine's counters at `l`. Inline: most ticks
  // stay in the period of the tick before and add only its minutes.
  void dodaj(float przed, const StanLotniska& po, int oczekujacych,
             const LicznikiRaportu& l);
  // After the last tick: its period gets what its counters gained.
  void zakoncz();

 private:
  // The counters that are summed by period.
  struct Liczby {
    int przyloty = 0;
    int ladowania = 0;
    int pilne = 0;
    int starty = 0;
    int katastrofy = 0;
    std::int64_t czekanie = 0;
  };
  static Liczby liczby(const LicznikiRaportu& l);

  void dodajNaGranicy(double przed, const StanLotniska& po, int oczekujacych);
  void dodajLiczby(std::size_t okresLiczb);
  FiguryOkresu& okres(double minuta);
  // The state at the end of a tick, over the minutes [od, do) it moved.
  void rozloz(double od, double doMinuty, const StanLotniska& po);
  static void dodajMinuty(FiguryOkresu& f, double minut,
                          const StanLotniska& po);

  PoGodzinach* cel;
  Liczby poTakcie;    // the counters after the last tick
  Liczby odPoczatku;  // and when the period of okresLiczb began for them
  std::size_t okresLiczb = 0;
  // The period of the last tick: its index and minutes [od, do).
  std::size_t biezacy = 0;
  double odOkresu = 0.0;
  double doOkresu = 0.0;
  // Where a tick may take the short way: inside the period whose counters
  // are being gathered, else nowhere.
  double odKrotkiej = std::numeric_limits<double>::infinity();
  FiguryOkresu* krotkiej = nullptr;  // that period's figures
};

inline void ZapisOkresow::dodaj(float przed, const StanLotniska& po,
                                int oczekujacych, const LicznikiRaportu& l) {
  double od = przed;
  double doMinuty = po.czas;
  if (od >= odKrotkiej && doMinuty - 1.0 >= odKrotkiej && doMinuty <= doOkresu)
      [[likely]] {
    FiguryOkresu& f = *krotkiej;
    f.maksOczekujacych = std::max(f.maksOczekujacych, oczekujacych);
    dodajMinuty(f, doMinuty - od, po);
  } else {
    dodajNaGranicy(od, po, oczekujacych);
  }
  poTakcie = liczby(l);
}

inline ZapisOkresow::Liczby ZapisOkresow::liczby(const LicznikiRaportu& l) {
  return {l.dodanoSamolotow, l.sumaWyladowanych, l.sumaPilnych,
          l.sumaStartow,     l.katastrofy,       l.sumaCzekania};
}

inline void ZapisOkresow::dodajMinuty(FiguryOkresu& f, double minut,
                                      const StanLotniska& po) {
  f.minut += minut;
  f.minutPasow += po.zajetePasy * minut;
  f.minutBram += po.zajeteBramy * minut;
}

}  // namespace lotnisko

#endif  // LOTNISKO_ZAPIS_OKRESOW_H_
