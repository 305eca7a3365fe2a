#include "przebiegi/porzadek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "miary/miary.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

namespace {

// What was handed on: each run's index, its first figure and its CSV cells.
struct Oddane {
  std::vector<std::size_t> indeksy;
  std::vector<double> pierwsze;
  std::vector<std::string> csv;
  std::set<const BlokWierszy*> bufory;
};

Porzadek::Oddaj zapisuj(Oddane& o) {
  return [&o](const BlokWierszy& b) {
    o.bufory.insert(&b);
    for (std::size_t k = 0; k < b.ile(); ++k) {
      o.indeksy.push_back(b.od() + k);
      o.pierwsze.push_back(b.wiersze(k)[0]);
      if (!b.csv(k).empty()) o.csv.emplace_back(b.csv(k)[0]);
    }
  };
}

// Fills block [od, po) with run i's figures all i / 2, ending after `ile`.
void wypelnij(Porzadek& p, std::size_t od, std::size_t po, std::size_t ile) {
  BlokWierszy& b = p.wez();
  b.zacznij(od, po, 1, true);
  for (std::size_t i = od; i < od + ile; ++i) {
    std::span<double> w = b.nastepny();
    std::fill(w.begin(), w.end(), static_cast<double>(i) / 2);
    b.zakoncz(static_cast<std::uint32_t>(i));
  }
  b.zamknij();
  p.przyjmij(b);
}

std::string csvPrzebiegu(std::size_t i) {
  std::vector<double> w(miary().size(), static_cast<double>(i) / 2);
  std::string t;
  dopiszPrzebiegCsv(t, static_cast<std::uint32_t>(i), w);
  return t;
}

// Blocks of 7 (the last one shorter) ending on four threads in any order
// come out in the order of their runs, each run with its rows and cells,
// and the few buffers go round: no new one for each block.
TEST(PorzadekTest, BlocksFromManyThreadsComeOutInOrderInReusedBuffers) {
  constexpr std::size_t N = 1001, BLOK = 7, OKNO = 64, WATKI = 4;
  Oddane o;
  Porzadek p(OKNO, zapisuj(o), nullptr);
  std::atomic<std::size_t> licznik{0};
  std::vector<std::jthread> watki;
  for (std::size_t t = 0; t < WATKI; ++t)
    watki.emplace_back([&] {
      for (std::size_t od; (od = licznik.fetch_add(BLOK)) < N;) {
        std::size_t po = std::min(N, od + BLOK);
        ASSERT_TRUE(p.czekaj(po - 1));
        wypelnij(p, od, po, po - od);
      }
    });
  watki.clear();
  ASSERT_EQ(o.indeksy.size(), N);
  for (std::size_t i = 0; i < N; ++i) {
    ASSERT_EQ(o.indeksy[i], i);
    ASSERT_EQ(o.pierwsze[i], static_cast<double>(i) / 2);
    ASSERT_EQ(o.csv[i], csvPrzebiegu(i));
  }
  EXPECT_LE(o.bufory.size(), OKNO / BLOK + 2 + WATKI);
}

// A block cut short by an interrupt hands on its finished runs, and no run
// after them goes, even of a block that was whole and waiting.
TEST(PorzadekTest, ABlockCutShortEndsWhatIsHandedOn) {
  Oddane o;
  Porzadek p(100, zapisuj(o), nullptr);
  wypelnij(p, 0, 5, 5);
  wypelnij(p, 10, 15, 5);  // waits for [5, 10)
  EXPECT_EQ(o.indeksy.size(), 5u);
  wypelnij(p, 5, 10, 3);
  EXPECT_EQ(o.indeksy, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(p.czekaj(15));
  wypelnij(p, 15, 20, 5);
  EXPECT_EQ(o.indeksy.size(), 8u);
}

// A failing receiver: its exception comes out of the call that handed on,
// and no block starts or goes on after it.
TEST(PorzadekTest, AFailingReceiverStopsEverything) {
  std::size_t oddane = 0;
  Porzadek p(
      100,
      [&](const BlokWierszy& b) {
        if (b.od() == 4) throw std::runtime_error("pelny dysk");
        oddane += b.ile();
      },
      nullptr);
  wypelnij(p, 0, 4, 4);
  wypelnij(p, 8, 12, 4);
  EXPECT_THROW(wypelnij(p, 4, 8, 4), std::runtime_error);
  EXPECT_FALSE(p.czekaj(12));
  wypelnij(p, 12, 16, 4);
  EXPECT_EQ(oddane, 4u);
}

}  // namespace

}  // namespace lotnisko
