#include "wspolne/pliki/sha256.h"

#include <algorithm>
#include <bit>

namespace lotnisko {

namespace {

constexpr std::uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1,
    0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3,
    0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
    0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
    0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
    0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
    0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

std::uint32_t slowo(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 |
         std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

// The message schedule of one block.
std::array<std::uint32_t, 64> harmonogram(const unsigned char* dane) {
  std::array<std::uint32_t, 64> w{};
  for (std::size_t t = 0; t < 16; ++t) w[t] = slowo(dane + 4 * t);
  for (std::size_t t = 16; t < 64; ++t) {
    std::uint32_t s0 =
        std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    std::uint32_t s1 =
        std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  return w;
}

}  // namespace

// The rounds keep the eight working words in variables rather than
// shifting them along an array each round: the digest is made on the one
// thread that writes an experiment's rows, so its speed bounds theirs.
void Sha256::blok(const unsigned char* dane) {
  std::array<std::uint32_t, 64> w = harmonogram(dane);
  std::uint32_t a = stan[0], b = stan[1], c = stan[2], d = stan[3], e = stan[4],
                f = stan[5], g = stan[6], h = stan[7];
  for (std::size_t t = 0; t < 64; ++t) {
    std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
    std::uint32_t ch = (e & f) ^ (~e & g);
    std::uint32_t t1 = h + s1 + ch + K[t] + w[t];
    std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
    std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + s0 + maj;
  }
  const std::array<std::uint32_t, 8> r = {a, b, c, d, e, f, g, h};
  for (std::size_t i = 0; i < 8; ++i) stan[i] += r[i];
}

// Whole blocks of a long piece go to the rounds where they are; only the
// ends pass through the buffer.
void Sha256::dodaj(std::string_view kawalek) {
  dlugosc += kawalek.size();
  const auto* dane = reinterpret_cast<const unsigned char*>(kawalek.data());
  std::size_t reszta = kawalek.size();
  if (wBuforze > 0) {
    std::size_t ile = std::min(reszta, bufor.size() - wBuforze);
    std::copy_n(dane, ile, bufor.data() + wBuforze);
    wBuforze += ile;
    dane += ile;
    reszta -= ile;
    if (wBuforze < bufor.size()) return;
    blok(bufor.data());
    wBuforze = 0;
  }
  for (; reszta >= bufor.size(); dane += bufor.size(), reszta -= bufor.size())
    blok(dane);
  std::copy_n(dane, reszta, bufor.data());
  wBuforze = reszta;
}

std::string Sha256::hex() {
  std::uint64_t bity = dlugosc * 8;
  dodaj(std::string_view("\x80", 1));
  while (wBuforze != 56) dodaj(std::string_view("\0", 1));
  for (int i = 7; i >= 0; --i)
    dodaj(std::string(1, static_cast<char>(bity >> (8 * i))));
  std::string tekst;
  for (std::uint32_t s : stan)
    for (int i = 28; i >= 0; i -= 4) tekst += "0123456789abcdef"[(s >> i) & 15];
  return tekst;
}

std::string sha256(std::string_view tekst) {
  Sha256 s;
  s.dodaj(tekst);
  return s.hex();
}

}  // namespace lotnisko
