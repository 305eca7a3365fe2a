#ifndef LOTNISKO_EKSPERYMENT_ZAPIS_PLIKU_H_
#define LOTNISKO_EKSPERYMENT_ZAPIS_PLIKU_H_

#include <string>
#include <string_view>

// A file that appears whole or not at all. Opening creates a temporary file
// beside the target, so an unwritable path shows before a long experiment
// starts; the text goes there and one rename puts it in place. Until then
// the target is untouched, and a file never written is removed.
class ZapisPliku {
 public:
  // Throws BladWejscia with the reason when the path cannot be written.
  explicit ZapisPliku(std::string sciezka);
  ~ZapisPliku();
  ZapisPliku(const ZapisPliku&) = delete;
  ZapisPliku& operator=(const ZapisPliku&) = delete;

  // Throws BladWykonania when the text cannot be written whole.
  void zatwierdz(std::string_view tresc);

  const std::string& sciezka() const { return cel; }

 private:
  void zapiszWszystko(std::string_view tresc);

  std::string cel;
  std::string tymczasowy;
  int plik = -1;
};

#endif  // LOTNISKO_EKSPERYMENT_ZAPIS_PLIKU_H_
