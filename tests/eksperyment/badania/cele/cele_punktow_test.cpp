#include "badania/cele/cele_punktow.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "miary/miary.h"
#include "plan/przeglad.h"

namespace lotnisko {

namespace {

std::size_t indeks(const char* klucz) {
  return static_cast<std::size_t>(znajdzMiare(klucz) - miary().data());
}

// Two points, one row each of every figure, the crashes given.
std::vector<double> wiersze(double a, double b) {
  std::vector<double> w(2 * miary().size(), 0.0);
  w[indeks("katastrofy")] = a;
  w[miary().size() + indeks("katastrofy")] = b;
  return w;
}

// Point 0 is far below 1 crash, point 1 far above: both are settled by
// the first look at 100 runs, and only the rows of undecided points go on.
TEST(CelePunktowTest, OnlyRowsOfUndecidedPointsGoOnAndTheAnswerIsMade) {
  CelePunktow cele({Cel{"katastrofy", Warunek::Mniejsze, 1.0, false}}, 2,
                   Harmonogram{100, 1000}, 0.95);
  std::vector<std::size_t> dalej;
  std::vector<std::string> tekstyDalej;
  Odbiorca odbiorca = cele.przepusc(
      [&](std::uint32_t, std::span<const std::size_t> p,
          std::span<const double> w, std::span<const std::string_view> csv) {
        EXPECT_EQ(w.size(), p.size() * miary().size());
        EXPECT_EQ(csv.size(), p.size());
        dalej.insert(dalej.end(), p.begin(), p.end());
        tekstyDalej.insert(tekstyDalej.end(), csv.begin(), csv.end());
      });
  const std::size_t oba[] = {0, 1};
  // Each row's CSV cells go on with the row, and only with it.
  std::vector<std::string> teksty, oczekiwane;
  std::vector<std::size_t> punkty;
  for (std::uint32_t n = 0; n < 101; ++n) {
    teksty = {std::to_string(n) + "a", std::to_string(n) + "b"};
    std::vector<std::string_view> csv(teksty.begin(), teksty.end());
    odbiorca(n, oba, wiersze((n % 5) * 0.01, 50.0 + n % 2), csv);
    if (n == 100) continue;
    oczekiwane.insert(oczekiwane.end(), teksty.begin(), teksty.end());
    punkty.insert(punkty.end(), {0, 1});
  }
  EXPECT_EQ(dalej, punkty);
  EXPECT_EQ(tekstyDalej, oczekiwane);

  PlanCzynnikowy plan;
  plan.czynniki.push_back(czytajPrzeglad("bramy=6,5"));
  WynikCelow w = cele.wynik(plan);
  ASSERT_EQ(w.punkty.size(), 2u);
  EXPECT_EQ(w.punkty[0].werdykt, Werdykt::Spelnia);
  EXPECT_EQ(w.punkty[1].werdykt, Werdykt::NieSpelnia);
  EXPECT_EQ(w.punkty[0].przebiegi, 100u);
  EXPECT_DOUBLE_EQ(w.punkty[1].cele[0].srednia, 50.5);
  EXPECT_GT(w.punkty[1].cele[0].granica, 1.0);
  EXPECT_DOUBLE_EQ(w.bladDecyzji, cele.procedura().bladDecyzji());
  ASSERT_EQ(w.odpowiedz.size(), 1u);
  EXPECT_EQ(w.odpowiedz[0].najmniejsza, 6.0);
}

}  // namespace

}  // namespace lotnisko
