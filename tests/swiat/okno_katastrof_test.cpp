// Why each aircraft crashed, and the figures beside the report, checked
// against the event log of the run alone: the runways taken in the crashed
// aircraft's last minutes, the stands, the minutes from arrival to landing.
#include "swiat/okno_katastrof.h"

#include <gtest/gtest.h>
#include <lotnisko/obserwator.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lotnisko {

namespace {

using R = RodzajZdarzenia;
using P = PrzyczynaKatastrofy;

struct Dziennik : Obserwator {
  std::vector<Zdarzenie> zdarzenia;
  void zdarzenie(const Zdarzenie& z) override { zdarzenia.push_back(z); }
};

struct Przypadek {
  const char* nazwa;
  Parametry p;
  std::uint32_t przebiegow;
};

Parametry zmienione(void (*zmien)(Parametry&)) {
  Parametry p;
  zmien(p);
  return p;
}

// Between them they crash aircraft for every reason.
const Przypadek PRZYPADKI[] = {
    {"domyslny", Parametry{}, 40},
    {"tlok", zmienione([](Parametry& p) {
       p.samolotowNaGodzine = 20.0f;
       p.limitCzasu = 1500.0;
     }),
     4},
    {"jednoMiejsceJednaBrama", zmienione([](Parametry& p) {
       p.liczbaMiejsc = 1;
       p.liczbaBram = 1;
       p.limitCzasu = 3000.0;
     }),
     6},
    {"dlugieRozbiegi", zmienione([](Parametry& p) {
       p.progPilny = 1;
       p.rozbiegSrednia = 30.0;
       p.rozbiegMin = 20;
       p.limitCzasu = 3000.0;
     }),
     6},
};

int tickow(float od, float koniec) {
  return static_cast<int>(std::lround(static_cast<double>(koniec - od)));
}

bool ladowanie(R r) { return r == R::LADOWANIE || r == R::LADOWANIE_PILNE; }

// The reason a crash should have, read from the log. Its last minutes are
// the ticks [T - d, T - 1] before the crash tick T.
struct Okno {
  int starty = 0, ladowania = 0;
  bool pelneMiejsca = false;  // every stand taken at the end of a tick
};

class Odczyt {
 public:
  Odczyt(const std::vector<Zdarzenie>& z, const Parametry& p) : log(z), par(p) {
    for (const Zdarzenie& e : z)
      if (e.rodzaj == R::PRZYLOT) przylot[e.samolot] = e.czas;
  }

  Okno okno(const Zdarzenie& k) const {
    int d =
        std::min(tickow(przylot.at(k.samolot), k.czas) - 1, par.progPilny + 1);
    Okno o;
    std::set<int> naPlacu;
    for (const Zdarzenie& e : log) {
      int wstecz = tickow(e.czas, k.czas);
      // The stands as they were before this event.
      if (wstecz <= d + 1 && std::ssize(naPlacu) >= par.liczbaMiejsc)
        o.pelneMiejsca = true;
      if (wstecz < 1) break;
      if (e.rodzaj == R::PLAC) naPlacu.insert(e.samolot);
      if (e.rodzaj == R::BRAMA) naPlacu.erase(e.samolot);
      if (wstecz > d) continue;
      o.starty += e.rodzaj == R::START;
      o.ladowania += ladowanie(e.rodzaj);
    }
    return o;
  }

