/*
 * Works out how many processors the process may use as the smaller of two limits, the scheduler's
 * affinity mask and the CPU quota of cgroup v2. procesoryProcesu() finds the mount and the group
 * in /proc/self, then procesoryKwoty() climbs from that group to the root and keeps the least
 * quota. The files are read anew at each call; one that cannot be read gives empty text, which
 * counts as no limit.
 */
#include "wspolne/procesory.h"

#include <sched.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace lotnisko {

namespace {

std::string tekstPliku(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

unsigned procesoryZbioru() {
  cpu_set_t zbior;
  CPU_ZERO(&zbior);
  // The call fails when the kernel's mask is wider than cpu_set_t. hardware_concurrency() may
  // answer 0 when it does not know, hence the floor of 1.
  if (sched_getaffinity(0, sizeof zbior, &zbior) != 0)
    return std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max(1, CPU_COUNT(&zbior)));
}

// One group's cpu.max ("max 100000" or "QUOTA PERIOD"): its quota in whole
// processors, rounded up; none without a limit.
std::optional<unsigned> kwotaGrupy(const std::filesystem::path& katalog) {
  std::istringstream s(tekstPliku(katalog / "cpu.max"));
  std::string kwota;
  unsigned long long okres = 0;
  if (!(s >> kwota >> okres) || kwota == "max" || okres == 0) return {};
  unsigned long long k = 0;
  if (!(std::istringstream(kwota) >> k) || k == 0) return {};
  // Adding okres - 1 first rounds up: 150000 over 100000 gives 249999 / 100000 = 2.
  return static_cast<unsigned>(std::max(1ULL, (k + okres - 1) / okres));
}

}  // namespace

std::optional<unsigned> procesoryKwoty(const std::filesystem::path& korzen,
                                       std::string_view grupa) {
  std::optional<unsigned> najmniej;
  std::filesystem::path wzgledna =
      std::filesystem::path(grupa).relative_path().lexically_normal();
  if (wzgledna.begin() != wzgledna.end() && *wzgledna.begin() == "..")
    return {};  // a group outside this namespace's view
  // For the group /a/b this tries a/b, a and the empty path, which is `korzen` itself.
  for (std::filesystem::path p = wzgledna;; p = p.parent_path()) {
    if (std::optional<unsigned> k = kwotaGrupy(korzen / p))
      najmniej = std::min(najmniej.value_or(*k), *k);
    if (p.empty() || p == p.parent_path()) break;
  }
  return najmniej;
}

std::optional<std::string> grupaV2(std::string_view tekst) {
  std::istringstream s{std::string(tekst)};
  for (std::string wiersz; std::getline(s, wiersz);)
    if (wiersz.starts_with("0::")) return wiersz.substr(3);
  return {};
}

std::optional<std::filesystem::path> korzenV2(std::string_view tekst) {
  std::istringstream s{std::string(tekst)};
  for (std::string wiersz; std::getline(s, wiersz);) {
    std::istringstream w(wiersz);
    std::string urzadzenie, miejsce, rodzaj;
    if (w >> urzadzenie >> miejsce >> rodzaj && rodzaj == "cgroup2")
      return std::filesystem::path(miejsce);
  }
  return {};
}

unsigned procesoryProcesu() {
  unsigned n = procesoryZbioru();
  std::optional<std::filesystem::path> korzen =
      korzenV2(tekstPliku("/proc/self/mounts"));
  std::optional<std::string> grupa = grupaV2(tekstPliku("/proc/self/cgroup"));
  if (!korzen || !grupa) return n;
  return std::min(n, procesoryKwoty(*korzen, *grupa).value_or(n));
}

}  // namespace lotnisko
