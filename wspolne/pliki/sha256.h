#ifndef LOTNISKO_WSPOLNE_PLIKI_SHA256_H_
#define LOTNISKO_WSPOLNE_PLIKI_SHA256_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lotnisko {

// The SHA-256 digest of a text given in pieces (FIPS 180-4), so that a file
// written as it is made gets its digest without being read again. The
// object owns its state; hex() ends it.
class Sha256 {
 public:
  void dodaj(std::string_view kawalek);
  // The digest as 64 lower-case hex digits, as sha256sum prints it.
  std::string hex();

 private:
  void blok(const unsigned char* dane);

  std::array<std::uint32_t, 8> stan{0x6a09e667, 0xbb67ae85, 0x3c6ef372,
                                    0xa54ff53a, 0x510e527f, 0x9b05688c,
                                    0x1f83d9ab, 0x5be0cd19};
  std::array<unsigned char, 64> bufor{};
  std::size_t wBuforze = 0;
  std::uint64_t dlugosc = 0;  // bytes given so far
};

// The digest of one whole text.
std::string sha256(std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PLIKI_SHA256_H_
