#ifndef LOTNISKO_EKSPERYMENT_ZRODLA_WZNOWIENIE_H_
#define LOTNISKO_EKSPERYMENT_ZRODLA_WZNOWIENIE_H_

#include <lotnisko/parametry.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pliki/zachowane_wiersze.h"
#include "przebiegi/oddane.h"
#include "przebiegi/przeprowadzenie.h"
#include "wspolne/pliki/zapis_pliku.h"

namespace lotnisko {

// What an interrupt keeps of an experiment with --csv PLIK.csv: its rows so
// far, in PLIK.csv.przerwany.
inline constexpr const char* PRZYROSTEK_PRZERWANEGO = ".przerwany";

// The bookkeeping of interrupts and of going on after one (--wznow): where
// an interrupt keeps the CSV rows handed on, the rows kept before and read
// back in place of their runs, and the messages that say what is left and
// how to go on. Owns the reader of the kept rows.
class Wznowienie {
 public:
  // Checked before any run, for the --csv file `csv` (empty: none, and
  // nothing is kept): rows kept before are neither ignored nor lost (a new
  // interrupt would replace them), resuming (`wznow`) needs them, and an
  // interrupt could keep the rows. `polecenie` is the command line, for the
  // command that goes on. Kept rows without a digest are refused unless
  // `bezSumyKontrolnej`. Throws BladWejscia with the reason.
  Wznowienie(const std::filesystem::path& csv, bool wznow,
             std::vector<std::string> polecenie, bool bezSumyKontrolnej);

  // The base of the kept rows: an experiment whose base came from the
  // clock goes on with it.
  std::optional<std::uint32_t> baza() const;

  // The experiment the kept rows must belong to; throws BladWejscia
  // ("opcja --wznow: ...") when the first one does not.
  void oczekuj(const Wyniki& eksperyment);

  // Hands on the kept rows in place of their runs (nothing when not
  // resuming); a bad row throws BladWejscia ("opcja --wznow: ...").
  Zachowane zachowane(const std::atomic<bool>* stop) const;

  // Once every run is in: throws BladWejscia for a kept row no run took.
  void sprawdzKoniec() const;

  // After an interrupt or a failure: keeps the rows of `oddane` that went
  // to the --csv temporary file `csv` (nullptr without --csv) beside the
  // --csv file, unless the rows kept before hold as much, and says what is
  // left and how to go on, for the message after "przerwano; " or the
  // failure's reason.
  std::string poPrzerwaniu(ZapisPliku* csv, const Oddane& oddane) const;

  // The experiment is whole: the kept rows are removed, and `bledy` told
  // when they were read back.
  void poZakonczeniu(std::ostream& bledy) const;

  // From now on the rows handed on are kept now and then as after an
  // interrupt, so that a task killed outright (SIGKILL, a node powered off)
  // goes on from them with --wznow.
  void zapisujPunktyKontrolne();

  // After each run number handed on to the --csv temporary file `csv`
  // (nullptr without --csv): keeps the rows so far when it is time. A
  // failure to keep them is said once on `bledy` and the runs go on.
  void poNumerze(ZapisPliku* csv, const Oddane& oddane, std::ostream& bledy);

 private:
  std::string jakDokonczyc() const;
  bool czasNaPunkt(const Oddane& oddane) const;

  std::filesystem::path sciezka;
  std::unique_ptr<ZachowaneWiersze> wiersze;
  std::vector<std::string> polecenie;

  using Zegar = std::chrono::steady_clock;
  bool punktyKontrolne = false;
  bool jestPunkt = false;   // rows were kept while the runs went on
  bool bladPunktu = false;  // keeping them failed, and was said
  Zegar::time_point ostatniPunkt{};
  Zegar::duration kosztPunktu{};  // how long the last one took
  std::uint64_t numeryWPunkcie = 0;
};

// The command that goes on with an interrupted one: the same, each word
// quoted for the shell where it needs it, with --wznow.
std::string polecenieWznowienia(const std::vector<std::string>& polecenie);

// The command without --wznow: the one that makes the experiment whole,
// for the manifest, which then reads as an uninterrupted one's.
std::vector<std::string> bezWznowienia(std::vector<std::string> polecenie);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_ZRODLA_WZNOWIENIE_H_
