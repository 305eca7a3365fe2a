#include "wspolne/pliki/sha256.h"

#include <array>
#include <cstdint>

namespace lotnisko {

Sha256::Sha256() : stan{} { sha256_init(&stan); }

void Sha256::dodaj(std::string_view kawalek) {
  sha256_update(&stan, kawalek.size(),
                reinterpret_cast<const std::uint8_t*>(kawalek.data()));
}

std::string Sha256::hex() {
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> skrot{};
  sha256_digest(&stan, skrot.size(), skrot.data());
  std::string tekst;
  for (std::uint8_t b : skrot) {
    tekst += "0123456789abcdef"[b >> 4];
    tekst += "0123456789abcdef"[b & 15];
  }
  return tekst;
}

std::string sha256(std::string_view tekst) {
  Sha256 s;
  s.dodaj(tekst);
  return s.hex();
}

}  // namespace lotnisko
