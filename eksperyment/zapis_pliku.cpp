#include "zapis_pliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bledy.h"

namespace {

std::string katalog(const std::string& sciezka) {
  std::size_t ukosnik = sciezka.rfind('/');
  if (ukosnik == std::string::npos) return ".";
  return ukosnik == 0 ? "/" : sciezka.substr(0, ukosnik);
}

std::string nazwa(const std::string& sciezka) {
  return sciezka.substr(sciezka.rfind('/') + 1);
}

void sprawdzCel(const std::string& sciezka) {
  struct stat s {};
  if (sciezka.empty() || sciezka.back() == '/')
    throw BladWejscia("brak nazwy pliku");
  if (stat(sciezka.c_str(), &s) == 0 && S_ISDIR(s.st_mode))
    throw BladWejscia(opisBledu(EISDIR));
}

// The permissions a new file gets from open(): mkstemp gives 0600.
mode_t uprawnieniaNowegoPliku() {
  mode_t maska = umask(0);
  umask(maska);
  return 0666 & ~maska;
}

}  // namespace

ZapisPliku::ZapisPliku(std::string sciezka) : cel(std::move(sciezka)) {
  sprawdzCel(cel);
  std::string wzor = katalog(cel) + "/." + nazwa(cel) + ".XXXXXX";
  std::vector<char> bufor(wzor.begin(), wzor.end());
  bufor.push_back('\0');
  plik = mkstemp(bufor.data());
  if (plik < 0) throw BladWejscia(opisBledu(errno));
  tymczasowy = bufor.data();
  fchmod(plik, uprawnieniaNowegoPliku());
}

ZapisPliku::~ZapisPliku() {
  if (plik < 0) return;
  close(plik);
  unlink(tymczasowy.c_str());
}

void ZapisPliku::zapiszWszystko(std::string_view tresc) {
  while (!tresc.empty()) {
    ssize_t n = write(plik, tresc.data(), tresc.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw BladWykonania(cel + ": " + opisBledu(errno));
    tresc.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fsync(plik) != 0) throw BladWykonania(cel + ": " + opisBledu(errno));
}

void ZapisPliku::zatwierdz(std::string_view tresc) {
  zapiszWszystko(tresc);
  int wynik = close(plik);
  plik = -1;
  if (wynik != 0 || std::rename(tymczasowy.c_str(), cel.c_str()) != 0) {
    int blad = errno;
    unlink(tymczasowy.c_str());
    throw BladWykonania(cel + ": " + opisBledu(blad));
  }
}
