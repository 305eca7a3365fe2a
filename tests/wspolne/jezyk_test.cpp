#include "wspolne/jezyk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace lotnisko {
namespace {

// The variables gettext reads, as a user's shell would set them; an empty
// value is an unset variable. The machine has no Polish locale generated,
// so a Polish one exercises the catalogue's way in without it.
struct Srodowisko {
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  bool poPolsku;
};

const char* const ZMIENNE[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

void ustaw(const Srodowisko& s) {
  const char* wartosci[] = {s.language, s.lcAll, s.lcMessages, s.lang};
  for (int i = 0; i < 4; ++i) {
    if (*wartosci[i] == '\0')
      unsetenv(ZMIENNE[i]);
    else
      setenv(ZMIENNE[i], wartosci[i], 1);
  }
  ustawJezyk(KATALOG_JEZYKOW_BUDOWY);
}

class JezykTest : public testing::Test {
 protected:
  // The other tests read Polish: give it back as the tests' main set it.
  void TearDown() override { ustaw({"pl", "C.UTF-8", "", "", true}); }
};

TEST_F(JezykTest, PolishUnderAPolishLocaleAndEnglishUnderAnyOther) {
  const std::vector<Srodowisko> przypadki = {
      {"", "", "", "", false},
      {"", "", "", "C", false},
      {"", "", "", "POSIX", false},
      {"", "", "", "en_US.UTF-8", false},
      {"", "", "", "de_DE.UTF-8", false},
      {"", "", "", "pl_PL.UTF-8", true},
      {"", "", "", "pl_PL", true},
      {"", "pl_PL.UTF-8", "", "en_US.UTF-8", true},
      {"", "en_US.UTF-8", "", "pl_PL.UTF-8", false},
      {"", "", "pl_PL.UTF-8", "en_US.UTF-8", true},
      {"", "", "en_GB.UTF-8", "pl_PL.UTF-8", false},
      // LANGUAGE chooses among languages, except under C, as gettext has it.
      {"pl", "", "", "C", false},
      {"pl", "C.UTF-8", "", "", true},
      {"pl:en", "", "", "en_US.UTF-8", true},
      {"en", "", "", "pl_PL.UTF-8", false},
  };
  for (const Srodowisko& s : przypadki) {
    ustaw(s);
    EXPECT_EQ(poPolsku(), s.poPolsku)
        << "LANGUAGE=" << s.language << " LC_ALL=" << s.lcAll
        << " LC_MESSAGES=" << s.lcMessages << " LANG=" << s.lang;
  }
}

TEST(WypelnijTest, PutsEachValueAtItsNumberInAnyOrder) {
  EXPECT_EQ(wypelnij("option {0}: bad value '{1}'", {"--pasy", "x"}),
            "option --pasy: bad value 'x'");
  EXPECT_EQ(wypelnij("{1} of {0}, {1} again", {"a", "b"}), "b of a, b again");
  // Values are not read again as patterns, and what is no placeholder stays.
  EXPECT_EQ(wypelnij("{0} {x} {} {5} {", {"{1}"}), "{1} {x} {} {5} {");
}

}  // namespace
}  // namespace lotnisko
