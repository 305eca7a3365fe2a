// Streams of text that come mixed go out one after another, whole and in
// order, however much of them waited in the temporary file, which leaves
// nothing in its folder.
#include "wyjscie/odlozone_wiersze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "katalog_testu.h"

namespace lotnisko {

namespace {

std::string calosc(const OdlozoneWiersze& o, std::size_t strumien) {
  std::string t;
  o.oddaj(strumien, [&](std::string_view k) { t += k; });
  return t;
}

TEST(OdlozoneWierszeTest, MixedStreamsComeBackWholeAndLeaveNoFile) {
  KatalogTestu katalog("odlozone_wiersze_test");
  // Streams that never outgrow their share, and some that do many times.
  for (std::size_t wierszy : {3u, 5000u}) {
    SCOPED_TRACE(wierszy);
    OdlozoneWiersze o(3, katalog.sciezka(), 1);
    std::vector<std::string> wzor(3);
    for (std::size_t i = 0; i < wierszy; ++i)
      for (std::size_t s = 0; s < 3; ++s) {
        std::string w = std::to_string(s) + "," + std::to_string(i) + "\n";
        o.dopisz(s, w);
        wzor[s] += w;
      }
    for (std::size_t s : {2u, 0u, 1u}) EXPECT_EQ(calosc(o, s), wzor[s]) << s;
    EXPECT_EQ(calosc(o, 1), wzor[1]);
    EXPECT_TRUE(std::filesystem::is_empty(katalog.sciezka()));
  }
}

}  // namespace

}  // namespace lotnisko
