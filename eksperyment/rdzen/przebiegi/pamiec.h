#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_PAMIEC_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_PAMIEC_H_

#include <lotnisko/parametry.h>

#include <cstdint>
#include <string>

namespace lotnisko {

// The memory this process may take: the machine's, or less when a limit
// (ulimit -v, -d) says so.
std::uint64_t pamiecDostepna();

// The most memory a thread may hold for runs of the set-up `p`, whatever
// the run: a run never ends later than its time limit, and its engine keeps
// every aircraft that has landed and not taken off (in an overload they
// wait for a runway to the end), with what it keeps for each. A thread
// keeps its engine's storage from run to run, so this is its peak.
std::uint64_t najwiecejBajtowPrzebiegu(const Parametry& p);

// How many of `watki` threads, each holding up to `naWatek`, fit beside
// `stale` in `dostepne` bytes: 0 when not even one does.
unsigned watkiWPamieci(unsigned watki, std::uint64_t stale,
                       std::uint64_t naWatek, std::uint64_t dostepne);

// A size for people: "12.3 GB", "512 MB".
std::string tekstRozmiaru(std::uint64_t bajty);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_PAMIEC_H_
