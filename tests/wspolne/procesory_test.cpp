#include "wspolne/procesory.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <fstream>
#include <optional>
#include <string>

#include "katalog_testu.h"

namespace lotnisko {
namespace {

// A cgroup v2 tree of the test's own: each group a folder with its cpu.max.
class DrzewoGrup : public ::testing::Test {
 protected:
  void grupa(const std::string& sciezka, const char* cpuMax) {
    std::filesystem::create_directories(katalog / sciezka);
    if (cpuMax != nullptr)
      std::ofstream(katalog / sciezka / "cpu.max") << cpuMax;
  }
  KatalogTestu katalog{"procesory-"};
};

// The tightest quota on the way up counts, rounded up to whole processors;
// "max" or no file is no limit.
TEST_F(DrzewoGrup, TheTightestQuotaAboveTheGroupRoundedUp) {
  grupa("a", "max 100000\n");
  grupa("a/b", "250000 100000\n");
  grupa("a/b/c", nullptr);
  grupa("a/d", "50000 100000\n");
  grupa("e", "max 100000\n");
  EXPECT_EQ(procesoryKwoty(katalog, "/a/b/c"), 3u);
  EXPECT_EQ(procesoryKwoty(katalog, "/a/b"), 3u);
  EXPECT_EQ(procesoryKwoty(katalog, "/a/d"), 1u);
  EXPECT_EQ(procesoryKwoty(katalog, "/e"), std::nullopt);
  EXPECT_EQ(procesoryKwoty(katalog, "/"), std::nullopt);
  EXPECT_EQ(procesoryKwoty(katalog, "/nie/ma"), std::nullopt);
  grupa("a/b/c/f", "400000 100000\n");
  EXPECT_EQ(procesoryKwoty(katalog, "/a/b/c/f"), 3u);
}

TEST_F(DrzewoGrup, AnUnreadableQuotaIsNoLimit) {
  grupa("a", "tak 100000\n");
  grupa("b", "100000 0\n");
  grupa("c", "");
  for (const char* g : {"/a", "/b", "/c", "/../a"})
    EXPECT_EQ(procesoryKwoty(katalog, g), std::nullopt) << g;
}

TEST(Procesory, TheGroupAndTheMountOfCgroupV2) {
  EXPECT_EQ(grupaV2("4:memory:/x\n0::/user.slice/s\n"), "/user.slice/s");
  EXPECT_EQ(grupaV2("4:memory:/x\n"), std::nullopt);
  EXPECT_EQ(korzenV2("proc /proc proc rw 0 0\n"
                     "cgroup2 /sys/fs/cgroup/unified cgroup2 rw 0 0\n"),
            std::filesystem::path("/sys/fs/cgroup/unified"));
  EXPECT_EQ(korzenV2("cgroup /sys/fs/cgroup/cpu cgroup rw,cpu 0 0\n"),
            std::nullopt);
}

// As taskset does: a process held to one processor of its set may use one,
// and all of them again once let go.
TEST(Procesory, TheAffinityCounts) {
  cpu_set_t przed;
  ASSERT_EQ(sched_getaffinity(0, sizeof przed, &przed), 0);
  unsigned wszystkie = procesoryProcesu();
  ASSERT_LE(wszystkie, static_cast<unsigned>(CPU_COUNT(&przed)));
  std::size_t pierwszy = 0;
  while (!CPU_ISSET(pierwszy, &przed)) ++pierwszy;
  cpu_set_t jeden;
  CPU_ZERO(&jeden);
  CPU_SET(pierwszy, &jeden);
  ASSERT_EQ(sched_setaffinity(0, sizeof jeden, &jeden), 0);
  EXPECT_EQ(procesoryProcesu(), 1u);
  ASSERT_EQ(sched_setaffinity(0, sizeof przed, &przed), 0);
  EXPECT_EQ(procesoryProcesu(), wszystkie);
}

}  // namespace
}  // namespace lotnisko
