// _lotnisko: the C++ half of the Python module lotnisko. One run, its event
// log and its aircraft go through the core's public API and the set-up
// layer both programs share; an experiment is the experiment program itself,
// driven at its entry with an argument vector, so that it writes the very
// bytes its command line writes. The Python half (lotnisko/__init__.py)
// builds the vectors and reads the files into pandas.
#include <lotnisko/przebieg.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/program.h"
#include "dziennik.h"
#include "historia.h"
#include "przebieg_pythona.h"
#include "przerywalnie.h"
#include "samoloty_csv.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/przerwanie.h"
#include "zdarzenia_csv.h"

namespace py = pybind11;

namespace lotnisko {

namespace {

// How many runs and experiments are under way in this process, for a test
// (or a notebook's other thread) to see that one has begun.
std::atomic<int> trwajace{0};
struct Trwa {
  Trwa() { trwajace.fetch_add(1); }
  ~Trwa() { trwajace.fetch_sub(1); }
  Trwa(const Trwa&) = delete;
  Trwa& operator=(const Trwa&) = delete;
};

// A run stopped by Ctrl-C, or done; `obserwator`, if given, hears its events.
WynikPrzebiegu przebiegPrzerywalny(const Parametry& p, std::uint32_t numer,
                                   Obserwator* obserwator = nullptr) {
  WynikPrzebiegu w;
  std::atomic<bool> stop{false};
  wykonajPrzerywalnie(
      [&] {
        Trwa t;
        w = przebiegNumer(p, numer, nullptr, &stop, obserwator);
      },
      [&] { stop.store(true); });
  return w;
}

py::dict przebieg(const std::string& numer,
                  const std::vector<std::string>& opcje) {
  Parametry p = parametryZOpcji(opcje);
  std::uint32_t n = numerPrzebiegu(numer);
  return slownikPrzebiegu(p, n, przebiegPrzerywalny(p, n));
}

std::string zdarzenia(const std::string& numer,
                      const std::vector<std::string>& opcje) {
  Parametry p = parametryZOpcji(opcje);
  Dziennik d;
  przebiegPrzerywalny(p, numerPrzebiegu(numer), &d);
  return zdarzeniaCsv(d.zdarzenia());
}

std::string samoloty(const std::string& numer,
                     const std::vector<std::string>& opcje) {
  Parametry p = parametryZOpcji(opcje);
  Dziennik d;
  WynikPrzebiegu w = przebiegPrzerywalny(p, numerPrzebiegu(numer), &d);
  return samolotyCsv(historie(d.zdarzenia(), w.czasKonca));
}

// The program keeps its interrupt flag and its files' bookkeeping for the
// whole process: experiments run one at a time.
std::mutex jedenNaRaz;

int uruchom(const std::vector<std::string>& argumenty, std::ostream& wyjscie,
            std::ostream& bledy) {
  std::vector<const char*> argv;
  for (const std::string& a : argumenty) argv.push_back(a.c_str());
  return uruchomProgram(static_cast<int>(argv.size()), argv.data(), wyjscie,
                        bledy);
}

// The flag is cleared as the experiment starts: an interrupt that came
// before that is set again, so that none is lost.
py::tuple eksperyment(const std::vector<std::string>& argumenty) {
  std::ostringstream wyjscie, bledy;
  int status = 0;
  std::atomic<bool> zadane{false};
  wykonajPrzerywalnie(
      [&] {
        std::lock_guard<std::mutex> l(jedenNaRaz);
        wyczyscPrzerwanie();
        if (zadane.load()) przerwij();
        Trwa t;
        status = uruchom(argumenty, wyjscie, bledy);
      },
      [&] {
        zadane.store(true);
        przerwij();
      });
  return py::make_tuple(status, wyjscie.str(), bledy.str());
}

}  // namespace

}  // namespace lotnisko

PYBIND11_MODULE(_lotnisko, m) {
  using namespace lotnisko;
  // Python keeps its own handlers: Ctrl-C reaches the program through
  // wykonajPrzerywalnie, and a second one never ends the interpreter.
  zostawSygnalyGospodarzowi();
  m.doc() = "The C++ half of lotnisko; use the package lotnisko.";
  py::register_exception<BladWejscia>(m, "BladWejscia", PyExc_ValueError);
  py::register_exception<BladWykonania>(m, "BladWykonania", PyExc_RuntimeError);
  m.def("przebieg", &przebieg, py::arg("numer"), py::arg("opcje"));
  m.def("zdarzenia_csv", &zdarzenia, py::arg("numer"), py::arg("opcje"));
  m.def("samoloty_csv", &samoloty, py::arg("numer"), py::arg("opcje"));
  m.def("eksperyment", &eksperyment, py::arg("argv"));
  m.def(
      "trwa", [] { return trwajace.load(); },
      "How many runs and experiments are under way in this process.");
  m.def("kolumny_csv", &typyKolumnCsv);
  // The package chooses the language at import, from the environment as the
  // programs do, with the catalogue it finds (None: the installed one).
  m.def(
      "ustaw_jezyk",
      [](std::optional<std::string> katalog) {
        ustawJezyk(katalog ? katalog->c_str() : nullptr);
      },
      py::arg("katalog"));
  m.attr("KATALOG_JEZYKOW_BUDOWY") = KATALOG_JEZYKOW_BUDOWY;
}
