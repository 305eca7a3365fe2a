#ifndef LOTNISKO_PO_GODZINACH_H_
#define LOTNISKO_PO_GODZINACH_H_

#include <cstdint>
#include <vector>

namespace lotnisko {

// The figures of one period of a run's day (an hour, unless asked
// otherwise): what happened in the ticks whose minute falls in it. A tick's
// minute is the clock it served, so a tick that jumps the clock to a gate's
// end counts where it lands. Occupancy is summed over the minutes of the
// period the run lived through, so a run that ends inside it averages over
// what it had.
struct FiguryOkresu {
  int przyloty = 0;
  int ladowania = 0;
  int pilne = 0;
  int starty = 0;
  int katastrofy = 0;
  std::int64_t czekanie = 0;  // aircraft-minutes of holding
  int maksOczekujacych = 0;   // the most holding at the end of a tick
  double minutPasow = 0.0;    // runways in use, summed over the minutes
  double minutBram = 0.0;
  double minut = 0.0;  // minutes of the run inside the period

  double pasyWUzyciu() const { return minut > 0.0 ? minutPasow / minut : 0.0; }
  double bramyWUzyciu() const { return minut > 0.0 ? minutBram / minut : 0.0; }
  bool operator==(const FiguryOkresu&) const = default;
};

// The figures of a run by period of `okres` minutes from minute 0 (the
// clock time poczatekDnia). A run that asks for them gives one of these to
// the run loop, which fills it; period k covers minutes [k * okres,
// (k + 1) * okres). It keeps only the periods the run reached.
struct PoGodzinach {
  static constexpr int DOMYSLNY_OKRES = 60;

  explicit PoGodzinach(int minut = DOMYSLNY_OKRES) : okres(minut) {}

  int okres;
  std::vector<FiguryOkresu> okresy;

  bool operator==(const PoGodzinach&) const = default;
};

}  // namespace lotnisko

#endif  // LOTNISKO_PO_GODZINACH_H_
