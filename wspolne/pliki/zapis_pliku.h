#ifndef LOTNISKO_WSPOLNE_PLIKI_ZAPIS_PLIKU_H_
#define LOTNISKO_WSPOLNE_PLIKI_ZAPIS_PLIKU_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "wspolne/pliki/sha256.h"

namespace lotnisko {

// A file that appears whole or not at all. The path is checked when the
// object is made, before a long experiment, yet nothing is left on disk
// then: the text goes to a temporary file beside the target, whole at the
// end or in pieces as it is made, and one rename puts it in place. Where
// the file system allows, the temporary file has no name until then, so
// even a killed program leaves nothing. A link stays a link (the file it
// names is replaced) and a replaced file keeps its owner, group and mode,
// as with the shell's `>`; a user's own file in a group the user is not in
// cannot be made again with that group, so the text is copied into it at
// the end, as `>` would. A second interrupt removes the temporary file.
// A pipe, a character device or the file behind standard output or error
// is no file to replace: it is written in place, as `>` would.
class ZapisPliku {
 public:
  // "-" is standard output, written in place.
  // Throws BladWejscia with the reason when the path is no regular file,
  // `>` could not write it, it is read-only (mode 444, even for root), its
  // directory takes no new file, or the replaced file's owner could not be
  // kept (a file of another user, unless run by root).
  explicit ZapisPliku(const std::string& sciezka);
  // Removes the temporary file if it was never put in place.
  ~ZapisPliku();
  ZapisPliku(const ZapisPliku&) = delete;
  ZapisPliku& operator=(const ZapisPliku&) = delete;

  // Writes the text whole to the temporary file; then zatwierdz() puts it
  // in place. Both throw BladWykonania with the reason.
  void przygotuj(std::string_view tresc);
  void zatwierdz();

  // The same for a text made in pieces, e.g. rows as runs end: otworz()
  // makes the temporary file, dopisz() adds a piece, zamknij() ends the
  // text; then zatwierdz(). Each throws BladWykonania with the reason.
  void otworz();
  void dopisz(std::string_view kawalek);
  void zamknij();

  // Puts what was written so far, ended, at `inna` (a path in the same
  // directory, e.g. work kept after an interrupt or a failure) instead of
  // the target. Throws BladWykonania with the reason, also when a piece
  // failed to be written (the text is not whole) or the file is already in
  // place.
  void zatwierdzJako(const std::filesystem::path& inna);

  // Puts a copy of what was written so far (whole pieces only) at `inna`,
  // with its digest when this file has one, and goes on writing: a long
  // run keeps its rows now and then, so that a kill or a power loss costs
  // only what came after. The copy and its digest replace the old pair as
  // one: the digest waits beside them as PLIK.sha256.nowy until the copy is
  // in place, and dokonczKopie() ends a pair a kill left in between. Throws
  // BladWykonania with the reason.
  void zachowajKopie(const std::filesystem::path& inna);

  // Ends what a kill during zachowajKopie() left at `inna`: the waiting
  // digest becomes the file's when it is the digest of the file there, and
  // is removed otherwise (the old pair then stands).
  static void dokonczKopie(const std::filesystem::path& inna);

  // The file gets a digest beside it, PLIK.sha256 in the form sha256sum -c
  // checks, written with the file and put in place right after it (also
  // beside a file kept under another name). A file written in place has
  // none. Call before the first piece is written.
  void zeSkrotem();

  // The file to be replaced: absolute, with every link followed, so two
  // spellings of one file give the same path.
  const std::filesystem::path& sciezka() const { return cel; }
  // Written in place (a pipe, a device, standard output): there is no
  // whole-or-nothing, and nothing can be kept beside it.
  bool pisanyWMiejscu() const { return wMiejscu; }
  // The program's own standard output ("-", /dev/stdout, or the file it is
  // redirected to): whatever else the program prints there mixes with it.
  bool naStandardowymWyjsciu() const { return standardowy == 1; }

 private:
  void naStandardoweWyjscie();
  void przygotujWMiejscu(const std::string& sciezka, const struct stat& s);
  int otworzWMiejscu() const;
  void zamknijWMiejscu();
  std::string wzorTymczasowego() const;
  int utworzTymczasowy();
  void usunTymczasowy();
  [[noreturn]] void niepowodzenie(int numer) const;
  void oproznij();
  void wysylaj(std::size_t dopisane);
  int otworzBezNazwy() const;
  bool probaBezNazwy();
  bool nazwij(int otwarty);
  void umiesc(const std::filesystem::path& gdzie);
  void umiescSkrot(const std::filesystem::path& gdzie);
  void przepiszDoStarego();
  void skopiujDo(ZapisPliku& kopia) const;

  std::filesystem::path cel;
  std::string tymczasowy;
  bool wMiejscu = false;     // no temporary file: written where it is
  int standardowy = -1;      // the standard stream that is the target, if any
  bool bezNazwy = false;     // the temporary file has no name until the end
  bool doStarego = false;    // copied into the old file, not put in its place
  int plik = -1;             // the temporary file, while it is being written
  bool pisany = false;       // opened and not yet ended by zamknij()
  bool niepelny = false;     // a piece failed to be written
  bool umieszczony = false;  // put in place by zatwierdz()
  std::string czekajace;     // pieces not yet written
  off_t wyslane = 0;         // bytes written and sent to the disk
  off_t poprzedni = 0;       // where the last piece sent starts
  std::unique_ptr<Sha256> skrot;  // of every piece, when a digest is kept
};

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PLIKI_ZAPIS_PLIKU_H_
