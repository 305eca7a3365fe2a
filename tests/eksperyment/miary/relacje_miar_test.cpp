#include "miary/relacje_miar.h"

#include <gtest/gtest.h>
#include <lotnisko/przebieg.h>

#include <random>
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

TEST(RelacjeMiar, PrawdziwePrzebiegiSpelniajaWszystkie) {
  sprawdzPrawdziwe(500);
}

// The long check, run by hand: 100,000 real rows.
TEST(RelacjeMiar, DISABLED_StoTysiecyPrawdziwychPrzebiegow) {
  sprawdzPrawdziwe(100000);
}

TEST(RelacjeMiar, PustyPrzebiegBezPrzylotow) {
  std::vector<double> wiersz(miary().size());
  WynikPrzebiegu w;
  w.czasKonca = 1e6f;
  zapiszWiersz(w, wiersz);
  EXPECT_EQ(bladRelacji(wiersz, Parametry{}), "");
}

}  // namespace

}  // namespace lotnisko
