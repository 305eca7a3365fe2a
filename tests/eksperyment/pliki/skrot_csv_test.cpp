#include "pliki/skrot_csv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "katalog_testu.h"
#include "wspolne/bledy.h"
#include "wspolne/pliki/sha256.h"

namespace lotnisko {
namespace {

// A slice's digest is checked against its bytes and against its name: a
// digest copied with another slice's rows names that slice, and the copy
// is refused as itself, so that rerunning it is the advice that helps.
TEST(SkrotCsvTest, DigestMustMatchBothTheBytesAndTheName) {
  KatalogTestu k("skrot_csv_");
  const std::string tresc = "a,b\n1,2\n";
  const std::string plik = (k / "czesc-8.csv").string();
  std::ofstream(plik, std::ios::binary) << tresc;
  struct Przypadek {
    std::optional<std::string> skrot;  // the digest file's text, or none
    bool sprawdzony;
    std::string blad;  // part of the refusal; empty: accepted
  };
  const std::string hex = sha256(tresc);
  const Przypadek przypadki[] = {
      {{}, false, ""},
      {hex + "  czesc-8.csv\n", true, ""},
      {hex + " *czesc-8.csv\n", true, ""},
      {hex + "  wyniki/czesc-8.csv\n", true, ""},
      {hex + "  czesc-7.csv\n", false,
       "jest suma kontrolna pliku 'czesc-7.csv', nie 'czesc-8.csv'"},
      {sha256("a,b\n1,3\n") + "  czesc-8.csv\n", false, "nie zgadza sie"},
      {hex + "\n", false, "nie jest suma kontrolna sha256"},
  };
  for (const Przypadek& p : przypadki) {
    std::filesystem::remove(plik + ".sha256");
    if (p.skrot) std::ofstream(plik + ".sha256") << *p.skrot;
    if (p.blad.empty()) {
      EXPECT_EQ(sprawdzSkrot(plik, true).zeSkrotem, p.sprawdzony)
          << p.skrot.value_or("brak");
      continue;
    }
    try {
      sprawdzSkrot(plik, true);
      ADD_FAILURE() << "przyjety: " << *p.skrot;
    } catch (const BladWejscia& b) {
      EXPECT_NE(std::string(b.what()).find(p.blad), std::string::npos)
          << b.what();
      EXPECT_NE(std::string(b.what()).find(plik), std::string::npos)
          << b.what();
    }
  }
}

}  // namespace
}  // namespace lotnisko
