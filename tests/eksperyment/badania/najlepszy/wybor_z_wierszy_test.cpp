// The chooser fed from rows as they travel to the summaries.
#include "badania/najlepszy/wybor_z_wierszy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "miary/miary.h"

namespace lotnisko {

namespace {

constexpr std::size_t MIARA = 1;

// Rows of one run number at `punkty`, the figure MIARA set to `x[p]`.
std::vector<double> wiersze(const std::vector<std::size_t>& punkty,
                            const std::vector<double>& x) {
  std::vector<double> w(punkty.size() * miary().size(), 0.0);
  for (std::size_t j = 0; j < punkty.size(); ++j)
    w[j * miary().size() + MIARA] = x[punkty[j]];
  return w;
}

ZadanieNajlepszego zadanie() {
  return {MIARA, {Kierunek::Min, 0.5, 0.95, 10, 200}};
}

// Three points 0, 1, 2 apart, with noise shared by the run (common random
// numbers) and some of their own.
std::vector<double> przebieg(std::size_t r) {
  double wspolny = std::sin(static_cast<double>(r) * 1.7) * 3.0;
  std::vector<double> x;
  for (std::size_t p = 0; p < 3; ++p)
    x.push_back(static_cast<double>(p) + wspolny +
                std::cos(static_cast<double>(r * (p + 2))) * 0.4);
  return x;
}

TEST(WyborZWierszy, RowsOfThePointsInPlayChooseAsTheWholeRunsDo) {
  WyborZWierszy z(3, zadanie());
  std::size_t oddane = 0;
  Odbiorca o = z.przez([&](std::uint32_t, std::span<const std::size_t>,
                           std::span<const double>,
                           std::span<const std::string_view>) { ++oddane; });
  std::vector<std::vector<double>> wszystkie(3);
  for (std::size_t r = 0; r < 200 && !z.wybor().zakonczony(); ++r) {
    std::vector<std::size_t> wGrze = z.wybor().wGrze();
    std::vector<double> x = przebieg(r);
    for (std::size_t p = 0; p < 3; ++p) wszystkie[p].push_back(x[p]);
    o(static_cast<std::uint32_t>(r + 1), wGrze, wiersze(wGrze, x), {});
  }
  WynikNajlepszego w = z.wynik();
  WynikWyboru odtworzony = odtworzWybor(zadanie().wybor, wszystkie).wynik();
  EXPECT_EQ(w.wybor.wybrany, std::optional<std::size_t>(0));
  EXPECT_EQ(w.wybor.odpadniete, odtworzony.odpadniete);
  EXPECT_EQ(w.wybor.przebiegi, odtworzony.przebiegi);
  EXPECT_EQ(w.miara, MIARA);
  EXPECT_EQ(w.kierunek, Kierunek::Min);
  EXPECT_EQ(oddane, w.wybor.przebiegi[0]);  // every row went on too
}

// A point in play missing from a run's rows is no value, never the value
// of an earlier run.
TEST(WyborZWierszy, APointInPlayMissingFromTheRowsHasNoValue) {
  WyborZWierszy z(3, zadanie());
  Odbiorca o = z.przez([](std::uint32_t, std::span<const std::size_t>,
                          std::span<const double>,
                          std::span<const std::string_view>) {});
  std::vector<std::size_t> wszystkie = {0, 1, 2}, dwa = {0, 2};
  o(1, wszystkie, wiersze(wszystkie, przebieg(0)), {});
  o(2, dwa, wiersze(dwa, przebieg(1)), {});
  WynikWyboru w = z.wynik().wybor;
  EXPECT_EQ(w.koniec, Koniec::BrakWartosci);
  EXPECT_EQ(w.bezWartosci, std::optional<std::size_t>(1));
  EXPECT_FALSE(w.wybrany);
}

TEST(WyborZWierszy, SettingsThatDoNotFitNameTheOption) {
  EXPECT_EQ(bladZadania(zadanie(), 3), std::nullopt);
  std::optional<std::string> b = bladZadania(zadanie(), 1);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->rfind("opcja --najlepszy: ", 0), 0u) << *b;
}

}  // namespace

}  // namespace lotnisko
