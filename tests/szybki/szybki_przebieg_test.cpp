#include "szybki/szybki_przebieg.h"

#include <gtest/gtest.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/parametry.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "zegar_watku.h"

namespace lotnisko {

namespace {

// Runs of each set-up compared. Without optimisation (Debug, and the
// sanitizers' build in CI) the model's overloaded runs take seconds each, so
// there each set-up compares fewer.
#ifdef __OPTIMIZE__
constexpr std::uint32_t PRZEBIEGOW_NA_UKLAD = 2000;
#else
constexpr std::uint32_t PRZEBIEGOW_NA_UKLAD_BEZ_OPTYMALIZACJI = 30;
constexpr std::uint32_t PRZEBIEGOW_NA_UKLAD =
    PRZEBIEGOW_NA_UKLAD_BEZ_OPTYMALIZACJI;
#endif

// Runs in which some generator reaches the state that means "seed from the
// clock" and seeds itself once more in the middle of the run.
const std::uint32_t PRZEBIEGI_Z_PONOWNYM_SIEWEM[] = {
    1005046, 1040545, 1044811, 1051440, 1113772, 2599849, 2800527, 3351876};

// The model: the airport itself, seeded as przebiegNumer seeds it.
WynikPrzebiegu wzorzec(const Parametry& p, std::uint32_t numer,
                       const std::atomic<bool>* stop = nullptr) {
  Crand::ustalZegar(numer);
  Lotnisko lotnisko(p);
  WynikPrzebiegu w = przeprowadzPrzebieg(lotnisko, p, stop);
  Crand::przywrocZegar();
  return w;
}

}  // namespace

// Every field of a result that differs, for the message of a failed test;
// the comparison itself is WynikPrzebiegu's own, of every field.
void PrintTo(const WynikPrzebiegu& w, std::ostream* o) {
  o->precision(std::numeric_limits<double>::max_digits10);
  *o << "{ukonczony " << w.ukonczony << ", katastrofy " << w.katastrofy
     << ", minimalnePaliwo " << w.minimalnePaliwo << ", ktosCzekal "
     << w.ktosCzekal << ", maksCzekania " << w.maksCzekania << ", sumaCzekania "
     << w.sumaCzekania << ", dodanoSamolotow " << w.dodanoSamolotow
     << ", sredniCzasOczekiwania " << w.sredniCzasOczekiwania
     << ", sumaWyladowanych " << w.sumaWyladowanych << ", sumaStartow "
     << w.sumaStartow << ", sumaPilnych " << w.sumaPilnych
     << ", samolotowNaLiscie " << w.samolotowNaLiscie << ", zajete "
     << w.zajetePasy << "/" << w.zajeteBramy << "/" << w.zajeteMiejsca
     << ", czasKonca " << w.czasKonca << ", maksOczekujacych "
     << w.maksOczekujacych << ", srednio zajetych " << w.srednioZajetychPasow
     << "/" << w.srednioZajetychBram << "/" << w.srednioZajetychMiejsc
     << ", sumaCzekaniaWyladowanych " << w.sumaCzekaniaWyladowanych
     << ", maksCzekaniaWszystkich " << w.maksCzekaniaWszystkich
     << ", katastrofyPrzez " << w.katastrofyPrzez[0] << "/"
     << w.katastrofyPrzez[1] << "/" << w.katastrofyPrzez[2] << "/"
     << w.katastrofyPrzez[3] << "}";
}

namespace {

// A day of flights, unevenly spread: a quiet morning, a bank of ten in a
// minute, then one every few minutes; every third with its own fuel (some
// short of it, one with none).
std::vector<Lot> rozkladProby(bool zPaliwem) {
  std::vector<Lot> loty;
  for (int i = 0; i < 10; ++i) loty.push_back({120, -1, ""});
  for (int i = 0; i < 120; ++i) loty.push_back({20 + i * 6 + (i % 4), -1, ""});
  for (std::size_t i = 0; zPaliwem && i < loty.size(); i += 3)
    loty[i].paliwo = static_cast<int>((i * 7) % 40);
  std::stable_sort(loty.begin(), loty.end(),
                   [](const Lot& a, const Lot& b) { return a.czas < b.czas; });
  return loty;
}

struct Uklad {
  const char* nazwa;
  std::function<void(Parametry&)> zmien;
};

std::ostream& operator<<(std::ostream& o, const Uklad& u) {
  return o << u.nazwa;
}

Parametry ustaw(const Uklad& u) {
  Parametry p;
  u.zmien(p);
  return p;
}

// Each set-up reaches rules that the default airport seldom or never
// meets: a single runway, gate or stand, crowded stands and gates, the
// time limit in the middle of a run, aircraft holding by the hundred.
const Uklad UKLADY[] = {
    {"domyslny", [](Parametry&) {}},
    {"jedenPas", [](Parametry& p) { p.liczbaPasow = 1; }},
    {"czteryPasy", [](Parametry& p) { p.liczbaPasow = 4; }},
    {"jednaBrama", [](Parametry& p) { p.liczbaBram = 1; }},
    {"czterdziesciBram", [](Parametry& p) { p.liczbaBram = 40; }},
    {"jednoMiejsce", [](Parametry& p) { p.liczbaMiejsc = 1; }},
    {"dziesiecMiejsc", [](Parametry& p) { p.liczbaMiejsc = 10; }},
    {"polSamolotuNaGodzine", [](Parametry& p) { p.samolotowNaGodzine = 0.5f; }},
    // Overload: the model walks every crashed aircraft in every tick, so
    // these runs stop at 3,000 minutes to keep the model's time in bounds.
    {"dwadziesciaNaGodzine",
     [](Parametry& p) {
       p.samolotowNaGodzine = 20.0f;
       p.limitCzasu = 3000.0;
     }},
    {"trzydziesciNaGodzine",
     [](Parametry& p) {
       p.samolotowNaGodzine = 30.0f;
       p.limitCzasu = 3000.0;
     }},
    {"krotkiLimit", [](Parametry& p) { p.limitCzasu = 300.0; }},
    {"limitNieCalkowity", [](Parametry& p) { p.limitCzasu = 617.25; }},
    {"limitWTloku",
     [](Parametry& p) {
       p.samolotowNaGodzine = 40.0f;
       p.startowDoKonca = 1000;
       p.limitCzasu = 1500.0;
     }},
    {"jedenStart", [](Parametry& p) { p.startowDoKonca = 1; }},
    {"trzystaStartow", [](Parametry& p) { p.startowDoKonca = 300; }},
    {"paliwoOdZera", [](Parametry& p) { p.paliwoOd = 0; }},
    {"paliwoDoTrzystu", [](Parametry& p) { p.paliwoDo = 300; }},
    {"progPilnyZero", [](Parametry& p) { p.progPilny = 0; }},
    {"progPilnyCzterdziesci", [](Parametry& p) { p.progPilny = 40; }},
    {"rozbiegSrednia", [](Parametry& p) { p.rozbiegSrednia = 15.5; }},
    {"rozbiegOdchylenie", [](Parametry& p) { p.rozbiegOdchylenie = 4.0; }},
    {"rozbiegMin", [](Parametry& p) { p.rozbiegMin = 8; }},
    {"obslugaSrednia", [](Parametry& p) { p.obslugaSrednia = 40.0; }},
    {"obslugaOdchylenie", [](Parametry& p) { p.obslugaOdchylenie = 9.0; }},
    {"obslugaMin", [](Parametry& p) { p.obslugaMin = 12; }},
    {"obslugaStala", [](Parametry& p) { p.obslugaStala = 0.25; }},
    {"kolowanieMinuta", [](Parametry& p) { p.kolowanie = 1; }},
    {"kolowanieDlugie", [](Parametry& p) { p.kolowanie = 45; }},
    // Services that end further ahead than the airport looks for them.
    {"obslugaPozaZasiegiem",
     [](Parametry& p) {
       p.samolotowNaGodzine = 0.5f;
       p.obslugaStala = 10'500.0;
       p.startowDoKonca = 3;
       p.limitCzasu = 20'000.0;
     }},
    // Arrivals so rare that some runs end before anybody holds, with the
    // lowest fuel left at its starting mark above 999.
    {"niktNieCzeka",
     [](Parametry& p) {
       p.samolotowNaGodzine = 0.01f;
       p.limitCzasu = 6000.0;
       p.paliwoDo = 1500;
     }},
    // The day's demand: banks, a closed sky, a scaled day.
    {"dzienZeSzczytami",
     [](Parametry& p) {
       p.samolotowNaGodzine = 5.0f;
       p.przyloty = {{60, 16.0}, {180, 5.0}, {660, 14.0}, {780, 5.0}};
     }},
    {"ciszaPotemTlok",
     [](Parametry& p) {
       p.przyloty = {{0, 0.0}, {120, 40.0}, {240, 2.0}};
       p.limitCzasu = 3000.0;
     }},
    {"dzienDoHoryzontu",
     [](Parametry& p) {
       p.samolotowNaGodzine = 5.0f;
       p.przyloty = {{60, 16.0}, {180, 5.0}, {720, 14.0}, {840, 5.0}};
       p.startowDoKonca = 1'000'000;
       p.koniecDnia = 1140;
     }},
    // Works: one runway of two, then both, overlapping; more closed than
    // there are runways.
    {"pasyZamkniete",
     [](Parametry& p) {
       p.samolotowNaGodzine = 12.0f;
       p.zamkniecia = {{100, 250, 1}, {200, 260, 1}, {400, 430, 5}};
     }},
    {"dzienZZamknieciem",
     [](Parametry& p) {
       p.przyloty = {{60, 16.0}, {180, 5.0}};
       p.zamkniecia = {{120, 200, 1}};
       p.startowDoKonca = 1'000'000;
       p.koniecDnia = 720;
     }},
    // Every arrival due comes, above one a minute too.
    {"wszystkiePrzyloty",
     [](Parametry& p) {
       p.wszystkiePrzyloty = true;
       p.przyloty = {{60, 16.0}, {180, 90.0}, {240, 5.0}};
       p.startowDoKonca = 1'000'000;
       p.koniecDnia = 600;
       p.limitCzasu = 3000.0;
     }},
    {"wszystkieStalym",
     [](Parametry& p) {
       p.wszystkiePrzyloty = true;
       p.samolotowNaGodzine = 12.0f;
     }},
    {"dzienSkalowany",
     [](Parametry& p) {
       p.przyloty = {{90, 12.5}, {400, 3.0}};
       p.skalaPrzylotow = 1.3;
     }},
    // Gates closed for works, some of them and more than there are, beside
    // a runway.
    {"bramyZamkniete",
     [](Parametry& p) {
       p.samolotowNaGodzine = 12.0f;
       p.liczbaBram = 4;
       p.zamkniecia = {{100, 250, 0, 2}, {200, 260, 1, 1}, {400, 430, 0, 9}};
     }},
    // A schedule: flights on time, some with their fuel, a bank of them
    // in one minute; the same delayed both ways, with a closure.
    {"rozkladNaCzas",
     [](Parametry& p) {
       p.rozklad = rozkladProby(false);
       p.startowDoKonca = 1'000'000;
       p.koniecDnia = 900;
     }},
    {"rozkladZOpoznieniem",
     [](Parametry& p) {
       p.rozklad = rozkladProby(true);
       p.opoznienieSrednia = 4.0;
       p.opoznienieOdchylenie = 9.0;
       p.zamkniecia = {{300, 360, 1, 3}};
       p.liczbaBram = 6;
       p.startowDoKonca = 1'000'000;
       p.koniecDnia = 900;
     }},
    {"rozkladDoStartow",
     [](Parametry& p) {
       p.rozklad = rozkladProby(true);
       p.opoznienieSrednia = -3.0;
       p.opoznienieOdchylenie = 20.0;
       p.startowDoKonca = 60;
       p.limitCzasu = 5000.0;
     }},
    {"ciasno",
     [](Parametry& p) {
       p.liczbaPasow = 3;
       p.liczbaBram = 1;
       p.liczbaMiejsc = 1;
       p.samolotowNaGodzine = 12.0f;
     }},
};

class ZgodnoscZModelem : public ::testing::TestWithParam<Uklad> {};

// One test per set-up, its run numbers in one loop: the model's runs are
// the cost, and each is made once.
TEST_P(ZgodnoscZModelem, EveryFieldEqualsTheModel) {
  const Parametry p = ustaw(GetParam());
  ASSERT_EQ(bladParametrow(p), "");
  SzybkiPrzebieg silnik;
  std::vector<std::uint32_t> numery(std::begin(PRZEBIEGI_Z_PONOWNYM_SIEWEM),
                                    std::end(PRZEBIEGI_Z_PONOWNYM_SIEWEM));
  for (std::uint32_t numer = 1; numer <= PRZEBIEGOW_NA_UKLAD; ++numer)
    numery.push_back(numer);
  int bledow = 0;
  for (std::uint32_t numer : numery) {
    WynikPrzebiegu model = wzorzec(p, numer);
    WynikPrzebiegu szybki = silnik.przebieg(p, numer);
    EXPECT_EQ(model, szybki) << "przebieg " << numer;
    if (model != szybki && ++bledow == 5) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Uklady, ZgodnoscZModelem, ::testing::ValuesIn(UKLADY),
                         [](const ::testing::TestParamInfo<Uklad>& i) {
                           return std::string(i.param.nazwa);
                         });

// Aircraft with fuel for weeks queue for one runway: their minutes of
// holding pass an int, and the mean is still their sum over the arrivals.
TEST(SzybkiPrzebiegTest, HoldingSumBeyondInt) {
  Parametry p;
  p.liczbaPasow = 1;
  p.samolotowNaGodzine = 10.0f;
  p.paliwoDo = 30'000;
  SzybkiPrzebieg silnik;
  WynikPrzebiegu w = silnik.przebieg(p, 1);
  EXPECT_GT(w.sumaCzekania, std::numeric_limits<int>::max());
  EXPECT_EQ(w.sredniCzasOczekiwania,
            static_cast<double>(w.sumaCzekania) / w.dodanoSamolotow);
}

TEST(SzybkiPrzebiegTest, StoppedRunEqualsTheModel) {
  std::atomic<bool> stop{true};
  SzybkiPrzebieg silnik;
  WynikPrzebiegu w = silnik.przebieg(Parametry{}, 1, &stop);
  EXPECT_EQ(wzorzec(Parametry{}, 1, &stop), w);
  EXPECT_FALSE(w.ukonczony);
  EXPECT_EQ(w.czasKonca, 0.0f);
  stop = false;
  EXPECT_EQ(wzorzec(Parametry{}, 1, &stop),
            silnik.przebieg(Parametry{}, 1, &stop));
}

TEST(SzybkiPrzebiegTest, RefusedSetUpRunsNothing) {
  Parametry p;
  p.liczbaPasow = 0;
  SzybkiPrzebieg silnik;
  WynikPrzebiegu w = silnik.przebieg(p, 1);
  EXPECT_EQ(wzorzec(p, 1), w);
  EXPECT_EQ(WynikPrzebiegu{}, w);
}

// The thread's generators go back to the clock after a run, as after a run
// of the model.
TEST(SzybkiPrzebiegTest, AfterARunTheThreadReturnsToTheClock) {
  SzybkiPrzebieg silnik;
  silnik.przebieg(Parametry{}, 5000);
  EXPECT_TRUE(watekNaZegarze());
}

}  // namespace

}  // namespace lotnisko
