#include "wspolne/pliki/zapis_pliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system follows itself.
constexpr int NAJWIECEJ_DOWIAZAN = 40;
// The longest file name when the system does not say.
constexpr long NAJDLUZSZA_NAZWA = 255;
// What a temporary name adds to the file's: "." before, ".XXXXXX" after.
constexpr std::size_t DOPISEK = 8;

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

// The file now at the path, if any; the error number, or 0.
int stan(const fs::path& p, std::optional<struct stat>& plik) {
  struct stat s {};
  plik.reset();
  if (stat(p.c_str(), &s) == 0) plik = s;
  return plik || errno == ENOENT ? 0 : errno;
}

std::string osemkowo(mode_t tryb) {
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%04o", static_cast<unsigned>(tryb));
  return bufor;
}

// A rename would put a file where a FIFO, a device or a socket was.
// A file nobody may write was made read-only on purpose: `>` refuses it
// to every user but root, and root too is better stopped than let destroy
// it after an hour of runs. Other files need the write permission `>`
// needs.
void sprawdzStary(const fs::path& p, const struct stat& s) {
  if (S_ISDIR(s.st_mode)) throw BladWejscia(opisBledu(EISDIR));
  if (!S_ISREG(s.st_mode)) throw BladWejscia(tr("not a regular file"));
  if ((s.st_mode & 0222) == 0)
    throw BladWejscia(wypelnij(tr("a read-only file (mode {0}); change its "
                                  "mode or remove it"),
                               {osemkowo(s.st_mode & 07777)}));
  if (faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) != 0)
    throw BladWejscia(opisBledu(errno));
}

mode_t trybNowego() {
  mode_t maska = umask(0);
  umask(maska);
  return 0666 & ~maska;
}

// Gives the new file what `>` leaves to the file it writes: the owner,
// group and mode of the file replaced, or the mode open() gives a new one
// (mkstemp gives 0600). The error number, or 0.
int nadajWlasnosc(int plik, const std::optional<struct stat>& stary) {
  if (!stary) return fchmod(plik, trybNowego()) == 0 ? 0 : errno;
  struct stat nowy {};
  if (fstat(plik, &nowy) != 0) return errno;
  bool inny = nowy.st_uid != stary->st_uid || nowy.st_gid != stary->st_gid;
  if (inny && fchown(plik, stary->st_uid, stary->st_gid) != 0) return errno;
  // Changing the owner clears set-id bits: the mode comes after.
  return fchmod(plik, stary->st_mode & 07777) == 0 ? 0 : errno;
}

// The file is the user's own, yet in a group the user is not in: the
// kernel lets the user write it but not give a new file that group, so the
// text is copied into it instead of replacing it.
bool mozeByc(int plik, uid_t wlasciciel) {
  return fchown(plik, wlasciciel, static_cast<gid_t>(-1)) == 0;
}

// Pieces are gathered to this size before they are written.
constexpr std::size_t BUFOR = 1 << 20;

// Writes the whole text; the error number, or 0.
int zapisz(int plik, std::string_view tresc) {
  while (!tresc.empty()) {
    ssize_t n = write(plik, tresc.data(), tresc.size());
    if (n < 0 && errno != EINTR) return errno;
    if (n > 0) tresc.remove_prefix(static_cast<std::size_t>(n));
    // A pipe whose reader does not read blocks the write: an interrupt
    // ends the wait (EINTR, or a part written), as it ends the program.
    if (!tresc.empty()) sprawdzPrzerwanie();
  }
  return 0;
}

// Copies the rest of `z` to `do_`, sent to the disk; the error number, or 0.
int przepisz(int z, int do_) {
  std::vector<char> bufor(1 << 16);
  for (;;) {
    ssize_t n = read(z, bufor.data(), bufor.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    int blad = zapisz(do_, {bufor.data(), static_cast<std::size_t>(n)});
    if (blad != 0) return blad;
  }
  return fsync(do_) == 0 ? 0 : errno;
}

// The standard stream (1 or 2) that is this very file, or -1.
int strumienStandardowy(const struct stat& s) {
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat f {};
    if (fstat(fd, &f) == 0 && f.st_dev == s.st_dev && f.st_ino == s.st_ino)
      return fd;
  }
  return -1;
}

