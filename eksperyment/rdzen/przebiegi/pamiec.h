#ifndef LOTNISKO_EKSPERYMENT_PRZEBIEGI_PAMIEC_H_
#define LOTNISKO_EKSPERYMENT_PRZEBIEGI_PAMIEC_H_

#include <cstdint>
#include <string>

namespace lotnisko {

// The memory this process may take: the machine's, or less when a limit
// (ulimit -v, -d) says so.
std::uint64_t pamiecDostepna();

// A size for people: "12.3 GB", "512 MB".
std::string tekstRozmiaru(std::uint64_t bajty);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PRZEBIEGI_PAMIEC_H_
