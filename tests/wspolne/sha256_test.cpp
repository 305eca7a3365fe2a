/*
 * Checks sha256() against known digests, then uses it as the reference for a Sha256 object fed the
 * same bytes through dodaj() and read with hex().
 */
#include "wspolne/pliki/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace lotnisko {
namespace {

// The standard vectors of FIPS 180-4's examples and NIST's two-block one.
TEST(Sha256, StandardTestVectors) {
  struct Przypadek {
    std::string tekst;
    const char* skrot;
  };
  // The 56-byte text leaves no room in its block for the 9 bytes of minimal padding, so it takes
  // two; a million bytes fill 15625 blocks exactly, leaving the padding a block of its own.
  const Przypadek przypadki[] = {
      {"abc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmno"
       "pjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(sha256(p.tekst), p.skrot);
}

// Pieces of any size give the digest of the whole, across block edges.
TEST(Sha256, PiecesGiveTheDigestOfTheWhole) {
  std::string tekst;
  // Since 7 is odd, the bytes repeat only after 256, so swapped or repeated 64-byte blocks would
  // change the input; zero bytes occur too.
  for (int i = 0; i < 300; ++i) tekst += static_cast<char>(i * 7);
  for (std::size_t krok : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 200u}) {
    Sha256 s;
    // substr() cuts the last piece to what is left: with krok 200 the pieces are 200 and 100
    // bytes.
    for (std::size_t i = 0; i < tekst.size(); i += krok)
      s.dodaj(std::string_view(tekst).substr(i, krok));
    EXPECT_EQ(s.hex(), sha256(tekst)) << krok;
  }
}

}  // namespace
}  // namespace lotnisko