// A pipe, a terminal or /dev/null is no file to replace, and the file
// behind a redirected standard output is the program's own output: those
// are written in place, where a rename would put a new file instead.
bool doPisaniaWMiejscu(const struct stat& s) {
  return S_ISCHR(s.st_mode) || S_ISFIFO(s.st_mode) ||
         strumienStandardowy(s) >= 0;
}

// The digest file of `plik`, written and waiting to be put in place:
// "HEX  NAME", the name without its directory, as sha256sum writes it; at
// `gdzie` when not PLIK.sha256.
std::unique_ptr<ZapisPliku> przygotujSkrot(const fs::path& plik,
                                           const std::string& hex,
                                           fs::path gdzie = {}) {
  if (gdzie.empty()) gdzie = plik.string() + ".sha256";
  std::unique_ptr<ZapisPliku> z;
  try {
    z = std::make_unique<ZapisPliku>(gdzie.string());
  } catch (const BladWejscia& b) {
    throw BladWykonania(b.what());
  }
  z->przygotuj(hex + "  " + plik.filename().string() + "\n");
  return z;
}

// The digest waiting beside a copy until the copy is in place.
fs::path czekajacySkrot(const fs::path& plik) {
  return plik.string() + ".sha256.nowy";
}

// The digest of the file as 64 hex digits, or empty when it cannot be read.
std::string skrotPliku(const fs::path& plik) {
  std::ifstream wejscie(plik, std::ios::binary);
  if (!wejscie) return {};
  Sha256 s;
  std::vector<char> bufor(1 << 16);
  while (
      wejscie.read(bufor.data(), static_cast<std::streamsize>(bufor.size())) ||
      wejscie.gcount() > 0)
    s.dodaj({bufor.data(), static_cast<std::size_t>(wejscie.gcount())});
  return wejscie.bad() ? std::string() : s.hex();
}

}  // namespace

ZapisPliku::ZapisPliku(const std::string& sciezka) {
  if (sciezka == "-") {
    naStandardoweWyjscie();
    return;
  }
  if (sciezka.empty() || sciezka.back() == '/')
    throw BladWejscia(tr("no file name"));
  struct stat teraz {};
  if (stat(sciezka.c_str(), &teraz) == 0 && doPisaniaWMiejscu(teraz)) {
    przygotujWMiejscu(sciezka, teraz);
    return;
  }
  cel = bezDowiazan(sciezka);
  std::optional<struct stat> stary;
  int blad = stan(cel, stary);
  if (blad != 0) throw BladWejscia(opisBledu(blad));
  if (stary) sprawdzStary(cel, *stary);
  // A trial file shows now that the directory takes new files and that
  // the replaced file's owner, group and mode can be kept.
  int proba = utworzTymczasowy();
  if (proba < 0) throw BladWejscia(opisBledu(errno));
  blad = nadajWlasnosc(proba, stary);
  doStarego = blad == EPERM && stary && mozeByc(proba, stary->st_uid);
  close(proba);
  usunTymczasowy();
  if (doStarego) return;
  if (blad == EPERM && stary)
    throw BladWejscia(wypelnij(
        tr("a file of another owner (user {0}, group "
           "{1}): a replacement would not keep it"),
        {std::to_string(stary->st_uid), std::to_string(stary->st_gid)}));
  if (blad != 0) throw BladWejscia(opisBledu(blad));
  bezNazwy = probaBezNazwy();
}

void ZapisPliku::naStandardoweWyjscie() {
  cel = "/dev/stdout";
  wMiejscu = true;
  standardowy = STDOUT_FILENO;
}

