#include "statystyka/wybor.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <system_error>
#include <thread>

namespace lotnisko {

namespace {

// A part this short is sorted whole: cheaper than selecting in it twice.
constexpr std::size_t KROTKI = std::size_t{1} << 15;

// Places close together (a percentile and its interval): the values around
// them are cut off on the larger side first, then the other, and the few
// between sorted.
void wybierzBliskie(double* x, std::size_t od, std::size_t po,
                    std::size_t pierwszy, std::size_t ostatni) {
  if (pierwszy == ostatni) {
    std::nth_element(x + od, x + pierwszy, x + po);
    return;
  }
  if (pierwszy - od >= po - ostatni) {
    std::nth_element(x + od, x + pierwszy, x + po);
    std::nth_element(x + pierwszy + 1, x + ostatni, x + po);
  } else {
    std::nth_element(x + od, x + ostatni, x + po);
    std::nth_element(x + od, x + pierwszy, x + ostatni);
  }
  std::sort(x + pierwszy + 1, x + ostatni);
}

void wybierzW(double* x, std::size_t od, std::size_t po,
              std::span<const std::size_t> numery, unsigned watki);

// Both sides of place numery[i], in place, at once when there are threads to
// spare.
void obieStrony(double* x, std::size_t od, std::size_t po,
                std::span<const std::size_t> numery, std::size_t i,
                unsigned watki) {
  auto lewa = numery.first(i);
  auto prawa = numery.subspan(i + 1);
  std::size_t srodek = numery[i];
  if (watki > 1) {
    try {
      std::jthread w([&] { wybierzW(x, od, srodek, lewa, watki / 2); });
      wybierzW(x, srodek + 1, po, prawa, watki - watki / 2);
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the left side on this one, below.
    }
  }
  wybierzW(x, od, srodek, lewa, 1);
  wybierzW(x, srodek + 1, po, prawa, 1);
}

void wybierzW(double* x, std::size_t od, std::size_t po,
              std::span<const std::size_t> numery, unsigned watki) {
  if (numery.empty()) return;
  if (po - od <= KROTKI) {
    std::sort(x + od, x + po);
    return;
  }
  if (numery.back() - numery.front() <= KROTKI) {
    wybierzBliskie(x, od, po, numery.front(), numery.back());
    return;
  }
  std::size_t i = numery.size() / 2;
  std::nth_element(x + od, x + static_cast<long>(numery[i]), x + po);
  obieStrony(x, od, po, numery, i, watki);
}

}  // namespace

void wybierz(std::span<double> x, std::size_t od, std::size_t po,
             std::span<const std::size_t> numery, unsigned watki) {
  assert(od <= po && po <= x.size());
  assert(std::adjacent_find(numery.begin(), numery.end(),
                            std::greater_equal<>()) == numery.end());
  assert(numery.empty() || (numery.front() >= od && numery.back() < po));
  wybierzW(x.data(), od, po, numery, std::max(1u, watki));
}

}  // namespace lotnisko
