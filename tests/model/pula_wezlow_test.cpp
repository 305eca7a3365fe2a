/*
 * Checks that a node pool reuses a returned node, serves a request larger than its node size, and
 * gives nodes in use at the same time distinct addresses.
 */
#include "model/pula_wezlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lotnisko {

namespace {

TEST(PulaWezlowTest, NodeGivenBackIsHandedOutAgainOthersGoToTheHeap) {
  PulaWezlow pula(48);
  void* a = pula.allocate(48, alignof(void*));
  void* b = pula.allocate(40, alignof(void*));
  EXPECT_NE(a, b);
  pula.deallocate(a, 48, alignof(void*));
  EXPECT_EQ(pula.allocate(48, alignof(void*)), a);
  void* duzy = pula.allocate(4096, alignof(void*));
  ASSERT_NE(duzy, nullptr);
  static_cast<unsigned char*>(duzy)[4095] = 1;  // all of it is there
  pula.deallocate(duzy, 4096, alignof(void*));
  // Many more than a block: every one distinct.
  std::vector<void*> wezly;
  for (int i = 0; i < 3000; ++i) wezly.push_back(pula.allocate(48, 8));
  // Sorting puts equal addresses side by side, so adjacent_find reaching the end proves all 3000
  // differ.
  std::sort(wezly.begin(), wezly.end());
  EXPECT_EQ(std::adjacent_find(wezly.begin(), wezly.end()), wezly.end());
}

}  // namespace

}  // namespace lotnisko
