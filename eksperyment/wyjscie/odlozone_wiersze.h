#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_ODLOZONE_WIERSZE_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_ODLOZONE_WIERSZE_H_

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lotnisko {

// Texts of several streams that come mixed and must go out one stream
// after another, e.g. the rows by hour of many points, made run by run and
// written point by point: each stream keeps a small buffer, and what
// outgrows it waits in a temporary file without a name, so the memory stays
// bounded however long the experiment. Owns the file (made only when a
// buffer first outgrows its share, in `katalog`, else in the system's
// temporary folder) and closes it when destroyed.
class OdlozoneWiersze {
 public:
  // `strumieni` streams sharing about `bajtow` bytes of buffers.
  OdlozoneWiersze(std::size_t strumieni, std::filesystem::path katalog,
                  std::size_t bajtow = std::size_t{32} << 20);
  ~OdlozoneWiersze();
  OdlozoneWiersze(const OdlozoneWiersze&) = delete;
  OdlozoneWiersze& operator=(const OdlozoneWiersze&) = delete;

  // Adds `tekst` to the end of stream `strumien`. Throws BladWykonania with
  // the reason when the temporary file cannot be made or written.
  void dopisz(std::size_t strumien, std::string_view tekst);

  // Gives stream `strumien`, whole and in order, to `dalej` in pieces.
  // Throws BladWykonania when the temporary file cannot be read.
  void oddaj(std::size_t strumien,
             const std::function<void(std::string_view)>& dalej) const;

 private:
  struct Kawalek {
    off_t od = 0;
    std::size_t bajtow = 0;
  };

  void odloz(std::size_t strumien);
  void otworz();

  std::filesystem::path katalog;
  std::size_t naStrumien;
  std::vector<std::string> bufory;
  std::vector<std::vector<Kawalek>> kawalki;
  int plik = -1;
  off_t koniec = 0;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_ODLOZONE_WIERSZE_H_
