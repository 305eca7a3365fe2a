#include "przebiegi/postep.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "badania/dokladnosc/do_dokladnosci.h"
#include "miary/miary.h"

namespace lotnisko {

namespace {

// The share done is rounded down: a line never says 100% while runs are
// left, however many there are.
TEST(PostepTest, ShareDoneIsRoundedDown) {
  struct Przypadek {
    std::size_t wykonane, razem;
    const char* procent;
  };
  const Przypadek przypadki[] = {
      {0, 10, "(0%)"},
      {996748, 1000000, "(99%)"},
      {999999, 1000000, "(99%)"},
      {4294967294, 4294967295, "(99%)"},
      {1000000, 1000000, "(100%)"},
      {1, 3, "(33%)"},
      {2, 3, "(66%)"},
  };
  for (const Przypadek& p : przypadki) {
    std::string linia = Postep::linia(p.wykonane, p.razem, 10.0);
    EXPECT_NE(linia.find(p.procent), std::string::npos) << linia;
  }
}

// Runs until a precision have no known end: the line gives the runs of a
// point, the end of its batch and the most it may take, never a share.
TEST(PostepTest, PrecisionLineHasNoShare) {
  struct Przypadek {
    StanDokladnosci stan;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {{0, 100, 1000000, 0, 3, 0},
       "przebiegi punktu 0, partia do 100 (najwyzej 1000000), punkty z "
       "dokladnoscia 0/3, 0/s"},
      {{999999, 1000000, 1000000, 2, 3, 2999997},
       "przebiegi punktu 999999, partia do 1000000 (najwyzej 1000000), punkty "
       "z dokladnoscia 2/3, 300000/s"},
  };
  for (const Przypadek& p : przypadki) {
    std::string linia = Postep::linia(p.stan, 10.0);
    EXPECT_EQ(linia, p.tekst);
    EXPECT_EQ(linia.find('%'), std::string::npos);
  }
}

// The precision never reached, two points run batches of 100, 100 and
// 100 up to the most allowed: the states heard grow to it, the last one
// with every run made.
TEST(PostepTest, RunsUntilAPrecisionReportWhereTheyAre) {
  Dokladnosc d;
  d.e = 1e-9;
  d.maks = 300;
  d.miara =
      static_cast<std::size_t>(znajdzMiare("suma_czekania") - miary().data());
  Plan plan;
  Parametry p;
  p.startowDoKonca = 3;
  plan.punkty = {p, p};
  plan.punkty[1].liczbaPasow = 3;
  plan.aktywne = {0, 1};
  plan.pierwszy = 1;
  Zestawienie z(2, std::nullopt);
  Wykonawca w(2, std::chrono::milliseconds(1));
  std::vector<StanDokladnosci> stany;
  auto dodaj = [&](std::uint32_t numer, std::span<const std::size_t> punkty,
                   std::span<const double> wiersze,
                   std::span<const std::string_view>) {
    z.dodaj(numer, punkty, wiersze);
  };
  przeprowadzDoDokladnosci(
      d, plan, z, {w, dodaj},
      [&](const StanDokladnosci& s) { stany.push_back(s); });
  ASSERT_FALSE(stany.empty());
  std::vector<std::size_t> partie;
  for (std::size_t i = 0; i < stany.size(); ++i) {
    const StanDokladnosci& s = stany[i];
    EXPECT_LE(s.przebiegi, s.partia);
    EXPECT_EQ(s.maks, 300u);
    EXPECT_EQ(s.punkty, 2u);
    EXPECT_EQ(s.gotowe, 0u);
    EXPECT_EQ(s.wykonane, 2 * s.przebiegi);
    if (i > 0) {
      EXPECT_GE(s.przebiegi, stany[i - 1].przebiegi);
    }
    if (partie.empty() || partie.back() != s.partia) partie.push_back(s.partia);
  }
  EXPECT_EQ(partie, (std::vector<std::size_t>{100, 200, 300}));
  EXPECT_EQ(stany.back().przebiegi, 300u);
  EXPECT_EQ(z.przebiegi(1), 300u);
}

}  // namespace

}  // namespace lotnisko
