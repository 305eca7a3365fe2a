#include "przebiegi/wykonawca.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/przebieg.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "miary/miary.h"
#include "plan/przeglad.h"
#include "przebiegi/przeprowadzenie.h"
#include "wyniki/godziny_numeru.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

namespace {

TEST(WykonawcaTest, EveryTaskRunsExactlyOnceOnAnyNumberOfThreads) {
  for (unsigned watki : {1u, 2u, 3u, 8u}) {
    for (std::size_t n : {0u, 1u, 5u, 1001u}) {
      std::vector<std::atomic<int>> razy(n);
      Wykonawca w(watki);
      std::size_t wykonane = w.wykonaj(n, [&](std::size_t i) { ++razy[i]; });
      EXPECT_EQ(wykonane, n);
      for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(razy[i].load(), 1) << "task " << i << ", threads " << watki;
    }
  }
}

// Blocks cut the indices into consecutive pieces of at most the size asked
// for, each index in exactly one, whatever the threads and however the
// count divides.
TEST(WykonawcaTest, BlocksCoverEveryIndexOnceAndStayWithinTheirSize) {
  for (unsigned watki : {1u, 2u, 5u}) {
    for (std::size_t n : {1u, 31u, 1001u}) {
      std::vector<std::atomic<int>> razy(n);
      std::atomic<std::size_t> zaDuze{0};
      Wykonawca w(watki);
      std::size_t wykonane =
          w.wykonajBloki(n, 8, [&](std::size_t od, std::size_t po) {
            if (po <= od || po - od > 8) ++zaDuze;
            for (std::size_t i = od; i < po; ++i) ++razy[i];
          });
      EXPECT_EQ(wykonane, n);
      EXPECT_EQ(zaDuze.load(), 0u);
      for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(razy[i].load(), 1) << "task " << i << ", threads " << watki;
    }
  }
}

// Many more threads than may work at once: no more tasks are ever in
// progress together than places at the gate, yet every task runs once,
// a stop ends the threads still waiting, and so does an exception.
TEST(WykonawcaTest, ThreadsBeyondThePlacesWaitAndEndWithTheWork) {
  constexpr unsigned WATKI = 64, NA_RAZ = 3;
  for (std::size_t n : {0u, 2u, 5000u}) {
    std::vector<std::atomic<int>> razy(n);
    std::atomic<unsigned> wToku{0}, najwiecej{0};
    Wykonawca w(WATKI, std::chrono::milliseconds(250), NA_RAZ);
    EXPECT_EQ(w.ileNaRaz(), NA_RAZ);
    std::size_t wykonane = w.wykonaj(n, [&](std::size_t i) {
      unsigned teraz = ++wToku;
      for (unsigned m = najwiecej; teraz > m;)
        if (najwiecej.compare_exchange_weak(m, teraz)) break;
      ++razy[i];
      --wToku;
    });
    EXPECT_EQ(wykonane, n);
    EXPECT_LE(najwiecej.load(), NA_RAZ);
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(razy[i].load(), 1);
  }
  std::atomic<bool> stop{false};
  Wykonawca w(WATKI, std::chrono::milliseconds(250), 2);
  std::size_t wykonane = w.wykonaj(
      100000, [&](std::size_t i) { stop = stop || i >= 10; }, {}, &stop);
  EXPECT_LT(wykonane, 100u);
  EXPECT_THROW(w.wykonaj(1000,
                         [](std::size_t i) {
                           if (i == 7) throw std::runtime_error("zepsuty");
                         }),
               std::runtime_error);
}

TEST(WykonawcaTest, NoTaskStartsAfterStop) {
  std::atomic<bool> stop{false};
  std::atomic<std::size_t> zaczete{0};
  Wykonawca w(2);
  std::size_t wykonane = w.wykonaj(
      100000,
      [&](std::size_t) {
        if (++zaczete == 10) stop = true;
      },
      {}, &stop);
  EXPECT_LT(wykonane, 100u);
  EXPECT_EQ(wykonane, zaczete.load());
}

// A task that throws must not end the program from its thread: the error
// comes out of wykonaj() and the other tasks stop. The others sleep a little,
// so all of them would take seconds: a thread that throws and is then put
// aside by a busy machine still stops them long before.
TEST(WykonawcaTest, ATaskExceptionComesOutOfWykonaj) {
  constexpr std::size_t ZADAN = 100000;
  for (unsigned watki : {1u, 3u}) {
    std::atomic<std::size_t> zaczete{0};
    Wykonawca w(watki);
    auto zadanie = [&](std::size_t i) {
      ++zaczete;
      if (i == 7) throw std::runtime_error("zadanie 7");
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    };
    EXPECT_THROW(w.wykonaj(ZADAN, zadanie), std::runtime_error) << watki;
    EXPECT_LT(zaczete.load(), ZADAN / 10) << watki;
  }
}

TEST(WykonawcaTest, ProgressEndsWithEveryTaskDone) {
  std::vector<std::size_t> raporty;
  Wykonawca w(2, std::chrono::milliseconds(1));
  w.wykonaj(
      200, [](std::size_t) {}, [&](std::size_t n) { raporty.push_back(n); });
  ASSERT_FALSE(raporty.empty());
  EXPECT_EQ(raporty.back(), 200u);
}

// The run numbers in the order they were handed on, and the rows.
struct Oddane {
  std::vector<std::uint32_t> numery;
  std::vector<double> dane;
};

Oddane zbierz(const Plan& plan, Wykonawca& wykonawca) {
  Oddane o;
  przeprowadz(
      plan,
      {wykonawca,
       [&](std::uint32_t numer, std::span<const std::size_t> punkty,
           std::span<const double> wiersze, std::span<const std::string_view>) {
         EXPECT_EQ(punkty.size(), plan.aktywne.size());
         o.numery.push_back(numer);
         o.dane.insert(o.dane.end(), wiersze.begin(), wiersze.end());
       }});
  return o;
}

// Each run is seeded by its number alone: the same plan on one thread and on
// three, or on a hundred with two working at once, gives the same figures,
// handed on in the order of run numbers, and rows belong to their run
// numbers.
TEST(EksperymentTest, ResultsDoNotDependOnThreads) {
  Plan plan;
  Parametry p;
  plan.punkty = {p, p};
  plan.punkty[1].liczbaPasow = 1;
  plan.aktywne = {0, 1};
  plan.pierwszy = 40;
  plan.przebiegi = 6;
  Wykonawca jeden(1), trzy(3), sto(100, std::chrono::milliseconds(250), 2);
  Oddane a = zbierz(plan, jeden);
  Oddane b = zbierz(plan, trzy);
  Oddane c = zbierz(plan, sto);
  EXPECT_EQ(a.dane, b.dane);
  EXPECT_EQ(a.dane, c.dane);
  EXPECT_EQ(a.numery, c.numery);
  EXPECT_EQ(a.numery, (std::vector<std::uint32_t>{40, 41, 42, 43, 44, 45}));
  EXPECT_EQ(b.numery, a.numery);
  std::vector<double> wiersz(miary().size());
  zapiszWiersz(przebiegNumer(plan.punkty[1], 43), wiersz);
  auto od = a.dane.begin() + static_cast<long>((3 * 2 + 1) * wiersz.size());
  EXPECT_EQ(std::vector<double>(od, od + static_cast<long>(wiersz.size())),
            wiersz);
}

// A row bit for bit, so that even a value that is not a number compares.
std::vector<std::uint64_t> bity(std::span<const double> wiersz) {
  std::vector<std::uint64_t> wynik;
  for (double x : wiersz) wynik.push_back(std::bit_cast<std::uint64_t>(x));
  return wynik;
}

// The experiment's runs go through the engine for quiet runs; each row
// must hold what the airport itself gives for the same point and number.
TEST(EksperymentTest, RowsEqualTheAirportItself) {
  Plan plan;
  Parametry p;
  plan.punkty = {p, p};
  plan.punkty[1].liczbaPasow = 1;
  plan.punkty[1].samolotowNaGodzine = 20.0f;
  plan.punkty[1].limitCzasu = 3000.0;
  plan.aktywne = {0, 1};
  plan.pierwszy = 1000;
  plan.przebiegi = 12;
  Wykonawca dwa(2);
  Oddane w = zbierz(plan, dwa);
  const std::size_t m = miary().size();
  ASSERT_EQ(w.dane.size(), plan.przebiegi * plan.punkty.size() * m);
  for (std::size_t i = 0; i < plan.przebiegi; ++i)
    for (std::size_t punkt = 0; punkt < plan.punkty.size(); ++punkt) {
      const Parametry& u = plan.punkty[punkt];
      Crand::ustalZegar(w.numery[i]);
      Lotnisko lotnisko(u);
      WynikPrzebiegu wzor = przeprowadzPrzebieg(lotnisko, u);
      Crand::przywrocZegar();
      std::vector<double> wiersz(m);
      zapiszWiersz(wzor, wiersz);
      std::span<const double> zWynikow(
          w.dane.data() + (i * plan.punkty.size() + punkt) * m, m);
      EXPECT_EQ(bity(zWynikow), bity(wiersz))
          << "punkt " << punkt << ", przebieg " << w.numery[i];
    }
}

// Rows handed on with their CSV cells, and an interrupt set once `stopPo`
// run numbers have gone (none: never).
struct ZCsv {
  std::vector<std::uint32_t> numery;
  std::vector<double> dane;
  std::vector<std::string> csv;
};

ZCsv zbierzZCsv(const Plan& plan, Wykonawca& wykonawca, std::size_t stopPo) {
  ZCsv o;
  std::atomic<bool> stop{false};
  Wykonanie w{wykonawca,
              [&](std::uint32_t numer, std::span<const std::size_t>,
                  std::span<const double> wiersze,
                  std::span<const std::string_view> csv) {
                o.numery.push_back(numer);
                o.dane.insert(o.dane.end(), wiersze.begin(), wiersze.end());
                o.csv.insert(o.csv.end(), csv.begin(), csv.end());
                if (o.numery.size() == stopPo) stop = true;
              },
              &stop};
  w.csv = true;
  przeprowadz(plan, w);
  return o;
}

// Runs go in blocks; a run count no multiple of a block, on any number of
// threads, gives the rows of one thread, each with the CSV cells of its
// own figures. An interrupt lands in the middle of blocks (the other
// threads are within theirs): what went on is still the rows of the first
// run numbers, whole, those a run without an interrupt gives.
TEST(EksperymentTest, BlocksKeepTheRunsInOrderAndAnInterruptKeepsAPrefix) {
  Plan plan;
  plan.punkty = {Parametry{}};
  plan.aktywne = {0};
  plan.pierwszy = 7;
  plan.przebiegi = 1001;
  Wykonawca jeden(1);
  ZCsv wzor = zbierzZCsv(plan, jeden, 0);
  ASSERT_EQ(wzor.numery.size(), plan.przebiegi);
  const std::size_t m = miary().size();
  for (std::size_t i = 0; i < plan.przebiegi; ++i) {
    ASSERT_EQ(wzor.numery[i], plan.pierwszy + i);
    std::string t;
    dopiszPrzebiegCsv(t, wzor.numery[i],
                      std::span(wzor.dane).subspan(i * m, m));
    ASSERT_EQ(wzor.csv[i], t) << i;
  }
  for (unsigned watki : {2u, 3u, 8u}) {
    Wykonawca w(watki);
    ZCsv caly = zbierzZCsv(plan, w, 0);
    EXPECT_EQ(caly.numery, wzor.numery) << watki;
    EXPECT_EQ(bity(caly.dane), bity(wzor.dane)) << watki;
    EXPECT_EQ(caly.csv, wzor.csv) << watki;
    for (std::size_t stopPo : {1u, 41u, 500u}) {
      ZCsv przerwany = zbierzZCsv(plan, w, stopPo);
      std::size_t n = przerwany.numery.size();
      // On a busy machine the other threads may end every run before the
      // stop is seen: then all of them go on, still in order.
      ASSERT_GE(n, stopPo);
      ASSERT_LE(n, plan.przebiegi);
      auto dane = static_cast<long>(n * m), csv = static_cast<long>(n);
      EXPECT_EQ(przerwany.numery,
                std::vector<std::uint32_t>(wzor.numery.begin(),
                                           wzor.numery.begin() + csv));
      EXPECT_EQ(
          bity(przerwany.dane),
          bity(std::span(wzor.dane.data(), static_cast<std::size_t>(dane))));
      EXPECT_EQ(przerwany.csv, std::vector<std::string>(
                                   wzor.csv.begin(), wzor.csv.begin() + csv));
    }
  }
}

// Asked for, the figures by period come with each run number's rows, from
// the pass that made them: each point's are those of its run made alone,
// and none is left set once the rows are all in.
TEST(EksperymentTest, FiguresByPeriodComeWithTheirRows) {
  Plan plan;
  plan.punkty = {Parametry{}, Parametry{}};
  plan.punkty[1].liczbaPasow = 1;
  plan.aktywne = {0, 1};
  plan.pierwszy = 20;
  plan.przebiegi = 9;
  Wykonawca trzy(3);
  GodzinyNumeru godziny{30};
  std::vector<std::uint32_t> numery;
  Wykonanie w{
      trzy, [&](std::uint32_t numer, std::span<const std::size_t> punkty,
                std::span<const double>, std::span<const std::string_view>) {
        numery.push_back(numer);
        ASSERT_TRUE(godziny.sa);
        for (std::size_t j : punkty) {
          const PoGodzinach* g = godziny.dla(numer, j);
          ASSERT_NE(g, nullptr) << numer;
          PoGodzinach sam(30);
          przebiegNumer(plan.punkty[j], numer, nullptr, nullptr, nullptr, &sam);
          EXPECT_FALSE(sam.okresy.empty());
          EXPECT_EQ(*g, sam) << "punkt " << j << ", " << numer;
        }
        EXPECT_EQ(godziny.dla(numer + 1, 0), nullptr);
      }};
  w.godziny = &godziny;
  przeprowadz(plan, w);
  EXPECT_EQ(numery.size(), 9u);
  EXPECT_FALSE(godziny.sa);
}

}  // namespace

}  // namespace lotnisko
