#include "wspolne/proces.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace lotnisko {

namespace {

// Pipe ends: [0] to read, [1] to write. Closed when the pipe goes.
struct Rura {
  int konce[2] = {-1, -1};

  int blad = 0;  // why the pipe was not made

  Rura() {
    if (pipe2(konce, O_CLOEXEC) == 0) return;
    blad = errno;
    konce[0] = konce[1] = -1;
  }
  ~Rura() {
    zamknij(0);
    zamknij(1);
  }
  Rura(const Rura&) = delete;
  Rura& operator=(const Rura&) = delete;

  bool dobra() const { return konce[0] >= 0; }
  void zamknij(int i) {
    if (konce[i] >= 0) close(konce[i]);
    konce[i] = -1;
  }
};

// A writer to a dead reader gets EPIPE, not a signal that ends the program.
class BezSigpipe {
 public:
  BezSigpipe() {
    struct sigaction ignoruj {};
    ignoruj.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignoruj, &poprzednia);
  }
  ~BezSigpipe() { sigaction(SIGPIPE, &poprzednia, nullptr); }
  BezSigpipe(const BezSigpipe&) = delete;
  BezSigpipe& operator=(const BezSigpipe&) = delete;

 private:
  struct sigaction poprzednia {};
};

// The error number, or 0.
int uruchom(const std::vector<std::string>& argumenty,
            std::array<Rura, 3>& rury, pid_t* pid) {
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_adddup2(&akcje, rury[0].konce[0], 0);
  posix_spawn_file_actions_adddup2(&akcje, rury[1].konce[1], 1);
  posix_spawn_file_actions_adddup2(&akcje, rury[2].konce[1], 2);
  std::vector<char*> argv;
  for (const std::string& a : argumenty)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int blad = posix_spawnp(pid, argv[0], &akcje, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&akcje);
  return blad;
}

// How often a wait for the program looks at the stop flag.
constexpr int ODSTEP_MS = 100;

// Moves what is ready between the pipes; false once all three are done.
bool przeslij(std::array<Rura, 3>& rury, std::string_view& doWyslania,
              WynikProcesu& wynik, int czekajMs) {
  std::array<pollfd, 3> fd{{{rury[0].konce[1], POLLOUT, 0},
                            {rury[1].konce[0], POLLIN, 0},
                            {rury[2].konce[0], POLLIN, 0}}};
  if (fd[0].fd < 0 && fd[1].fd < 0 && fd[2].fd < 0) return false;
  if (poll(fd.data(), fd.size(), czekajMs) < 0) return errno == EINTR;
  if (fd[0].revents != 0) {
    ssize_t n = write(fd[0].fd, doWyslania.data(), doWyslania.size());
    if (n > 0) doWyslania.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 || doWyslania.empty()) rury[0].zamknij(1);
  }
  std::string* cele[] = {nullptr, &wynik.wyjscie, &wynik.bledy};
  for (int i = 1; i < 3; ++i) {
    if (fd[static_cast<std::size_t>(i)].revents == 0) continue;
    char bufor[65536];
    ssize_t n = read(fd[static_cast<std::size_t>(i)].fd, bufor, sizeof bufor);
    if (n > 0)
      cele[i]->append(bufor, static_cast<std::size_t>(n));
    else
      rury[static_cast<std::size_t>(i)].zamknij(0);
  }
  return true;
}

int czekajNaKoniec(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

WynikProcesu uruchomProces(const std::vector<std::string>& argumenty,
                           const std::string& wejscie,
                           const std::atomic<bool>* stop) {
  WynikProcesu wynik;
  std::array<Rura, 3> rury;
  for (const Rura& r : rury)
    if (!r.dobra()) {
      wynik.blad = r.blad;
      return wynik;
    }
  BezSigpipe bezSigpipe;
  pid_t pid = 0;
  wynik.blad = uruchom(argumenty, rury, &pid);
  if (wynik.blad != 0) return wynik;
  wynik.uruchomiony = true;
  rury[0].zamknij(0);
  rury[1].zamknij(1);
  rury[2].zamknij(1);
  std::string_view doWyslania = wejscie;
  if (doWyslania.empty()) rury[0].zamknij(1);
  int czekajMs = stop != nullptr ? ODSTEP_MS : -1;
  while (przeslij(rury, doWyslania, wynik, czekajMs)) {
    if (stop == nullptr || !stop->load()) continue;
    kill(pid, SIGKILL);
    wynik.przerwany = true;
    break;
  }
  wynik.status = czekajNaKoniec(pid);
  return wynik;
}

bool jestWPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view katalogi = path != nullptr ? path : "/usr/bin:/bin";
  while (true) {
    std::size_t dwukropek = katalogi.find(':');
    std::string katalog(katalogi.substr(0, dwukropek));
    if (katalog.empty()) katalog = ".";
    if (access((katalog + "/" + program).c_str(), X_OK) == 0) return true;
    if (dwukropek == std::string_view::npos) return false;
    katalogi.remove_prefix(dwukropek + 1);
  }
}

}  // namespace lotnisko
