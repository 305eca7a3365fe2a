#ifndef LOTNISKO_WSPOLNE_PLIKI_SHA256_H_
#define LOTNISKO_WSPOLNE_PLIKI_SHA256_H_

#include <nettle/sha2.h>

#include <string>
#include <string_view>

namespace lotnisko {

// The SHA-256 digest of a text given in pieces (FIPS 180-4), so that a file
// written as it is made gets its digest without being read again. Nettle
// computes it, with the processor's SHA instructions where it has them. The
// object owns its state; hex() ends it.
class Sha256 {
 public:
  Sha256();
  void dodaj(std::string_view kawalek);
  // The digest as 64 lower-case hex digits, as sha256sum prints it.
  std::string hex();

 private:
  sha256_ctx stan;
};

// The digest of one whole text.
std::string sha256(std::string_view tekst);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PLIKI_SHA256_H_
