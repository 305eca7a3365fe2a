// A terminal for a program's standard error in tests, so that it shows its
// progress line: the count of runs an interrupt would keep, which a test
// can wait for instead of sleeping.
#ifndef LOTNISKO_TESTS_EKSPERYMENT_TERMINAL_TESTU_H_
#define LOTNISKO_TESTS_EKSPERYMENT_TERMINAL_TESTU_H_

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace lotnisko {

// The pair of a pseudo-terminal: the test reads `glowny`, the program
// writes to `podrzedny`, which the test closes once the program has it.
struct TerminalTestu {
  int glowny = -1;
  int podrzedny = -1;

  bool otworz() {
    glowny = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (glowny < 0 || grantpt(glowny) != 0 || unlockpt(glowny) != 0)
      return false;
    podrzedny = open(ptsname(glowny), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t{};
    if (podrzedny < 0 || tcgetattr(podrzedny, &t) != 0) return false;
    cfmakeraw(&t);  // lines as written, no carriage returns added
    return tcsetattr(podrzedny, TCSANOW, &t) == 0;
  }

  void zamknijPodrzedny() {
    if (podrzedny >= 0) close(podrzedny);
    podrzedny = -1;
  }

  ~TerminalTestu() {
    zamknijPodrzedny();
    if (glowny >= 0) close(glowny);
  }

  // Reads on until `gotowe(tekst)` holds (true), or the terminal closes
  // (every writer gone) or a minute passes (false).
  template <typename Warunek>
  bool czytajAz(std::string& tekst, Warunek gotowe) const {
    auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    char bufor[512];
    while (!gotowe(tekst)) {
      if (std::chrono::steady_clock::now() > koniec) return false;
      pollfd p{glowny, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      ssize_t n = read(glowny, bufor, sizeof bufor);
      if (n <= 0) return false;
      tekst.append(bufor, static_cast<std::size_t>(n));
    }
    return true;
  }

  // Reads until the progress line shows at least `najmniej` runs done.
  bool czekajNaPostep(std::string& tekst, std::size_t najmniej) const {
    return czytajAz(tekst, [najmniej](const std::string& t) {
      std::size_t i = t.rfind("\rprzebiegi ");
      if (i == std::string::npos) return false;
      char* koniec = nullptr;
      unsigned long long n = std::strtoull(t.c_str() + i + 11, &koniec, 10);
      return *koniec == '/' && n >= najmniej;
    });
  }

  // Everything written until the program ends.
  std::string reszta() const {
    std::string tekst;
    czytajAz(tekst, [](const std::string&) { return false; });
    return tekst;
  }
};

}  // namespace lotnisko

#endif  // LOTNISKO_TESTS_EKSPERYMENT_TERMINAL_TESTU_H_
