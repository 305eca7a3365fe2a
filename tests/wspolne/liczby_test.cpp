#include "wspolne/liczby.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lotnisko {
namespace {

// A whole number is written in digits alone, so that a reader typing the
// column as integers can read it; anything else reads back exactly.
TEST(TekstLiczby, CalkowiteCyframiResztaNajkrocej) {
  struct Przypadek {
    double x;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {0.0, "0"},
      {120.0, "120"},
      {1e6, "1000000"},
      {999999.0, "999999"},
      {-1e6, "-1000000"},
      {1e15, "1000000000000000"},
      {9007199254740993.0, "9007199254740992"},
      {4611686018427387904.0, "4611686018427387904"},
      {1e19, "1e+19"},  // past 2^63: no 64-bit integer holds it
      {3.4e38, "3.4e+38"},
      {8.4, "8.4"},
      {0.1, "0.1"},
      {1e-5, "1e-05"},
      {1.7479674796747968, "1.7479674796747968"},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(tekstLiczby(p.x), p.tekst);
    // Added to a row, the same text after what the row had.
    std::string wiersz = "7,";
    dopiszLiczbe(wiersz, p.x);
    EXPECT_EQ(wiersz, std::string("7,") + p.tekst);
  }
}

TEST(TekstLiczby, CzytaSieZPowrotem) {
  const double wartosci[] = {1e6,      0.1,  1.0 / 3, 1e300, 5e-324,
                             123456.5, 1e18, 1e19,    -2.5,  1e-300};
  for (double x : wartosci) EXPECT_EQ(czytajRzeczywista(tekstLiczby(x)), x);
}

TEST(TekstLiczby, FloatJakDouble) {
  EXPECT_EQ(tekstLiczby(1e6f), "1000000");
  EXPECT_EQ(tekstLiczby(8.4f), "8.4");
  EXPECT_EQ(dziesietnie(8.4f), 8.4);
  EXPECT_EQ(dziesietnie(16777216.0f), 16777216.0);
}

// A float that travels as a double turns back into itself and stays a
// value a float holds, written and read again as a double. The shortest
// text of the largest float (3.4028235e+38) is above it, and that of
// 7.038531e-26 lies exactly between two floats and rounds to the other:
// every float was tried, and these two alone fail without the float's own
// value.
TEST(TekstLiczby, FloatJakDoubleWracaDoSiebie) {
  constexpr float NAJWIEKSZY = std::numeric_limits<float>::max();
  const float wartosci[] = {
      NAJWIEKSZY,
      -NAJWIEKSZY,
      std::nextafter(NAJWIEKSZY, 0.0f),
      0x1.5c87fap-84f,
      std::numeric_limits<float>::min(),
      std::nextafter(std::numeric_limits<float>::min(), 1.0f),
      std::numeric_limits<float>::denorm_min(),
      8.4f,
      1.0f / 3.0f,
      16777217.0f};
  for (float x : wartosci) {
    double d = dziesietnie(x);
    EXPECT_LE(std::fabs(d), static_cast<double>(NAJWIEKSZY)) << x;
    EXPECT_EQ(static_cast<float>(d), x) << tekstLiczby(d);
    EXPECT_EQ(czytajRzeczywista(tekstLiczby(d)), d) << tekstLiczby(d);
  }
  EXPECT_EQ(tekstLiczby(dziesietnie(NAJWIEKSZY)), "3.4028234663852886e+38");
  EXPECT_EQ(dziesietnie(0x1.5c87fap-84f), 0x1.5c87fap-84);
}

// A level or quantile named as a percent: the digits of the value, the
// point moved, never rounded to a neighbour ("100" for 0.9999999999999999).
TEST(TekstProcentu, CyfryWartosciZPrzesunietaKropka) {
  struct Przypadek {
    double udzial;
    const char* tekst;
    std::size_t miejsc;
  };
  const Przypadek przypadki[] = {
      {0.95, "95", 0},
      {0.05, "5", 0},
      {0.07, "7", 0},  // 0.07 * 100 is 7.000000000000001
      {0.025, "2.5", 1},
      {0.9995, "99.95", 2},
      {1.0, "100", 0},
      {0.0, "0", 0},
      {0.9999999999999999, "99.99999999999999", 14},
      {1e-17, "0.000000000000001", 15},
      {0.123456789012345678, "12.345678901234568", 15},
      {1e-300, nullptr, 298},
  };
  for (const Przypadek& p : przypadki) {
    std::string t = tekstProcentu(p.udzial);
    if (p.tekst != nullptr) {
      EXPECT_EQ(t, p.tekst);
    }
    EXPECT_EQ(miejscPoKropce(t), p.miejsc) << t.substr(0, 20);
    EXPECT_EQ(czytajRzeczywista(t + "e-2"), p.udzial) << t.substr(0, 20);
  }
}

TEST(CzytajRzeczywista, StarePlikiZWykladnikiem) {
  EXPECT_EQ(czytajRzeczywista("1e+06"), 1e6);
  EXPECT_FALSE(czytajRzeczywista("inf"));
  EXPECT_FALSE(czytajRzeczywista("12x"));
}

}  // namespace
}  // namespace lotnisko
