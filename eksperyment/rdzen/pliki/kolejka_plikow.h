#ifndef LOTNISKO_EKSPERYMENT_PLIKI_KOLEJKA_PLIKOW_H_
#define LOTNISKO_EKSPERYMENT_PLIKI_KOLEJKA_PLIKOW_H_

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lotnisko {

// Runs of one file read ahead: their numbers and the rows of all points,
// and, when kept, the CSV cells of each row from its run number on, with
// the line's end (`konce`: where each row's cells end in `komorki`).
struct Paczka {
  std::vector<std::uint32_t> numery;
  std::vector<double> wiersze;
  std::string komorki{};
  std::vector<std::size_t> konce{};
};

// Files read on threads, a few batches ahead of the one who takes them in
// order of the files: parsing runs beside the summaries, and what waits is
// bounded (a few batches a file, the files being read). The threads take
// the files in order, so the file taken next is always being read. Owns
// the threads; the destructor stops and joins them.
class KolejkaPlikow {
 public:
  // Reads file i by czytaj(i, dalej), which hands each batch to dalej and
  // stops when it returns false.
  using Czytaj = std::function<void(
      std::size_t plik, const std::function<bool(Paczka&&)>& dalej)>;
  KolejkaPlikow(std::size_t pliki, std::size_t watki, Czytaj czytaj);
  ~KolejkaPlikow();
  KolejkaPlikow(const KolejkaPlikow&) = delete;
  KolejkaPlikow& operator=(const KolejkaPlikow&) = delete;

  // The next batch of file i, none at its end; rethrows its reader's
  // failure.
  std::optional<Paczka> nastepna(std::size_t plik);

 private:
  struct Plik {
    std::deque<Paczka> paczki;
    bool koniec = false;
    std::exception_ptr blad;
  };

  void pracuj();
  bool wstaw(std::size_t plik, Paczka&& p);
  void zakoncz(std::size_t plik, std::exception_ptr blad);

  Czytaj czytaj;
  std::vector<Plik> pliki;
  std::size_t nastepnyPlik = 0;
  bool stop = false;
  std::mutex m;
  std::condition_variable zmiana;
  std::vector<std::jthread> watki;
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_PLIKI_KOLEJKA_PLIKOW_H_
