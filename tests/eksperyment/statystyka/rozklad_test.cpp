#include "statystyka/rozklad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "statystyka/przedzial_kwantyla.h"

namespace lotnisko {

namespace {

// The percentile by sorting a copy, the way a person checks it.
double zSortowania(std::vector<double> x, double p) {
  std::sort(x.begin(), x.end());
  double h = static_cast<double>(x.size() - 1) * p;
  auto k = static_cast<std::size_t>(std::floor(h));
  double b = k + 1 < x.size() ? x[k + 1] : x[k];
  return x[k] + (h - static_cast<double>(k)) * (b - x[k]);
}

// Samples that stay counts, that outgrow counting (a range wider than the
// runs), and that are no whole numbers at all: every one gives the
// percentiles of sorting, and the same histogram counts.
TEST(RozkladTest, AnySampleGivesThePercentilesOfSorting) {
  std::mt19937 los(7);
  std::uniform_int_distribution<int> male(0, 30), szerokie(-50000, 50000);
  std::normal_distribution<double> ciagle(10.0, 3.0);
  const std::vector<double> poziomy = {0.0, 0.01, 0.05, 0.5, 0.95, 0.999, 1.0};
  for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
    std::vector<double> x;
    Rozklad r;
    for (int i = 0; i < 5000; ++i) {
      double v = rodzaj == 0   ? male(los)
                 : rodzaj == 1 ? (i < 100 ? male(los) : szerokie(los))
                               : ciagle(los);
      x.push_back(v);
      r.dodaj(v);
    }
    r.dodaj(std::nan(""));  // a run without a value counts for nothing
    EXPECT_EQ(r.n(), x.size());
    std::vector<double> k = r.kwantyle(poziomy);
    for (std::size_t i = 0; i < poziomy.size(); ++i)
      EXPECT_DOUBLE_EQ(k[i], zSortowania(x, poziomy[i]))
          << "rodzaj " << rodzaj << " p=" << poziomy[i];
    std::uint64_t razem = 0;
    r.przejdz([&](double v, std::uint64_t ile) {
      razem += ile;
      EXPECT_EQ(ile,
                static_cast<std::uint64_t>(std::count(x.begin(), x.end(), v)));
    });
    EXPECT_EQ(razem, x.size());
  }
}

// What sorting gives the three reads below, straight from sorted values.
std::vector<double> zPosortowanych(const std::vector<double>& s,
                                   const std::vector<double>& poziomy,
                                   double poziom) {
  std::vector<double> k;
  for (double p : poziomy) k.push_back(zSortowania(s, p));
  for (double p : poziomy)
    k.push_back(s[rangaWartosciKwantyla(s.size(), p) - 1]);
  for (double p : poziomy) {
    if (p <= 0.0 || p >= 1.0) {
      k.push_back(p <= 0.0 ? std::nan("") : s.back());
      k.push_back(p <= 0.0 ? s.front() : std::nan(""));
      continue;
    }
    RangiKwantyla r = rangiKwantyla(s.size(), p, poziom);
    k.push_back(s[r.dolna - 1]);
    k.push_back(s[r.gorna - 1]);
  }
  return k;
}

std::vector<double> odczyt(Rozklad& r, const std::vector<double>& poziomy,
                           double poziom) {
  std::vector<double> k = r.kwantyle(poziomy);
  std::vector<double> w = r.kwantyleWartosci(poziomy);
  k.insert(k.end(), w.begin(), w.end());
  for (auto [a, b] : r.przedzialyKwantyli(poziomy, poziom)) {
    k.push_back(a);
    k.push_back(b);
  }
  return k;
}

void oczekujRownych(const std::vector<double>& a, const std::vector<double>& b,
                    const char* opis) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::isnan(a[i]) || std::isnan(b[i])) {
      EXPECT_EQ(std::isnan(a[i]), std::isnan(b[i])) << opis << " " << i;
    } else {
      EXPECT_EQ(a[i], b[i]) << opis << " " << i;
    }
}

// A figure of many runs whose values are kept: the percentiles, their
// values and intervals are those of sorting, whether the places were put in
// place beforehand (on threads) or are selected as read, and stay so when
// more runs come after a read.
TEST(RozkladTest, ManyKeptValuesReadAsSorted) {
  std::mt19937 los(3);
  std::gamma_distribution<double> czas(2.0, 7.5);
  const std::vector<double> poziomy = {0.0, 0.05, 0.5, 0.9, 0.95, 1.0};
  std::vector<double> x;
  Rozklad przygotowany, czytany;
  for (int partia = 0; partia < 2; ++partia) {
    for (int i = 0; i < 150000; ++i) {
      double v = std::round(czas(los) * 8) / 8 + 0.0625;
      x.push_back(v);
      przygotowany.dodaj(v);
      czytany.dodaj(v);
    }
    std::vector<double> s = x;
    std::sort(s.begin(), s.end());
    std::vector<double> oczekiwane = zPosortowanych(s, poziomy, 0.99);
    przygotowany.przygotuj(poziomy, 0.99, 4);
    oczekujRownych(odczyt(przygotowany, poziomy, 0.99), oczekiwane, "gotowy");
    oczekujRownych(odczyt(czytany, poziomy, 0.99), oczekiwane, "czytany");
  }
}

}  // namespace

}  // namespace lotnisko
