#ifndef LOTNISKO_WSPOLNE_PLIKI_PLIKI_WYJSCIA_H_
#define LOTNISKO_WSPOLNE_PLIKI_PLIKI_WYJSCIA_H_

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/pliki/zapis_pliku.h"

namespace lotnisko {

// The output files one command asks for. Every path is checked when it is
// added, before any work, and the program keeps the handle it gets back;
// the texts wait until all are made; then every file is written, and only
// then are they all put in place, so a failure or an interrupt before that
// leaves none of them. The set owns the files; a handle only points at one.
class PlikiWyjscia {
 public:
  class Plik;

  // Checks the path of `opcja` and returns its file; an empty path asks for
  // none and gives an empty handle. `obok` are the endings of the files the
  // program may put beside it (".sha256": its digest). Throws BladWejscia:
  // "opcja --csv: nie mozna zapisac 'x': ...", "opcje --csv i --json
  // wskazuja ten sam plik 'x'", or "opcje --csv i --json: 'x.sha256' ..."
  // when one output is a file another puts beside itself.
  Plik dodaj(const char* opcja, const std::string& sciezka,
             const std::vector<std::string>& obok = {});

  // Writes every file and puts them all in place, unless `stop` is set once
  // they are written: then none is kept and the result is false. Throws
  // BladWykonania with the reason.
  bool zapisz(const std::atomic<bool>* stop = nullptr);

 private:
  struct Wyjscie {
    std::string opcja;
    std::unique_ptr<ZapisPliku> plik;
    std::string tresc{};
    bool naBiezaco = false;
    std::vector<std::filesystem::path> obok{};
  };

  static void sprawdzPare(const Wyjscie& stare, const Wyjscie& nowe);
  static BladWejscia obokSwojego(const Wyjscie& stare, const Wyjscie& nowe,
                                 const Wyjscie& kladace,
                                 const std::filesystem::path& miejsce);

  // Each in a place of its own, so a handle outlives later additions.
  std::vector<std::unique_ptr<Wyjscie>> wyjscia;
};

// One file of a PlikiWyjscia, valid while the set lives. An empty handle
// (a file not asked for) is false, and every call on it does nothing.
class PlikiWyjscia::Plik {
 public:
  Plik() = default;

  explicit operator bool() const { return wyjscie != nullptr; }

  // As ZapisPliku::sciezka() gives it; empty for an empty handle.
  std::filesystem::path sciezka() const;

  // Written in place (a pipe, a device, standard output): nothing can be
  // kept beside it.
  bool wMiejscu() const;

  // Written on the program's standard output (ZapisPliku::
  // naStandardowymWyjsciu).
  bool naStandardowymWyjsciu() const;

  // The file gets a digest file beside it (ZapisPliku::zeSkrotem).
  void zeSkrotem();

  // The text the file gets.
  void ustawTresc(std::string tresc);

  // The file's temporary file, open to be written in pieces as they are
  // made (ZapisPliku::dopisz) instead of one text at the end; zapisz() ends
  // it. nullptr for an empty handle.
  ZapisPliku* naBiezaco();

 private:
  friend class PlikiWyjscia;
  explicit Plik(Wyjscie* w) : wyjscie(w) {}

  Wyjscie* wyjscie = nullptr;
};

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PLIKI_PLIKI_WYJSCIA_H_
