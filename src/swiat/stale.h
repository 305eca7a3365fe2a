#ifndef LOTNISKO_STALE_H_
#define LOTNISKO_STALE_H_

// The numbers of the airport's rules that are not part of its set-up, read
// by both engines: each must see them exactly as the other does.
namespace lotnisko {

// The search for the earliest gate service end sees nothing further than
// this from the clock, so the clock never jumps to such an end.
inline constexpr double ZASIEG_SZUKANIA_OBSLUGI = 9999.9;

// The lowest fuel seen starts here, or at the most fuel an aircraft can
// have if that is more: above any fuel a holding aircraft can have left.
inline constexpr int MINIMALNE_PALIWO_NA_START = 999;

// The arrival rate is set per hour and drawn per minute.
inline constexpr double MINUT_W_GODZINIE = 60.0;

}  // namespace lotnisko

#endif  // LOTNISKO_STALE_H_
