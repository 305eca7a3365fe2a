// The events the airport reports: they agree with its report, come in an
// order an aircraft can live through, and tell where every aircraft is after
// every tick. Watching a run changes nothing in it.
#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/obserwator.h>
#include <lotnisko/przebieg.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/pasy_startowe.h"
#include "model/samolot.h"

namespace lotnisko {

namespace {

using R = RodzajZdarzenia;

struct Dziennik : Obserwator {
  std::vector<Zdarzenie> zdarzenia;
  void zdarzenie(const Zdarzenie& z) override { zdarzenia.push_back(z); }
};

// The set-ups the tests run: the default airport, one in overload with
// crashes and waits for stands, and one with many runways and few gates.
std::vector<Parametry> ustawieniaTestowe() {
  Parametry zwykle;
  Parametry przeciazone;
  przeciazone.samolotowNaGodzine = 30.0f;
  przeciazone.liczbaBram = 6;
  Parametry duzo_pasow;
  duzo_pasow.liczbaPasow = 5;
  duzo_pasow.liczbaBram = 3;
  duzo_pasow.liczbaMiejsc = 2;
  duzo_pasow.samolotowNaGodzine = 12.0f;
  return {zwykle, przeciazone, duzo_pasow};
}

const std::uint32_t NUMERY[] = {1, 250, 500, 1234};

int ile(const std::vector<Zdarzenie>& z, R rodzaj) {
  int n = 0;
  for (const Zdarzenie& e : z) n += e.rodzaj == rodzaj;
  return n;
}

// Minutes each aircraft held, from the log alone: a holding aircraft burns
// fuel at the start of every tick after its arrival, up to the tick that
// lands or crashes it; one still holding burnt through the last tick.
int minutOczekiwania(const std::vector<Zdarzenie>& z, float czasKonca) {
  std::map<int, float> przylot;
  double suma = 0.0;
  for (const Zdarzenie& e : z) {
    if (e.rodzaj == R::PRZYLOT) {
      przylot[e.samolot] = e.czas;
    } else if (e.rodzaj == R::LADOWANIE || e.rodzaj == R::LADOWANIE_PILNE ||
               e.rodzaj == R::KATASTROFA) {
      suma += std::round(static_cast<double>(e.czas - przylot[e.samolot]));
      przylot.erase(e.samolot);
    }
  }
  for (const auto& [numer, czas] : przylot)
    suma += std::round(static_cast<double>(czasKonca - 1.0f - czas));
  return static_cast<int>(suma);
}

TEST(ObserwatorTest, LogAgreesWithTheReport) {
  for (const Parametry& p : ustawieniaTestowe()) {
    for (std::uint32_t numer : NUMERY) {
      Dziennik d;
      WynikPrzebiegu w = przebiegNumer(p, numer, nullptr, nullptr, &d);
      const auto& z = d.zdarzenia;
      SCOPED_TRACE("przebieg " + std::to_string(numer) + ", na godzine " +
                   std::to_string(p.samolotowNaGodzine));
      EXPECT_EQ(ile(z, R::PRZYLOT), w.dodanoSamolotow);
      EXPECT_EQ(ile(z, R::LADOWANIE), w.sumaWyladowanych);
      EXPECT_EQ(ile(z, R::LADOWANIE_PILNE), w.sumaPilnych);
      EXPECT_EQ(ile(z, R::KATASTROFA), w.katastrofy);
      EXPECT_EQ(ile(z, R::WYSTARTOWAL), w.sumaStartow);
      EXPECT_EQ(minutOczekiwania(z, w.czasKonca), w.sumaCzekania);
    }
  }
}

// The overloaded set-up does exercise the rarer roads.
TEST(ObserwatorTest, OverloadGivesCrashesAndStandStays) {
  Dziennik d;
  przebiegNumer(ustawieniaTestowe()[1], 500, nullptr, nullptr, &d);
  EXPECT_GT(ile(d.zdarzenia, R::KATASTROFA), 0);
  EXPECT_GT(ile(d.zdarzenia, R::PLAC), 0);
}

// What may follow each event in one aircraft's life. Leaving the runway
// and finding a gate or a stand usually happen in the same minute, but a
// landed aircraft may also wait beside the runway for a place.
const std::map<R, std::set<R>> NASTEPNE = {
    {R::PRZYLOT, {R::LADOWANIE, R::LADOWANIE_PILNE, R::KATASTROFA}},
    {R::LADOWANIE, {R::ZJAZD_Z_PASA}},
    {R::LADOWANIE_PILNE, {R::ZJAZD_Z_PASA}},
    {R::ZJAZD_Z_PASA, {R::BRAMA, R::PLAC}},
    {R::PLAC, {R::BRAMA}},
    {R::BRAMA, {R::OBSLUGA_KONIEC}},
    {R::OBSLUGA_KONIEC, {R::KOLOWANIE}},
    {R::KOLOWANIE, {R::PRZED_STARTEM}},
    {R::PRZED_STARTEM, {R::START}},
    {R::START, {R::WYSTARTOWAL}},
    {R::WYSTARTOWAL, {}},
    {R::KATASTROFA, {}},
};

// Replays the log: each aircraft's events in a possible order, the clock
// never going back, a runway held by one aircraft at a time and left by the
// one that took it.
void sprawdzKolejnosc(const std::vector<Zdarzenie>& z, const Parametry& p) {
  std::map<int, R> ostatnie;
  std::map<int, int> pasSamolotu;
  std::set<int> zajetePasy;
  float czas = 0.0f;
  for (const Zdarzenie& e : z) {
    ASSERT_GE(e.czas, czas) << nazwaZdarzenia(e.rodzaj);
    czas = e.czas;
    if (e.rodzaj == R::SKOK_CZASU) {
      EXPECT_EQ(e.samolot, 0);
      continue;
    }
    EXPECT_GE(e.paliwo, 0);
    auto poprzednie = ostatnie.find(e.samolot);
    if (poprzednie == ostatnie.end())
      ASSERT_EQ(e.rodzaj, R::PRZYLOT) << "samolot " << e.samolot;
    else
      ASSERT_TRUE(NASTEPNE.at(poprzednie->second).contains(e.rodzaj))
          << "samolot " << e.samolot << ": "
          << nazwaZdarzenia(poprzednie->second) << " -> "
          << nazwaZdarzenia(e.rodzaj);
    ostatnie[e.samolot] = e.rodzaj;
    bool wjazd = e.rodzaj == R::LADOWANIE || e.rodzaj == R::LADOWANIE_PILNE ||
                 e.rodzaj == R::START;
    bool zjazd = e.rodzaj == R::ZJAZD_Z_PASA || e.rodzaj == R::WYSTARTOWAL;
    if (wjazd) {
      ASSERT_GE(e.pas, 1);
      ASSERT_LE(e.pas, p.liczbaPasow);
      ASSERT_TRUE(zajetePasy.insert(e.pas).second) << "pas " << e.pas;
      pasSamolotu[e.samolot] = e.pas;
    } else if (zjazd) {
      ASSERT_EQ(e.pas, pasSamolotu[e.samolot]);
      zajetePasy.erase(e.pas);
    } else {
      EXPECT_EQ(e.pas, 0) << nazwaZdarzenia(e.rodzaj);
    }
  }
}

TEST(ObserwatorTest, AircraftEventsInAPossibleOrder) {
  for (const Parametry& p : ustawieniaTestowe()) {
    for (std::uint32_t numer : NUMERY) {
      Dziennik d;
      przebiegNumer(p, numer, nullptr, nullptr, &d);
      SCOPED_TRACE("przebieg " + std::to_string(numer));
      sprawdzKolejnosc(d.zdarzenia, p);
    }
  }
}

// Where the last event says an aircraft is: the phases it may be in.
std::set<int> fazyPo(R r) {
  switch (r) {
    case R::PRZYLOT:
      return {Samolot::W_POWIETRZU};
    case R::LADOWANIE:
    case R::LADOWANIE_PILNE:
      return {Samolot::LADOWANIE, Samolot::PO_LADOWANIU};
    case R::ZJAZD_Z_PASA:
      return {Samolot::PO_LADOWANIU};
    case R::PLAC:
      return {Samolot::NA_PLACU};
    case R::BRAMA:
      return {Samolot::W_BRAMIE, Samolot::OBSLUGA_W_BRAMIE};
    case R::OBSLUGA_KONIEC:
      return {Samolot::ZALADOWANY};
    case R::KOLOWANIE:
      return {Samolot::KOLOWANIE};
    case R::PRZED_STARTEM:
      return {Samolot::PRZED_STARTEM};
    case R::START:
      return {Samolot::START, Samolot::WYSTARTOWAL};
    case R::KATASTROFA:
      return {Samolot::KATASTROFA};
    default:
      return {};
  }
}

// Seeds every generator from one clock reading while it lives.
struct StalyZegar {
  explicit StalyZegar(std::uint32_t odczyt) { Crand::ustalZegar(odczyt); }
  ~StalyZegar() { Crand::przywrocZegar(); }
};

// What the log says about the airport after a tick: the counts a timeline
// draws, next to the airport's own.
struct Stan {
  int oczekujacych = 0;
  int pasow = 0;
  int bram = 0;
  int miejsc = 0;
  bool operator==(const Stan&) const = default;
};

Stan stanZDziennika(const std::map<int, R>& ostatnie) {
  Stan s;
  for (const auto& [numer, r] : ostatnie) {
    s.oczekujacych += r == R::PRZYLOT;
    s.pasow += r == R::LADOWANIE || r == R::LADOWANIE_PILNE || r == R::START;
    s.bram += r == R::BRAMA || r == R::OBSLUGA_KONIEC;
    s.miejsc += r == R::PLAC;
  }
  return s;
}

// After every tick, the phase of every aircraft and the counts in use
// follow from the events so far.
TEST(ObserwatorTest, LogTellsWhereEveryAircraftIs) {
  for (const Parametry& p : ustawieniaTestowe()) {
    StalyZegar zegar(77);
    Dziennik d;
    {
      Lotnisko l(p);
      l.ustawObserwatora(&d);
      std::map<int, R> ostatnie;
      std::size_t przeczytane = 0;
      for (int takt = 0; takt < 3000 && l.wystartowanych() < 100; ++takt) {
        l.symulacja();
        for (; przeczytane < d.zdarzenia.size(); ++przeczytane) {
          const Zdarzenie& e = d.zdarzenia[przeczytane];
          if (e.rodzaj == R::WYSTARTOWAL) ostatnie.erase(e.samolot);
          if (e.rodzaj != R::WYSTARTOWAL && e.rodzaj != R::SKOK_CZASU)
            ostatnie[e.samolot] = e.rodzaj;
        }
        ASSERT_EQ(ostatnie.size(), l.samolotyNaLiscie().size());
        for (const auto& s : l.samolotyNaLiscie())
          ASSERT_TRUE(fazyPo(ostatnie[s->getNumer()]).contains(s->getFaza()))
              << "samolot " << s->getNumer() << " w fazie " << s->getFaza()
              << ", takt " << takt;
        Stan model{l.liczbaOczekujacych(),
                   l.pasyStartowe().iloscZajetychPasow(), l.getZajeteBramy(),
                   l.getZajeteMiejsca()};
        ASSERT_EQ(stanZDziennika(ostatnie), model) << "takt " << takt;
      }
    }
    EXPECT_GT(d.zdarzenia.size(), 100u);
  }
}

// The trace without its pointers, which differ from run to run.
std::string bezWskaznikow(const std::string& slad) {
  std::string wynik;
  for (std::size_t i = 0; i < slad.size(); ++i) {
    if (slad.compare(i, 2, "0x") != 0) {
      wynik += slad[i];
      continue;
    }
    wynik += "0x?";
    ++i;  // the x
    while (i + 1 < slad.size() && std::isxdigit(slad[i + 1]) != 0) ++i;
  }
  return wynik;
}

// The trace, every figure of the result, stay as they are with an
// observer.
TEST(ObserwatorTest, ObserverChangesNothing) {
  for (const Parametry& p : ustawieniaTestowe()) {
    for (std::uint32_t numer : {250u, 500u}) {
      std::ostringstream bez, z;
      Dziennik d;
      WynikPrzebiegu a = przebiegNumer(p, numer, &bez);
      WynikPrzebiegu b = przebiegNumer(p, numer, &z, nullptr, &d);
      EXPECT_EQ(a, b);
      EXPECT_TRUE(bezWskaznikow(bez.str()) == bezWskaznikow(z.str()));
      EXPECT_EQ(przebiegNumer(p, numer), a);
      EXPECT_FALSE(d.zdarzenia.empty());
    }
  }
}

TEST(ObserwatorTest, EventsHaveTheirNames) {
  const std::pair<R, const char*> nazwy[] = {
      {R::PRZYLOT, "przylot"},
      {R::LADOWANIE, "ladowanie"},
      {R::LADOWANIE_PILNE, "ladowanie_pilne"},
      {R::ZJAZD_Z_PASA, "zjazd_z_pasa"},
      {R::BRAMA, "brama"},
      {R::PLAC, "plac"},
      {R::OBSLUGA_KONIEC, "obsluga_koniec"},
      {R::KOLOWANIE, "kolowanie"},
      {R::PRZED_STARTEM, "przed_startem"},
      {R::START, "start"},
      {R::WYSTARTOWAL, "wystartowal"},
      {R::KATASTROFA, "katastrofa"},
      {R::SKOK_CZASU, "skok_czasu"},
  };
  for (const auto& [rodzaj, nazwa] : nazwy)
    EXPECT_STREQ(nazwaZdarzenia(rodzaj), nazwa);
}

}  // namespace

}  // namespace lotnisko
