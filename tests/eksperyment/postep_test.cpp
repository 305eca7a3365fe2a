#include "postep.h"

#include <gtest/gtest.h>

#include <string>

namespace lotnisko {

namespace {

// The share done is rounded down: a line never says 100% while runs are
// left, however many there are.
TEST(PostepTest, ShareDoneIsRoundedDown) {
  struct Przypadek {
    std::size_t wykonane, razem;
    const char* procent;
  };
  const Przypadek przypadki[] = {
      {0, 10, "(0%)"},
      {996748, 1000000, "(99%)"},
      {999999, 1000000, "(99%)"},
      {4294967294, 4294967295, "(99%)"},
      {1000000, 1000000, "(100%)"},
      {1, 3, "(33%)"},
      {2, 3, "(66%)"},
  };
  for (const Przypadek& p : przypadki) {
    std::string linia = Postep::linia(p.wykonane, p.razem, 10.0);
    EXPECT_NE(linia.find(p.procent), std::string::npos) << linia;
  }
}

}  // namespace

}  // namespace lotnisko
