#include "przerywalnie.h"

#include <pybind11/pybind11.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace py = pybind11;

namespace lotnisko {

namespace {

// The end of the work, told to the thread that waits for it.
struct Koniec {
  std::mutex mutex;
  std::condition_variable cv;
  bool gotowe = false;
  std::exception_ptr blad;

  void ogloszony(std::exception_ptr b) {
    std::lock_guard<std::mutex> l(mutex);
    blad = b;
    gotowe = true;
    cv.notify_all();
  }
  bool czekaj(std::chrono::milliseconds ile) {
    std::unique_lock<std::mutex> l(mutex);
    return cv.wait_for(l, ile, [this] { return gotowe; });
  }
};

// Python runs its signal handlers in the main thread only, so elsewhere
// this never sees an interrupt.
bool sygnalPythona() {
  py::gil_scoped_acquire z;
  return PyErr_CheckSignals() != 0;
}

}  // namespace

void wykonajPrzerywalnie(const std::function<void()>& praca,
                         const std::function<void()>& przerwij) {
  Koniec koniec;
  bool przerwane = false;
  {
    py::gil_scoped_release bez;
    std::thread watek([&] {
      std::exception_ptr b;
      try {
        praca();
      } catch (...) {
        b = std::current_exception();
      }
      koniec.ogloszony(b);
    });
    while (!koniec.czekaj(std::chrono::milliseconds(50)))
      if (!przerwane && sygnalPythona()) {
        przerwane = true;
        przerwij();
      }
    watek.join();
  }
  if (przerwane) throw py::error_already_set();
  if (koniec.blad) std::rethrow_exception(koniec.blad);
}

}  // namespace lotnisko
