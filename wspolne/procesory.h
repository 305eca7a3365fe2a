#ifndef LOTNISKO_WSPOLNE_PROCESORY_H_
#define LOTNISKO_WSPOLNE_PROCESORY_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lotnisko {

// The processors this process may use: those of its CPU affinity (taskset,
// a batch system's cpuset), fewer when its cgroup v2 has a CPU quota
// (cpu.max, rounded up to whole processors); at least 1.
unsigned procesoryProcesu();

// The processors a cgroup v2 quota allows the group `grupa` (a path from
// the hierarchy's root `korzen`, as /proc/self/cgroup gives it): the least
// of quota / period, rounded up, over the group and every group above it;
// none when no group has a quota or the files cannot be read.
std::optional<unsigned> procesoryKwoty(const std::filesystem::path& korzen,
                                       std::string_view grupa);

// The group of the process in the text of /proc/self/cgroup: the path of
// its "0::" line, the one of cgroup v2.
std::optional<std::string> grupaV2(std::string_view tekst);

// Where cgroup v2 is mounted, from the text of /proc/self/mounts.
std::optional<std::filesystem::path> korzenV2(std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PROCESORY_H_
