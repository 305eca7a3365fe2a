#include "miary/relacje_miar.h"

#include <gtest/gtest.h>
#include <lotnisko/przebieg.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "miary/miary.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// A set-up drawn from the whole range people use and beyond: one runway
// to many, quiet to overloaded, short fuel, long services, tight limits.
Parametry losoweUstawienia(std::mt19937_64& los) {
  auto od = [&](int a, int b) {
    return std::uniform_int_distribution<int>(a, b)(los);
  };
  Parametry p;
  p.liczbaPasow = od(1, 4);
  p.liczbaBram = od(1, 30);
  p.liczbaMiejsc = od(1, 8);
  p.samolotowNaGodzine = static_cast<float>(od(1, 400)) / 10.0f;
  p.startowDoKonca = od(1, 150);
  p.limitCzasu = od(1, 4000);
  p.paliwoOd = od(0, 40);
  p.paliwoDo = p.paliwoOd + od(1, 150);
  p.progPilny = od(0, 30);
  p.rozbiegSrednia = od(0, 20);
  p.rozbiegOdchylenie = od(0, 5);
  p.rozbiegMin = od(1, 8);
  p.obslugaSrednia = od(0, 60);
  p.obslugaOdchylenie = od(0, 10);
  p.obslugaMin = od(1, 10);
  p.obslugaStala = od(0, 30);
  p.kolowanie = od(1, 10);
  return p;
}

// Every row of `ile` real runs of drawn set-ups, read back from its text
// as a CSV row is, holds together: no relation refuses a real run.
void sprawdzPrawdziwe(int ile) {
  std::mt19937_64 los(20240601);
  std::vector<double> wiersz(miary().size());
  for (int i = 0; i < ile; ++i) {
    Parametry p = losoweUstawienia(los);
    ASSERT_EQ(bladParametrow(p), "");
    zapiszWiersz(przebiegNumer(p, static_cast<std::uint32_t>(i)), wiersz);
    for (double& x : wiersz)
      if (x == x) x = *czytajRzeczywista(tekstLiczby(x));
    ASSERT_EQ(bladRelacji(wiersz, p), "") << "przebieg " << i;
  }
}

TEST(RelacjeMiar, RealRunsSatisfyEveryRelationOfTheirFigures) {
  sprawdzPrawdziwe(500);
}

// The long check, run by hand: 100,000 real rows.
TEST(RelacjeMiar, DISABLED_AHundredThousandRealRunsSatisfyEveryRelation) {
  sprawdzPrawdziwe(100000);
}

// A real row whose figures satisfy `jaki`, from the drawn set-ups, or none.
struct PrawdziwyWiersz {
  Parametry p;
  std::vector<double> miary;
};

double& pole(std::vector<double>& w, const char* klucz) {
  return w[static_cast<std::size_t>(znajdzMiare(klucz) - miary().data())];
}

template <class Warunek>
std::optional<PrawdziwyWiersz> znajdz(Warunek jaki) {
  std::mt19937_64 los(7);
  PrawdziwyWiersz w{Parametry{}, std::vector<double>(miary().size())};
  for (std::uint32_t i = 0; i < 20000; ++i) {
    w.p = losoweUstawienia(los);
    zapiszWiersz(przebiegNumer(w.p, i), w.miary);
    if (jaki(w.miary, w.p)) return w;
  }
  return {};
}

// Relations that only a row of some kind can break: a real row of that
// kind, forged in one figure, is refused by the relation named.
TEST(RelacjeMiar, RowsOfRareKindsForgedInOneFigureAreRefused) {
  using W = std::vector<double>;
  struct Przypadek {
    const char* relacja;
    bool (*jaki)(W& w, const Parametry& p);
    void (*podrob)(W& w, const Parametry& p);
  };
  const Przypadek przypadki[] = {
      {"minimalne_paliwo <= max(paliwo_do - 2, 0)",
       [](W& w, const Parametry&) {
         return pole(w, "katastrofy") == 0 && pole(w, "pilne_ladowania") == 0 &&
                pole(w, "suma_czekania") > 0;
       },
       [](W& w, const Parametry& p) {
         pole(w, "minimalne_paliwo") = p.paliwoDo - 1;
       }},
      {"pilne_ladowania > 0 tylko gdy minimalne_paliwo <= prog_pilny",
       [](W& w, const Parametry& p) {
         return pole(w, "katastrofy") == 0 && pole(w, "pilne_ladowania") > 0 &&
                p.progPilny + 1 <= p.paliwoDo - 2;
       },
       [](W& w, const Parametry& p) {
         pole(w, "minimalne_paliwo") = p.progPilny + 1;
       }},
      {"maks_czekania_wszystkich <= suma_czekania",
       [](W& w, const Parametry& p) {
         return pole(w, "suma_czekania") + 1 < p.paliwoDo &&
                pole(w, "wszystkie_ladowania") == 0;
       },
       [](W& w, const Parametry&) {
         pole(w, "maks_czekania_wszystkich") = pole(w, "suma_czekania") + 1;
       }},
      {"maks_oczekujacych >= dodano_samolotow - katastrofy",
       [](W& w, const Parametry&) {
         double czeka = pole(w, "dodano_samolotow") - pole(w, "katastrofy") -
                        pole(w, "wszystkie_ladowania");
         return czeka >= 2 &&
                pole(w, "suma_czekania") <=
                    (czeka - 1) * (std::floor(pole(w, "czas_konca")) + 1);
       },
       [](W& w, const Parametry&) {
         pole(w, "maks_oczekujacych") = pole(w, "dodano_samolotow") -
                                        pole(w, "katastrofy") -
                                        pole(w, "wszystkie_ladowania") - 1;
       }},
      {"wszystkie_ladowania = 0 tylko gdy srednio_zajetych_pasow",
       [](W& w, const Parametry&) {
         return pole(w, "wszystkie_ladowania") == 0;
       },
       [](W& w, const Parametry& p) {
         pole(w, "srednio_zajetych_bram") = p.liczbaBram / 2.0;
       }},
  };
  for (const Przypadek& c : przypadki) {
    std::optional<PrawdziwyWiersz> w = znajdz(c.jaki);
    ASSERT_TRUE(w) << "no real row for " << c.relacja;
    ASSERT_EQ(bladRelacji(w->miary, w->p), "") << c.relacja;
    c.podrob(w->miary, w->p);
    EXPECT_NE(bladRelacji(w->miary, w->p)
                  .find(std::string("nie zachodzi ") + c.relacja),
              std::string::npos)
        << c.relacja << ": " << bladRelacji(w->miary, w->p);
  }
}

TEST(RelacjeMiar, EmptyRunWithoutArrivalsHoldsEveryRelation) {
  std::vector<double> wiersz(miary().size());
  WynikPrzebiegu w;
  w.czasKonca = 1e6f;
  zapiszWiersz(w, wiersz);
  EXPECT_EQ(bladRelacji(wiersz, Parametry{}), "");
}

}  // namespace

}  // namespace lotnisko
