#ifndef LOTNISKO_WSPOLNE_PRZERWANIE_H_
#define LOTNISKO_WSPOLNE_PRZERWANIE_H_

#include <signal.h>

#include <atomic>
#include <string>
#include <string_view>

#include "wspolne/jezyk.h"

namespace lotnisko {

// Ctrl-C (or SIGTERM, or SIGHUP from a closed terminal) during an experiment:
// the runs not yet started are skipped and the program ends without leaving
// half-written files. A second Ctrl-C ends it at once, removing first the
// temporary files it has made, and saying in one line what is dropped. A closed
// standard output (SIGPIPE) is not fatal.
void lapPrzerwania();

// The one line a second interrupt writes to standard error before the
// program ends: what of the work it drops. Each program sets it as it
// learns what an interrupt would keep; the handler only copies it out.
void opiszDrugiePrzerwanie(std::string_view wiersz);

// From here on the program only puts kept work in place and ends: a second
// interrupt no longer cuts it short, so the kept rows and their digest
// land whole and the message of the first interrupt stays true.
void chronZachowanie();

// A file grown past `ulimit -f` fails its write (EFBIG) instead of killing
// the program with SIGXFSZ: reported like a full disk, the old file kept.
void ignorujLimitRozmiaru();

// Set once an interrupt has come; the runner checks it between runs.
const std::atomic<bool>& przerwano();

// For a program that hosts the experiment (the Python module): it keeps its
// own signal handlers, so lapPrzerwania() leaves every one alone from now on,
// and the host says when its user interrupted with przerwij(), which sets the
// flag as a first Ctrl-C would. wyczyscPrzerwanie() clears it before the next
// experiment of the same process.
void zostawSygnalyGospodarzowi();
void przerwij();
void wyczyscPrzerwanie();

// What a program throws once it sees an interrupt: it ends with status 130
// and "interrupted; " and `opis`, what the interrupt left.
struct Przerwanie {
  std::string opis = tr("no files were written");
};

// Throws Przerwanie once an interrupt has come, unless the kept work is
// being put in place (chronZachowanie): that goes on to its end.
void sprawdzPrzerwanie();

// A temporary file made while signals may come: the second interrupt
// removes every one still registered before the program ends. While it is
// made (the object lives), interrupts wait in this thread, so no file is
// made that the handler would not know of; at most a few are registered at
// once (one per output).
class TworzenieTymczasowego {
 public:
  TworzenieTymczasowego();
  ~TworzenieTymczasowego();
  TworzenieTymczasowego(const TworzenieTymczasowego&) = delete;
  TworzenieTymczasowego& operator=(const TworzenieTymczasowego&) = delete;

  // Remembers the path of the file just made; false when the table is full
  // or the path too long (then the file must not be kept).
  bool zapamietaj(const char* sciezka);

 private:
  sigset_t poprzednie;
};

// The file is gone or in place: the handler must no longer remove it.
void zapomnijTymczasowy(const char* sciezka);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_PRZERWANIE_H_
