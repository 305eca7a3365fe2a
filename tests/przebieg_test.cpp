#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/samolot.h"
#include "zegar_watku.h"

namespace lotnisko {

namespace {

const char* const BANER_STARTU = "--- ROZPOCZECIE SYMULACJI ---";
const char* const BANER_LADOWAN = "--- SAMOLOTY CZEKAJA NA LADOWANIE ---";

std::string czytajPlik(const std::string& sciezka) {
  std::ifstream plik(sciezka, std::ios::binary);
  std::ostringstream tresc;
  tresc << plik.rdbuf();
  return tresc.str();
}

std::vector<std::string> linie(const std::string& tekst) {
  std::vector<std::string> wynik;
  std::istringstream wejscie(tekst);
  for (std::string linia; std::getline(wejscie, linia);) wynik.push_back(linia);
  return wynik;
}

// The last 17 lines: the report.
std::vector<std::string> raport(const std::string& wyjscie) {
  std::vector<std::string> l = linie(wyjscie);
  if (l.size() < 17) return {};
  return {l.end() - 17, l.end()};
}

bool szesnastkowa(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Addresses change from run to run; every 0x... becomes <ptr>.
std::string bezWskaznikow(const std::string& tekst) {
  std::string wynik;
  std::size_t i = 0;
  while (i < tekst.size()) {
    if (tekst.compare(i, 2, "0x") == 0 && i + 2 < tekst.size() &&
        szesnastkowa(tekst[i + 2])) {
      wynik += "<ptr>";
      for (i += 2; i < tekst.size() && szesnastkowa(tekst[i]);) ++i;
    } else {
      wynik += tekst[i++];
    }
  }
  return wynik;
}

// The first line where the output leaves the expected one, or "".
std::string pierwszaRoznica(const std::string& wzor, const std::string& jest) {
  std::vector<std::string> a = linie(wzor);
  std::vector<std::string> b = linie(jest);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    std::string x = i < a.size() ? a[i] : "<brak linii>";
    std::string y = i < b.size() ? b[i] : "<brak linii>";
    if (x != y)
      return "linia " + std::to_string(i + 1) + ": oczekiwano \"" + x +
             "\", jest \"" + y + "\"";
  }
  return "";
}

// A run together with the phases of the aircraft left in its list.
struct Stan {
  WynikPrzebiegu wynik;
  std::array<int, 12> fazy{};
};

// Run `numer` as przebiegNumer runs it, keeping the airport to look at.
Stan przebiegZeStanem(const Parametry& p, std::uint32_t numer) {
  Crand::ustalZegar(numer);
  Lotnisko lotnisko(p);
  Stan s;
  s.wynik = przeprowadzPrzebieg(lotnisko, p);
  for (const auto& samolot : lotnisko.samolotyNaLiscie())
    ++s.fazy.at(static_cast<std::size_t>(samolot->getFaza()));
  Crand::przywrocZegar();
  return s;
}

// What every finished run keeps: no aircraft is lost or counted twice.
void sprawdzPrawa(const Stan& s, const Parametry& p) {
  const WynikPrzebiegu& w = s.wynik;
  const auto& f = s.fazy;
  EXPECT_TRUE(w.ukonczony);
  EXPECT_GE(w.sumaStartow, p.startowDoKonca);
  EXPECT_EQ(w.dodanoSamolotow, w.samolotowNaLiscie + w.sumaStartow);
  int naZiemi =
      w.samolotowNaLiscie - f[Samolot::W_POWIETRZU] - f[Samolot::KATASTROFA];
  EXPECT_EQ(w.sumaWyladowanych + w.sumaPilnych, w.sumaStartow + naZiemi);
  EXPECT_EQ(w.katastrofy, f[Samolot::KATASTROFA]);
  if (w.katastrofy > 0) {
    EXPECT_EQ(w.minimalnePaliwo, 0);
  }
  EXPECT_EQ(w.zajeteBramy, f[Samolot::W_BRAMIE] + f[Samolot::OBSLUGA_W_BRAMIE] +
                               f[Samolot::ZALADOWANY]);
  EXPECT_EQ(w.zajeteMiejsca, f[Samolot::NA_PLACU]);
  EXPECT_LE(w.zajeteBramy, p.liczbaBram);
  EXPECT_LE(w.zajeteMiejsca, p.liczbaMiejsc);
  EXPECT_LE(w.zajetePasy, p.liczbaPasow);
}

TEST(PrzebiegTest, DefaultSetUpGivesTheSavedOutput) {
  for (std::uint32_t numer : {250u, 500u}) {
    SCOPED_TRACE(numer);
    std::string wzor = czytajPlik(std::string(DANE_TESTOWE) + "/przebieg-" +
                                  std::to_string(numer) + ".txt");
    ASSERT_FALSE(wzor.empty());
    std::ostringstream wyjscie;
    WynikPrzebiegu w = przebiegNumer(Parametry{}, numer, &wyjscie);
    EXPECT_EQ(pierwszaRoznica(wzor, bezWskaznikow(wyjscie.str())), "");
    EXPECT_TRUE(w.ukonczony);
  }
}

TEST(PrzebiegTest, EveryRunConservesAircraft) {
  const Parametry p;
  for (std::uint32_t numer = 0; numer < 300 && !HasFailure(); ++numer) {
    SCOPED_TRACE(numer);
    Stan s = przebiegZeStanem(p, numer);
    sprawdzPrawa(s, p);
    if (numer % 50 == 0) {
      EXPECT_TRUE(s.wynik == przebiegNumer(p, numer));
    }
  }
}

TEST(PrzebiegTest, ReportRepeatsTheRunsFigures) {
  for (std::uint32_t numer : {1u, 2u, 3u}) {
    SCOPED_TRACE(numer);
    std::ostringstream wyjscie;
    WynikPrzebiegu w = przebiegNumer(Parametry{}, numer, &wyjscie);
    std::vector<std::string> l = linie(wyjscie.str());
    ASSERT_GE(l.size(), 19u);
    EXPECT_EQ(l[0], BANER_STARTU);
    EXPECT_EQ(l[1], BANER_LADOWAN);
    std::vector<std::string> r = raport(wyjscie.str());
    EXPECT_EQ(r[8], r[12]);
    EXPECT_EQ(r[8],
              "L: suma oczekujacych minut " + std::to_string(w.sumaCzekania));
    EXPECT_EQ(r[9], "L: dodano samolotow " + std::to_string(w.dodanoSamolotow));
    EXPECT_EQ(r[15], "L: suma startow " + std::to_string(w.sumaStartow));
  }
}

TEST(PrzebiegTest, TraceDoesNotChangeTheRun) {
  for (std::uint32_t numer : {0u, 250u, 777u}) {
    SCOPED_TRACE(numer);
    std::ostringstream wyjscie;
    WynikPrzebiegu sladowany = przebiegNumer(Parametry{}, numer, &wyjscie);
    EXPECT_TRUE(sladowany == przebiegNumer(Parametry{}, numer));
  }
}

TEST(PrzebiegTest, ResultDependsOnlyOnTheNumber) {
  const Parametry p;
  const std::size_t n = 50;
  const std::size_t watkow = 4;
  std::vector<WynikPrzebiegu> wprzod(n), wstecz(n), rownolegle(n);
  auto numer = [](std::size_t i) { return static_cast<std::uint32_t>(i + 1); };
  for (std::size_t i = 0; i < n; ++i) wprzod[i] = przebiegNumer(p, numer(i));
  for (std::size_t i = n; i-- > 0;) wstecz[i] = przebiegNumer(p, numer(i));
  std::vector<std::thread> watki;
  for (std::size_t k = 0; k < watkow; ++k)
    watki.emplace_back([&, k] {
      for (std::size_t i = k; i < n; i += watkow)
        rownolegle[i] = przebiegNumer(p, numer(i));
    });
  for (auto& w : watki) w.join();
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(wprzod[i] == wstecz[i]) << "przebieg " << numer(i);
    EXPECT_TRUE(wprzod[i] == rownolegle[i]) << "przebieg " << numer(i);
  }
  EXPECT_FALSE(wprzod[0] == wprzod[1]);
}

TEST(PrzebiegTest, ResultDoesNotDependOnWhatRanBefore) {
  const Parametry p;
  WynikPrzebiegu sam, poInnych;
  std::thread([&] { sam = przebiegNumer(p, 7); }).join();
  std::thread([&] {
    Crand zegarowy(Crand::ZIARNO_ZEGAROWE);
    zegarowy.rnd_int();
    przebiegNumer(p, 3);
    poInnych = przebiegNumer(p, 7);
  }).join();
  EXPECT_TRUE(sam == poInnych);
}

TEST(PrzebiegTest, AfterARunTheThreadReturnsToTheClock) {
  przebiegNumer(Parametry{}, 5000);
  EXPECT_TRUE(watekNaZegarze());
}

TEST(PrzebiegTest, UnfinishedStopsAtTheTimeLimit) {
  Parametry p;
  p.liczbaPasow = 1;
  p.startowDoKonca = 1'000'000;
  p.limitCzasu = 5000.0;
  ASSERT_EQ(bladParametrow(p), "");
  WynikPrzebiegu w = przebiegNumer(p, 1);
  EXPECT_FALSE(w.ukonczony);
  EXPECT_GE(w.czasKonca, 5000.0f);
  EXPECT_LT(w.czasKonca, 5100.0f);
  EXPECT_GT(w.sumaStartow, 0);
}

// A day is complete at its horizon whatever its take-offs; take-offs that
// come first still end it, and a time limit before the horizon leaves it
// unfinished. The same run number is the same day up to where it stops.
TEST(PrzebiegTest, DayEndsAtItsHorizon) {
  Parametry dzien;
  dzien.startowDoKonca = 1'000'000;
  dzien.koniecDnia = 1440;
  Parametry krotki = dzien;
  krotki.startowDoKonca = 20;
  Parametry zLimitem = dzien;
  zLimitem.limitCzasu = 600.0;
  for (std::uint32_t numer = 1; numer <= 50; ++numer) {
    WynikPrzebiegu w = przebiegNumer(dzien, numer);
    EXPECT_TRUE(w.ukonczony) << numer;
    EXPECT_GE(w.czasKonca, 1440.0f) << numer;
    EXPECT_GT(w.sumaStartow, 20) << numer;
    WynikPrzebiegu k = przebiegNumer(krotki, numer);
    EXPECT_TRUE(k.ukonczony);
    EXPECT_GE(k.sumaStartow, 20);
    EXPECT_LT(k.czasKonca, w.czasKonca);
    EXPECT_FALSE(przebiegNumer(zLimitem, numer).ukonczony) << numer;
  }
}

// Counts, by minute, the rolls that start on runways.
class RozbiegiPoMinutach : public Obserwator {
 public:
  void zdarzenie(const Zdarzenie& z) override {
    if (z.rodzaj == RodzajZdarzenia::LADOWANIE ||
        z.rodzaj == RodzajZdarzenia::LADOWANIE_PILNE ||
        z.rodzaj == RodzajZdarzenia::START)
      ++zaczete[static_cast<int>(z.czas)];
    if (z.rodzaj == RodzajZdarzenia::ZJAZD_Z_PASA ||
        z.rodzaj == RodzajZdarzenia::WYSTARTOWAL)
      ++zwolnione;
  }
  std::map<int, int> zaczete;
  int zwolnione = 0;
};

// With every runway closed no roll starts, while rolls begun before the
// works still end; with one of two closed, at most one runway is in use.
TEST(PrzebiegTest, NoRollStartsOnAClosedRunway) {
  Parametry p;
  p.samolotowNaGodzine = 16.0f;
  p.startowDoKonca = 1'000'000;
  p.koniecDnia = 900;
  p.zamkniecia = {{200, 320, 2}, {500, 700, 1}};
  for (std::uint32_t numer = 1; numer <= 20; ++numer) {
    RozbiegiPoMinutach r;
    przebiegNumer(p, numer, nullptr, nullptr, &r);
    for (auto [minuta, ile] : r.zaczete)
      EXPECT_FALSE(minuta >= 200 && minuta < 320) << numer << " " << minuta;
    EXPECT_GT(r.zwolnione, 0);
    WynikPrzebiegu w = przebiegNumer(p, numer);
    EXPECT_TRUE(w.ukonczony);
  }
  Parametry jeden = p;
  jeden.zamkniecia = {{0, 900, 1}};
  for (std::uint32_t numer = 1; numer <= 20; ++numer)
    EXPECT_LE(przebiegNumer(jeden, numer).srednioZajetychPasow, 1.0);
}

// Counts arrivals by hour of the run.
class PrzylotyPoGodzinach : public Obserwator {
 public:
  void zdarzenie(const Zdarzenie& z) override {
    if (z.rodzaj == RodzajZdarzenia::PRZYLOT)
      ++naGodzine[static_cast<std::size_t>(z.czas) / 60];
  }
  std::array<double, 12> naGodzine{};
};

// With every due arrival taken, each hour's mean arrivals over many runs is
// the profile's rate (within 4 standard errors of a Poisson mean), the
// rate above 60 an hour too; with one a tick, the busy hour cannot pass 60.
TEST(PrzebiegTest, AllArrivalsGiveTheProfilesRate) {
  Parametry p;
  p.samolotowNaGodzine = 6.0f;
  p.przyloty = {{60, 20.0}, {120, 90.0}, {180, 0.0}, {240, 8.4}};
  p.startowDoKonca = 1'000'000;
  p.koniecDnia = 360;
  p.liczbaPasow = 10;
  p.wszystkiePrzyloty = true;
  const double tempo[] = {6.0, 20.0, 90.0, 0.0, 8.4, 8.4};
  constexpr int PRZEBIEGOW = 400;
  PrzylotyPoGodzinach suma;
  double wszystkich = 0.0;
  for (std::uint32_t numer = 1; numer <= PRZEBIEGOW; ++numer) {
    PrzylotyPoGodzinach r;
    wszystkich += przebiegNumer(p, numer, nullptr, nullptr, &r).dodanoSamolotow;
    for (std::size_t g = 0; g < 6; ++g) suma.naGodzine[g] += r.naGodzine[g];
  }
  // An arrival comes in the first tick at or after its time, so up to a
  // minute of the hour before counts in an hour.
  for (std::size_t g = 0; g < 6; ++g) {
    double przesuniecie =
        g == 0 ? 0.0 : std::fabs(tempo[g] - tempo[g - 1]) / 60;
    EXPECT_NEAR(suma.naGodzine[g] / PRZEBIEGOW, tempo[g],
                4.0 * std::sqrt(tempo[g] / PRZEBIEGOW) + przesuniecie)
        << "godzina " << g;
  }
  EXPECT_NEAR(wszystkich / PRZEBIEGOW, 132.8,
              4.0 * std::sqrt(132.8 / PRZEBIEGOW));
  p.wszystkiePrzyloty = false;
  PrzylotyPoGodzinach jeden;
  przebiegNumer(p, 1, nullptr, nullptr, &jeden);
  EXPECT_LE(jeden.naGodzine[2], 60.0);
}

TEST(PrzebiegTest, InvalidSetUpRunsNothing) {
  Parametry p;
  p.startowDoKonca = 1'000'000;
  p.limitCzasu = std::numeric_limits<double>::quiet_NaN();
  ASSERT_NE(bladParametrow(p), "");
  std::ostringstream slad;
  WynikPrzebiegu w = przebiegNumer(p, 1, &slad);
  EXPECT_FALSE(w.ukonczony);
  EXPECT_EQ(w.czasKonca, 0.0f);
  EXPECT_EQ(slad.str(), "");
}

// The report keeps its line of the lowest fuel even when nobody held (its
// starting mark then); the result says whether it is a fuel anybody had.
TEST(PrzebiegTest, LowestFuelOnlyWhenSomebodyHeld) {
  struct Przypadek {
    const char* nazwa;
    float naGodzine;
    double limit;
    int paliwoDo;
    bool czekal;
    int paliwo;  // the report's figure; -1: below paliwoDo
  } przypadki[] = {
      {"domyslny", 8.4f, 1'000'000.0, 120, true, -1},
      {"bez przylotow", 0.01f, 100.0, 120, false, 999},
      {"bez przylotow, duzo paliwa", 0.01f, 100.0, 1500, false, 1500},
      {"jeden przylot", 0.6f, 200.0, 120, true, -1},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    Parametry p;
    p.samolotowNaGodzine = c.naGodzine;
    p.limitCzasu = c.limit;
    p.paliwoDo = c.paliwoDo;
    std::ostringstream slad;
    WynikPrzebiegu w = przebiegNumer(p, 1, &slad);
    EXPECT_EQ(w.ktosCzekal, w.dodanoSamolotow > 0);
    EXPECT_EQ(w.ktosCzekal, c.czekal);
    if (c.paliwo >= 0) {
      EXPECT_EQ(w.minimalnePaliwo, c.paliwo);
    } else {
      EXPECT_LT(w.minimalnePaliwo, c.paliwoDo);
    }
    EXPECT_EQ(raport(slad.str())[6],
              "L: minimalna ilosc paliwa ktora wystapila " +
                  std::to_string(w.minimalnePaliwo));
  }
}

// An interrupt must end even a run that would take long to reach its end.
TEST(PrzebiegTest, SetStopEndsTheRun) {
  std::atomic<bool> stop{true};
  WynikPrzebiegu w = przebiegNumer(Parametry{}, 1, nullptr, &stop);
  EXPECT_FALSE(w.ukonczony);
  EXPECT_EQ(w.czasKonca, 0.0f);
  stop = false;
  EXPECT_TRUE(przebiegNumer(Parametry{}, 1, nullptr, &stop).ukonczony);
}

TEST(PrzebiegTest, AnotherAirportLayoutRunsToItsEnd) {
  Parametry p;
  p.liczbaPasow = 1;
  p.liczbaBram = 3;
  p.liczbaMiejsc = 1;
  p.samolotowNaGodzine = 20.0f;
  p.startowDoKonca = 30;
  ASSERT_EQ(bladParametrow(p), "");
  std::ostringstream wyjscie;
  WynikPrzebiegu w = przebiegNumer(p, 9, &wyjscie);
  EXPECT_TRUE(w.ukonczony);
  EXPECT_GE(w.sumaStartow, 30);
  std::vector<std::string> r = raport(wyjscie.str());
  ASSERT_EQ(r.size(), 17u);
  EXPECT_EQ(r[1], "L: lotnisko posiada 1 pasow startowych");
  EXPECT_EQ(r[3], "L: bramy zaladunkowe z. " + std::to_string(w.zajeteBramy) +
                      " na 3");
  EXPECT_EQ(r[4], "L: miejsca postojowe z. " + std::to_string(w.zajeteMiejsca) +
                      " na 1");
  sprawdzPrawa(przebiegZeStanem(p, 9), p);
}

// Whole runs 1..10 of a set-up.
std::vector<WynikPrzebiegu> dziesiecPrzebiegow(const Parametry& p) {
  std::vector<WynikPrzebiegu> w;
  for (std::uint32_t numer = 1; numer <= 10; ++numer)
    w.push_back(przebiegNumer(p, numer));
  return w;
}

double suma(const std::vector<WynikPrzebiegu>& wyniki,
            double (*miara)(const WynikPrzebiegu&)) {
  double s = 0.0;
  for (const WynikPrzebiegu& w : wyniki) s += miara(w);
  return s;
}

TEST(PrzebiegTest, FuelBeyondHoldingMeansNoCrashesOrUrgentLandings) {
  Parametry p;
  p.paliwoOd = 1000;
  p.paliwoDo = 1100;
  for (std::uint32_t numer = 1; numer <= 20; ++numer) {
    WynikPrzebiegu w = przebiegNumer(p, numer);
    EXPECT_TRUE(w.ukonczony) << numer;
    EXPECT_EQ(w.katastrofy, 0) << numer;
    EXPECT_EQ(w.sumaPilnych, 0) << numer;
    EXPECT_GT(w.minimalnePaliwo, 14) << numer;
    EXPECT_LT(w.minimalnePaliwo, 1100) << numer;
  }
}

// Each rule moves the figure it drives the way the airport says it should,
// over the same ten runs as the default set-up.
TEST(PrzebiegTest, RulesMoveTheirFigures) {
  auto pilne = [](const WynikPrzebiegu& w) { return 1.0 * w.sumaPilnych; };
  auto czekanie = [](const WynikPrzebiegu& w) {
    return static_cast<double>(w.sumaCzekania);
  };
  auto bramy = [](const WynikPrzebiegu& w) { return w.srednioZajetychBram; };
  auto koniec = [](const WynikPrzebiegu& w) {
    return static_cast<double>(w.czasKonca);
  };
  struct Przypadek {
    const char* opis;
    void (*zmien)(Parametry&);
    double (*miara)(const WynikPrzebiegu&);
    // Below 1: the variant's sum is at most this times the default's;
    // above 1: at least.
    double razy;
  } const przypadki[] = {
      {"prog pilny 0: malo pilnych", [](Parametry& p) { p.progPilny = 0; },
       pilne, 0.2},
      {"prog pilny 40: wiecej pilnych", [](Parametry& p) { p.progPilny = 40; },
       pilne, 3.0},
      {"dlugi rozbieg: dluzsze czekanie",
       [](Parametry& p) { p.rozbiegSrednia = 10.0; }, czekanie, 2.0},
      {"minimum rozbiegu 9: dluzsze czekanie",
       [](Parametry& p) { p.rozbiegMin = 9; }, czekanie, 2.0},
      {"dluga obsluga: bramy zajete",
       [](Parametry& p) { p.obslugaSrednia = 30.0; }, bramy, 2.0},
      {"minimum obslugi 20: bramy zajete",
       [](Parametry& p) { p.obslugaMin = 20; }, bramy, 1.5},
      {"stala obslugi 60: bramy zajete",
       [](Parametry& p) { p.obslugaStala = 60.0; }, bramy, 2.0},
      {"kolowanie godzine: pozniejszy koniec",
       [](Parametry& p) { p.kolowanie = 60; }, koniec, 1.03},
  };
  const std::vector<WynikPrzebiegu> wzor = dziesiecPrzebiegow(Parametry{});
  for (const Przypadek& c : przypadki) {
    Parametry p;
    c.zmien(p);
    ASSERT_EQ(bladParametrow(p), "") << c.opis;
    double domyslnie = suma(wzor, c.miara);
    double zmienione = suma(dziesiecPrzebiegow(p), c.miara);
    ASSERT_GT(domyslnie, 0.0) << c.opis;
    if (c.razy < 1.0)
      EXPECT_LE(zmienione, c.razy * domyslnie) << c.opis;
    else
      EXPECT_GE(zmienione, c.razy * domyslnie) << c.opis;
  }
}

struct Dziennik : Obserwator {
  std::vector<Zdarzenie> zdarzenia;
  void zdarzenie(const Zdarzenie& z) override { zdarzenia.push_back(z); }
};

// The event log shows each taxi from the gate to the runway taking its
// countdown and the tick that ends it: c + 1 minutes.
TEST(PrzebiegTest, LoggedTaxiTakesItsCountdownAndOneTick) {
  for (int kolowanie : {1, 5, 12}) {
    Parametry p;
    p.kolowanie = kolowanie;
    Dziennik d;
    przebiegNumer(p, 3, nullptr, nullptr, &d);
    std::map<int, float> poczatek;
    int taksowek = 0;
    for (const Zdarzenie& z : d.zdarzenia) {
      if (z.rodzaj == RodzajZdarzenia::KOLOWANIE) poczatek[z.samolot] = z.czas;
      if (z.rodzaj != RodzajZdarzenia::PRZED_STARTEM) continue;
      ASSERT_EQ(poczatek.count(z.samolot), 1u) << kolowanie;
      float minut = z.czas - poczatek[z.samolot];
      EXPECT_EQ(std::lround(minut), kolowanie + 1)
          << "kolowanie " << kolowanie << ", samolot " << z.samolot;
      ++taksowek;
    }
    EXPECT_GE(taksowek, 100) << kolowanie;
  }
}

}  // namespace

}  // namespace lotnisko
