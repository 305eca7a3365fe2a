#include "przebiegi/pamiec.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace lotnisko {

namespace {

std::uint64_t limit(int zasob) {
  rlimit r{};
  if (getrlimit(zasob, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
    return UINT64_MAX;
  return r.rlim_cur;
}

}  // namespace

std::uint64_t pamiecDostepna() {
  long strony = sysconf(_SC_PHYS_PAGES), strona = sysconf(_SC_PAGE_SIZE);
  std::uint64_t maszyna = strony > 0 && strona > 0
                              ? static_cast<std::uint64_t>(strony) *
                                    static_cast<std::uint64_t>(strona)
                              : UINT64_MAX;
  return std::min({maszyna, limit(RLIMIT_AS), limit(RLIMIT_DATA)});
}

std::string tekstRozmiaru(std::uint64_t bajty) {
  char bufor[32];
  double mb = static_cast<double>(bajty) / 1e6;
  if (mb < 1000)
    std::snprintf(bufor, sizeof bufor, "%.0f MB", mb);
  else
    std::snprintf(bufor, sizeof bufor, "%.1f GB", mb / 1000);
  return bufor;
}

}  // namespace lotnisko