 private:
  const std::vector<Zdarzenie>& log;
  Parametry par;  // a copy: callers may pass a temporary
  std::map<int, float> przylot;
};

P zRunwayow(const Okno& o) {
  if (o.starty > 0 && o.starty >= o.ladowania) return P::STARTY;
  return o.ladowania > 0 ? P::WYPRZEDZONY : P::PASY;
}

std::vector<Zdarzenie> dziennik(const Parametry& p, std::uint32_t numer,
                                WynikPrzebiegu& w) {
  Dziennik d;
  w = przebiegNumer(p, numer, nullptr, nullptr, &d);
  return d.zdarzenia;
}

TEST(PrzyczynyKatastrofTest, CausesAgreeWithTheLog) {
  std::set<P> widziane;
  for (const Przypadek& c : PRZYPADKI) {
    for (std::uint32_t n = 1; n <= c.przebiegow; ++n) {
      WynikPrzebiegu w;
      auto z = dziennik(c.p, n, w);
      Odczyt odczyt(z, c.p);
      std::array<int, LICZBA_PRZYCZYN> przez{};
      for (const Zdarzenie& e : z) {
        if (e.rodzaj != R::KATASTROFA) continue;
        widziane.insert(e.przyczyna);
        ++przez[static_cast<std::size_t>(e.przyczyna)];
        Okno o = odczyt.okno(e);
        std::string gdzie = std::string(c.nazwa) + " przebieg " +
                            std::to_string(n) + " samolot " +
                            std::to_string(e.samolot);
        if (e.przyczyna == P::MIEJSCA)
          EXPECT_TRUE(o.pelneMiejsca) << gdzie;
        else
          EXPECT_EQ(e.przyczyna, zRunwayow(o)) << gdzie;
      }
      EXPECT_EQ(w.katastrofyPrzez, przez) << c.nazwa << " " << n;
    }
  }
  EXPECT_EQ(widziane.size(), static_cast<std::size_t>(LICZBA_PRZYCZYN));
}

// Aircraft 93 of run 500 holds from minute 921 with 14 minutes or less,
// sees departures take the freed runways and crashes at 935.67.
TEST(PrzyczynyKatastrofTest, Aircraft93OfRun500CrashesForDepartures) {
  WynikPrzebiegu w;
  auto z = dziennik(Parametry{}, 500, w);
  auto k = std::find_if(z.begin(), z.end(), [](const Zdarzenie& e) {
    return e.rodzaj == R::KATASTROFA && e.samolot == 93;
  });
  ASSERT_NE(k, z.end());
  EXPECT_EQ(k->przyczyna, P::STARTY);
  Odczyt odczyt(z, Parametry{});
  EXPECT_EQ(odczyt.okno(*k).starty, 4);
  EXPECT_EQ(odczyt.okno(*k).ladowania, 0);
}

// The figures beside the report, counted by hand from the log.
TEST(PrzyczynyKatastrofTest, NewFiguresAsFromTheLog) {
  for (const Przypadek& c : PRZYPADKI) {
    for (std::uint32_t n = 1; n <= 3; ++n) {
      WynikPrzebiegu w;
      auto z = dziennik(c.p, n, w);
      std::map<int, float> przylot;
      int ladowan = 0, suma = 0, maks = 0;
      for (const Zdarzenie& e : z) {
        if (e.rodzaj == R::PRZYLOT) przylot[e.samolot] = e.czas;
        int czekal = tickow(przylot[e.samolot], e.czas);
        if (ladowanie(e.rodzaj)) {
          ++ladowan;
          suma += czekal;
          maks = std::max(maks, czekal);
        }
        if (e.rodzaj == R::KATASTROFA) maks = std::max(maks, czekal - 1);
      }
      EXPECT_EQ(w.sumaWyladowanych + w.sumaPilnych, ladowan) << c.nazwa << n;
      EXPECT_EQ(w.sumaCzekaniaWyladowanych, suma) << c.nazwa << n;
      EXPECT_EQ(w.maksCzekaniaWszystkich, maks) << c.nazwa << n;
    }
  }
}

TEST(PrzyczynyKatastrofTest, CausesHaveTheirNames) {
  EXPECT_STREQ(nazwaPrzyczyny(P::MIEJSCA), "miejsca");
  EXPECT_STREQ(nazwaPrzyczyny(P::STARTY), "starty");
  EXPECT_STREQ(nazwaPrzyczyny(P::WYPRZEDZONY), "wyprzedzony");
  EXPECT_STREQ(nazwaPrzyczyny(P::PASY), "pasy");
}

}  // namespace

}  // namespace lotnisko
