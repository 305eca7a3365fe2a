#include "wyjscie/odlozone_wiersze.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdlib>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// Below this a buffer would go to the file in pieces too small to be worth
// a write.
constexpr std::size_t NAJMNIEJ_NA_STRUMIEN = std::size_t{16} << 10;

[[noreturn]] void blad(int numer) {
  throw BladWykonania(
      wypelnij(tr("cannot keep the rows by hour in a temporary file: {0}"),
               {opisBledu(numer)}));
}

// A file with no name, gone when closed: O_TMPFILE where the file system
// has it, else one made and removed at once.
int bezNazwy(const std::filesystem::path& katalog) {
  int f = ::open(katalog.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (f >= 0) return f;
  std::string wzor = (katalog / ".lotnisko-godziny-XXXXXX").string();
  f = ::mkostemp(wzor.data(), O_CLOEXEC);
  if (f >= 0) ::unlink(wzor.c_str());
  return f;
}

}  // namespace

OdlozoneWiersze::OdlozoneWiersze(std::size_t strumieni, std::filesystem::path k,
                                 std::size_t bajtow)
    : katalog(std::move(k)),
      naStrumien(std::max(NAJMNIEJ_NA_STRUMIEN,
                          bajtow / std::max<std::size_t>(1, strumieni))),
      bufory(strumieni),
      kawalki(strumieni) {}

OdlozoneWiersze::~OdlozoneWiersze() {
  if (plik >= 0) ::close(plik);
}

void OdlozoneWiersze::dopisz(std::size_t strumien, std::string_view tekst) {
  assert(strumien < bufory.size());
  bufory[strumien] += tekst;
  if (bufory[strumien].size() >= naStrumien) odloz(strumien);
}

void OdlozoneWiersze::otworz() {
  std::error_code e;
  if (!katalog.empty()) plik = bezNazwy(katalog);
  if (plik < 0) plik = bezNazwy(std::filesystem::temp_directory_path(e));
  if (plik < 0) blad(errno);
}

void OdlozoneWiersze::odloz(std::size_t strumien) {
  if (plik < 0) otworz();
  std::string& b = bufory[strumien];
  for (std::size_t zapisane = 0; zapisane < b.size();) {
    ssize_t n = ::pwrite(plik, b.data() + zapisane, b.size() - zapisane,
                         koniec + static_cast<off_t>(zapisane));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) blad(n < 0 ? errno : ENOSPC);
    zapisane += static_cast<std::size_t>(n);
  }
  kawalki[strumien].push_back({koniec, b.size()});
  koniec += static_cast<off_t>(b.size());
  b.clear();
}

void OdlozoneWiersze::oddaj(
    std::size_t strumien,
    const std::function<void(std::string_view)>& dalej) const {
  assert(strumien < bufory.size());
  std::string b;
  for (const Kawalek& k : kawalki[strumien]) {
    b.resize(k.bajtow);
    for (std::size_t przeczytane = 0; przeczytane < k.bajtow;) {
      ssize_t n = ::pread(plik, b.data() + przeczytane, k.bajtow - przeczytane,
                          k.od + static_cast<off_t>(przeczytane));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) blad(n < 0 ? errno : EIO);
      przeczytane += static_cast<std::size_t>(n);
    }
    dalej(b);
  }
  if (!bufory[strumien].empty()) dalej(bufory[strumien]);
}

}  // namespace lotnisko
