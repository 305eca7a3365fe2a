#include "pliki/skrot_csv.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/sha256.h"

namespace lotnisko {

namespace {

// The digest of a file, or none when it cannot be read (its reader then
// says why).
std::optional<std::string> skrotPliku(const std::string& sciezka) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return {};
  Sha256 skrot;
  std::vector<char> bufor(1 << 16);
  while (plik.read(bufor.data(), static_cast<std::streamsize>(bufor.size())) ||
         plik.gcount() > 0)
    skrot.dodaj({bufor.data(), static_cast<std::size_t>(plik.gcount())});
  if (plik.bad()) return {};
  return skrot.hex();
}

// The 64 hex digits that start a line of sha256sum, or an empty text.
std::string zapisanySkrot(const std::string& linia) {
  std::string hex = linia.substr(0, 64);
  bool dobry = hex.size() == 64 &&
               hex.find_first_not_of("0123456789abcdef") == std::string::npos &&
               linia.size() > 66 && linia[64] == ' ';
  return dobry ? hex : std::string();
}

}  // namespace

std::string bezSkrotu(const std::string& sciezka) {
  return "lotnisko-eksperyment: uwaga: '" + sciezka +
         "' nie ma sumy kontrolnej '" + sciezka +
         ".sha256': wiersze nie sa sprawdzone sha256\n";
}

bool sprawdzSkrot(const std::string& sciezka) {
  std::string nazwaSkrotu = sciezka + ".sha256";
  std::error_code blad;
  if (!std::filesystem::exists(nazwaSkrotu, blad)) return false;
  std::ifstream plikSkrotu(nazwaSkrotu, std::ios::binary);
  std::string linia;
  std::getline(plikSkrotu, linia);
  std::string zapisany = zapisanySkrot(linia);
  std::optional<std::string> obliczony = skrotPliku(sciezka);
  if (!obliczony) return true;
  if (zapisany.empty())
    throw BladWejscia("'" + nazwaSkrotu + "' nie jest suma kontrolna sha256");
  if (zapisany != *obliczony)
    throw BladWejscia("'" + sciezka + "' nie zgadza sie z suma kontrolna '" +
                      nazwaSkrotu + "' (plik zmieniony lub podmieniony)");
  return true;
}

}  // namespace lotnisko
