// The tests' main: the tests read the programs' Polish texts, so every test
// binary, and every program it starts, speaks Polish whatever the locale of
// the machine, from the catalogue of the build tree. A test of English
// starts its program with a locale of its own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "wspolne/jezyk.h"

int main(int argc, char** argv) {
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANGUAGE", "pl", 1);
  lotnisko::ustawJezyk(KATALOG_JEZYKOW_BUDOWY);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