void ZapisPliku::przygotujWMiejscu(const std::string& sciezka,
                                   const struct stat& s) {
  cel = fs::absolute(sciezka);
  wMiejscu = true;
  standardowy = strumienStandardowy(s);
  if (standardowy < 0 &&
      faccessat(AT_FDCWD, sciezka.c_str(), W_OK, AT_EACCESS) != 0)
    throw BladWejscia(opisBledu(errno));
}

// The standard stream through a copy of its descriptor, so the text goes
// after what the program printed there; a pipe or a device opened as `>`
// would open it.
int ZapisPliku::otworzWMiejscu() const {
  if (standardowy >= 0) return fcntl(standardowy, F_DUPFD_CLOEXEC, 0);
  // A FIFO opens only once it has a reader: an interrupt ends the wait.
  for (int i = 0; i < 1000; ++i) {
    sprawdzPrzerwanie();
    int otwarty = open(cel.c_str(), O_WRONLY | O_CLOEXEC);
    if (otwarty >= 0 || errno != EINTR) return otwarty;
  }
  return -1;
}

ZapisPliku::~ZapisPliku() {
  if (plik >= 0) close(plik);
  usunTymczasowy();
}

// A file with no name in the directory, named only when it is put in
// place, leaves nothing behind even when the program is killed (SIGKILL)
// while it is written. Not every file system has them.
int ZapisPliku::otworzBezNazwy() const {
  return open(cel.parent_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

bool ZapisPliku::probaBezNazwy() {
  int proba = otworzBezNazwy();
  if (proba < 0) return false;
  bool dobra = nazwij(proba);
  close(proba);
  usunTymczasowy();
  return dobra;
}

// Gives the file with no name a temporary name beside the target.
bool ZapisPliku::nazwij(int otwarty) {
  int proba = utworzTymczasowy();
  if (proba < 0) return false;
  close(proba);
  unlink(tymczasowy.c_str());
  std::string przezProc = "/proc/self/fd/" + std::to_string(otwarty);
  if (linkat(AT_FDCWD, przezProc.c_str(), AT_FDCWD, tymczasowy.c_str(),
             AT_SYMLINK_FOLLOW) == 0)
    return true;
  int blad = errno;
  usunTymczasowy();
  errno = blad;
  return false;
}

// "." + the name + ".XXXXXX", the name cut when that would be too long for
// the directory: whenever the file's name fits, so does the temporary one.
std::string ZapisPliku::wzorTymczasowego() const {
  fs::path katalog = cel.parent_path();
  long najwiecej = pathconf(katalog.c_str(), _PC_NAME_MAX);
  if (najwiecej <= 0) najwiecej = NAJDLUZSZA_NAZWA;
  std::string nazwa = cel.filename().string();
  std::size_t miejsce = static_cast<std::size_t>(najwiecej) - DOPISEK;
  if (nazwa.size() > miejsce) nazwa.resize(miejsce);
  return (katalog / ("." + nazwa + ".XXXXXX")).string();
}

int ZapisPliku::utworzTymczasowy() {
  std::string wzor = wzorTymczasowego();
  std::vector<char> bufor(wzor.begin(), wzor.end());
  bufor.push_back('\0');
  TworzenieTymczasowego tworzenie;
  int otwarty = mkstemp(bufor.data());
  if (otwarty < 0) return otwarty;
  if (!tworzenie.zapamietaj(bufor.data())) {
    close(otwarty);
    unlink(bufor.data());
    errno = ENAMETOOLONG;
    return -1;
  }
  tymczasowy = bufor.data();
  return otwarty;
}

void ZapisPliku::usunTymczasowy() {
  if (tymczasowy.empty()) return;
  unlink(tymczasowy.c_str());
  zapomnijTymczasowy(tymczasowy.c_str());
  tymczasowy.clear();
}

void ZapisPliku::niepowodzenie(int numer) const {
  throw BladWykonania(cel.string() + ": " + opisBledu(numer));
}

void ZapisPliku::przygotuj(std::string_view tresc) {
  otworz();
  dopisz(tresc);
  zamknij();
}

void ZapisPliku::otworz() {
  if (wMiejscu)
    plik = otworzWMiejscu();
  else
    plik = bezNazwy ? otworzBezNazwy() : utworzTymczasowy();
  if (plik < 0) niepowodzenie(errno);
  pisany = true;
  wyslane = poprzedni = 0;
}

void ZapisPliku::zeSkrotem() {
  if (!wMiejscu) skrot = std::make_unique<Sha256>();
}

void ZapisPliku::dopisz(std::string_view kawalek) {
  if (skrot) skrot->dodaj(kawalek);
  czekajace += kawalek;
  if (czekajace.size() >= BUFOR) oproznij();
}

void ZapisPliku::oproznij() {
  // Not whole until the piece is: an interrupt may cut it short.
  bool byl = niepelny;
  niepelny = true;
  int blad = zapisz(plik, czekajace);
  niepelny = byl || blad != 0;
  if (blad == 0) wysylaj(czekajace.size());
  czekajace.clear();
  if (blad != 0) niepowodzenie(blad);
}

// Sends each piece to the disk as it is written, waiting for the one
// before: the fsync at the end, which no signal interrupts, then has at
// most a piece left, however long the file, so that an interrupt ends the
// program at once. A file system without this gets it all at the end.
void ZapisPliku::wysylaj(std::size_t dopisane) {
  if (wMiejscu) return;
  if (wyslane > 0)
    sync_file_range(plik, poprzedni, wyslane - poprzedni,
                    SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                        SYNC_FILE_RANGE_WAIT_AFTER);
  poprzedni = wyslane;
  auto dlugosc = static_cast<off_t>(dopisane);
  sync_file_range(plik, wyslane, dlugosc, SYNC_FILE_RANGE_WRITE);
  wyslane += dlugosc;
}

void ZapisPliku::zamknij() {
  pisany = false;
  oproznij();
  if (wMiejscu) return zamknijWMiejscu();
  std::optional<struct stat> stary;
  int blad = stan(cel, stary);
  // Copied into the old file, the text needs no owner of its own; kept
  // under another name, it is a new file.
  if (blad == 0) blad = nadajWlasnosc(plik, doStarego ? std::nullopt : stary);
  if (blad == 0 && fsync(plik) != 0) blad = errno;
  // A file with no name stays open until it gets one.
  if (blad == 0 && bezNazwy) return;
  if (close(plik) != 0 && blad == 0) blad = errno;
  plik = -1;
  if (blad != 0) niepowodzenie(blad);
}

void ZapisPliku::zamknijWMiejscu() {
  int zamkniety = close(plik);
  plik = -1;
  if (zamkniety != 0) niepowodzenie(errno);
}

void ZapisPliku::zatwierdz() {
  if (!wMiejscu) umiesc(cel);
  umieszczony = true;
}

void ZapisPliku::zatwierdzJako(const fs::path& inna) {
  if (umieszczony)
    throw BladWykonania(
        wypelnij(tr("{0}: already written in its place"), {cel.string()}));
  if (niepelny)
    throw BladWykonania(
        wypelnij(tr("{0}: it was not written whole"), {cel.string()}));
  if (pisany) zamknij();
  if (wMiejscu)
    throw BladWykonania(wypelnij(
        tr("{0}: written in place, there is nothing to keep beside it"),
        {cel.string()}));
  umiesc(inna);
}

void ZapisPliku::umiesc(const fs::path& gdzie) {
  if (bezNazwy && !nazwij(plik)) niepowodzenie(errno);
  if (bezNazwy) {
    int zamkniety = close(plik);
    plik = -1;
    if (zamkniety != 0) niepowodzenie(errno);
  }
  // The digest is whole on disk before the file moves, and follows it at
  // once: a crash between the two renames leaves a mismatch that a reader
  // refuses, never a wrong file taken as checked.
  std::unique_ptr<ZapisPliku> plikSkrotu;
  if (skrot) plikSkrotu = przygotujSkrot(gdzie, skrot->hex());
  if (doStarego && gdzie == cel)
    przepiszDoStarego();
  else if (std::rename(tymczasowy.c_str(), gdzie.c_str()) != 0)
    niepowodzenie(errno);
  zapomnijTymczasowy(tymczasowy.c_str());
  tymczasowy.clear();
  if (plikSkrotu) plikSkrotu->zatwierdz();
}

// As `>` writes it: the old file keeps its owner, group and mode, but is
// not whole while the text is copied in.
void ZapisPliku::przepiszDoStarego() {
  int zrodlo = open(tymczasowy.c_str(), O_RDONLY | O_CLOEXEC);
  if (zrodlo < 0) niepowodzenie(errno);
  int stary = open(cel.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  int blad = stary < 0 ? errno : przepisz(zrodlo, stary);
  close(zrodlo);
  if (stary >= 0 && close(stary) != 0 && blad == 0) blad = errno;
  if (blad != 0) niepowodzenie(blad);
  unlink(tymczasowy.c_str());
}

// Bytes 0..wyslane of this file at the end of the copy's; the kernel copies
// them where it can, without passing them through the program.
void ZapisPliku::skopiujDo(ZapisPliku& kopia) const {
  off_t od = 0;
  while (od < wyslane) {
    auto reszta = static_cast<std::size_t>(wyslane - od);
    ssize_t n = copy_file_range(plik, &od, kopia.plik, nullptr, reszta, 0);
    if (n > 0) continue;
    if (n < 0 && errno == EINTR) continue;
    std::vector<char> bufor(std::min<std::size_t>(reszta, 1 << 16));
    n = pread(plik, bufor.data(), bufor.size(), od);
    if (n <= 0) kopia.niepowodzenie(n < 0 ? errno : EIO);
    int blad = zapisz(kopia.plik, {bufor.data(), static_cast<std::size_t>(n)});
    if (blad != 0) kopia.niepowodzenie(blad);
    od += n;
  }
}

void ZapisPliku::zachowajKopie(const fs::path& inna) {
  assert(pisany && !wMiejscu);
  if (niepelny)
    throw BladWykonania(
        wypelnij(tr("{0}: it was not written whole"), {cel.string()}));
  if (!czekajace.empty()) oproznij();
  std::unique_ptr<ZapisPliku> kopia;
  try {
    kopia = std::make_unique<ZapisPliku>(inna.string());
  } catch (const BladWejscia& b) {
    throw BladWykonania(b.what());
  }
  kopia->otworz();
  skopiujDo(*kopia);
  kopia->zamknij();
  std::unique_ptr<ZapisPliku> plikSkrotu;
  if (skrot) {
    Sha256 dotad = *skrot;
    plikSkrotu = przygotujSkrot(inna, dotad.hex(), czekajacySkrot(inna));
    plikSkrotu->zatwierdz();
  }
  kopia->zatwierdz();
  if (skrot) dokonczKopie(inna);
}

void ZapisPliku::dokonczKopie(const fs::path& inna) {
  fs::path czekajacy = czekajacySkrot(inna);
  std::ifstream wejscie(czekajacy);
  std::string hex;
  if (!(wejscie >> hex)) {
    std::error_code blad;
    fs::remove(czekajacy, blad);
    return;
  }
  wejscie.close();
  fs::path skrotKopii = inna.string() + ".sha256";
  if (hex == skrotPliku(inna) &&
      std::rename(czekajacy.c_str(), skrotKopii.c_str()) == 0)
    return;
  unlink(czekajacy.c_str());
}

}  // namespace lotnisko
