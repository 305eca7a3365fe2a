#include "pliki/skrot_csv.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/pliki/sha256.h"

namespace lotnisko {

namespace {

// The digest and lines of a file, or none when it cannot be read (its
// reader then says why).
std::optional<OdciskPliku> odcisk(const std::string& sciezka) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return {};
  Sha256 skrot;
  OdciskPliku o;
  std::vector<char> bufor(1 << 16);
  while (plik.read(bufor.data(), static_cast<std::streamsize>(bufor.size())) ||
         plik.gcount() > 0) {
    auto n = static_cast<std::size_t>(plik.gcount());
    skrot.dodaj({bufor.data(), n});
    o.linii += static_cast<std::uint64_t>(
        std::count(bufor.data(), bufor.data() + n, '\n'));
  }
  if (plik.bad()) return {};
  o.skrot = skrot.hex();
  return o;
}

// The 64 hex digits that start a line of sha256sum, or an empty text.
std::string zapisanySkrot(const std::string& linia) {
  std::string hex = linia.substr(0, 64);
  bool dobry = hex.size() == 64 &&
               hex.find_first_not_of("0123456789abcdef") == std::string::npos &&
               linia.size() > 66 && linia[64] == ' ' &&
               (linia[65] == ' ' || linia[65] == '*');
  return dobry ? hex : std::string();
}

// The file a line of sha256sum names ("HEX  NAME", or "HEX *NAME" for
// binary mode), without its directory.
std::string nazwaWSkrocie(const std::string& linia) {
  return std::filesystem::path(linia.substr(66)).filename().string();
}

// A digest copied with another file's rows still names that file: the
// copy is the broken one, not the file it came from.
void sprawdzNazwe(const std::string& sciezka, const std::string& nazwaSkrotu,
                  const std::string& linia) {
  std::string nazwa = std::filesystem::path(sciezka).filename().string();
  std::string zapisana = nazwaWSkrocie(linia);
  if (zapisana != nazwa)
    throw BladWejscia(wypelnij(tr("'{0}' is the checksum of the file '{1}', "
                                  "not '{2}': '{3}' was copied from another "
                                  "file or replaced"),
                               {nazwaSkrotu, zapisana, nazwa, sciezka}));
}

}  // namespace

std::string bezSkrotu(const std::string& sciezka) {
  return wypelnij(tr("lotnisko-eksperyment: warning: '{0}' has no checksum "
                     "'{0}.sha256': its rows are not checked by sha256\n"),
                  {sciezka});
}

OdciskPliku sprawdzSkrot(const std::string& sciezka, bool bezSumyKontrolnej) {
  std::string nazwaSkrotu = sciezka + ".sha256";
  std::optional<OdciskPliku> obliczony = odcisk(sciezka);
  if (!obliczony) return {};
  std::error_code blad;
  if (!std::filesystem::exists(nazwaSkrotu, blad)) {
    if (bezSumyKontrolnej) return *obliczony;
    throw BladWejscia(wypelnij(
        tr("'{0}' has no checksum '{1}', so nothing shows that its rows are "
           "unchanged; to read it all the same, give --no-checksum"),
        {sciezka, nazwaSkrotu}));
  }
  std::ifstream plikSkrotu(nazwaSkrotu, std::ios::binary);
  std::string linia;
  std::getline(plikSkrotu, linia);
  std::string zapisany = zapisanySkrot(linia);
  if (zapisany.empty())
    throw BladWejscia(
        wypelnij(tr("'{0}' is not a sha256 checksum"), {nazwaSkrotu}));
  if (zapisany != obliczony->skrot)
    throw BladWejscia(wypelnij(tr("'{0}' does not match its checksum '{1}' "
                                  "(the file was changed or replaced)"),
                               {sciezka, nazwaSkrotu}));
  sprawdzNazwe(sciezka, nazwaSkrotu, linia);
  obliczony->zeSkrotem = true;
  return *obliczony;
}

}  // namespace lotnisko
