#include "wspolne/zapis_pliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "wspolne/bledy.h"

namespace lotnisko {

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system follows itself.
constexpr int NAJWIECEJ_DOWIAZAN = 40;

// Follows links to the file they name, even one not made yet, as the
// shell's `>` does.
fs::path bezDowiazan(fs::path p) {
  std::error_code blad;
  for (int i = 0; fs::is_symlink(p, blad); ++i) {
    if (i == NAJWIECEJ_DOWIAZAN) throw BladWejscia(opisBledu(ELOOP));
    p = p.parent_path() / fs::read_symlink(p, blad);
  }
  fs::path pelna = fs::weakly_canonical(fs::absolute(p, blad), blad);
  if (blad) throw BladWejscia(opisBledu(blad.value()));
  return pelna;
}

// A rename would put a file where a FIFO, a device or a socket was.
void sprawdzRodzaj(const fs::path& p) {
  struct stat s {};
  int wynik = stat(p.c_str(), &s);
  if (wynik != 0 && errno == ENOENT) return;
  if (wynik != 0) throw BladWejscia(opisBledu(errno));
  if (S_ISDIR(s.st_mode)) throw BladWejscia(opisBledu(EISDIR));
  if (!S_ISREG(s.st_mode)) throw BladWejscia("nie jest zwyklym plikiem");
}

// The permissions of the file replaced, or those open() gives a new one
// (mkstemp gives 0600).
mode_t uprawnienia(const fs::path& p) {
  struct stat s {};
  if (stat(p.c_str(), &s) == 0) return s.st_mode & 07777;
  mode_t maska = umask(0);
  umask(maska);
  return 0666 & ~maska;
}

// Writes the whole text with its permissions; the error number, or 0.
int zapisz(int plik, std::string_view tresc, mode_t tryb) {
  while (!tresc.empty()) {
    ssize_t n = write(plik, tresc.data(), tresc.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    tresc.remove_prefix(static_cast<std::size_t>(n));
  }
  return fchmod(plik, tryb) == 0 && fsync(plik) == 0 ? 0 : errno;
}

}  // namespace

ZapisPliku::ZapisPliku(const std::string& sciezka) {
  if (sciezka.empty() || sciezka.back() == '/')
    throw BladWejscia("brak nazwy pliku");
  cel = bezDowiazan(sciezka);
  sprawdzRodzaj(cel);
  // A trial file shows now that the directory takes new files.
  int proba = utworzTymczasowy();
  if (proba < 0) throw BladWejscia(opisBledu(errno));
  close(proba);
  unlink(tymczasowy.c_str());
  tymczasowy.clear();
}

ZapisPliku::~ZapisPliku() {
  if (!tymczasowy.empty()) unlink(tymczasowy.c_str());
}

int ZapisPliku::utworzTymczasowy() {
  std::string wzor =
      (cel.parent_path() / ("." + cel.filename().string() + ".XXXXXX"))
          .string();
  std::vector<char> bufor(wzor.begin(), wzor.end());
  bufor.push_back('\0');
  int plik = mkstemp(bufor.data());
  if (plik >= 0) tymczasowy = bufor.data();
  return plik;
}

void ZapisPliku::niepowodzenie(int numer) const {
  throw BladWykonania(cel.string() + ": " + opisBledu(numer));
}

void ZapisPliku::przygotuj(std::string_view tresc) {
  int plik = utworzTymczasowy();
  if (plik < 0) niepowodzenie(errno);
  int blad = zapisz(plik, tresc, uprawnienia(cel));
  if (close(plik) != 0 && blad == 0) blad = errno;
  if (blad != 0) niepowodzenie(blad);
}

void ZapisPliku::zatwierdz() {
  if (std::rename(tymczasowy.c_str(), cel.c_str()) != 0) niepowodzenie(errno);
  tymczasowy.clear();
}

}  // namespace lotnisko
