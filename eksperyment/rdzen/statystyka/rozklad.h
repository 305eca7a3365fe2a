#ifndef LOTNISKO_EKSPERYMENT_STATYSTYKA_ROZKLAD_H_
#define LOTNISKO_EKSPERYMENT_STATYSTYKA_ROZKLAD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lotnisko {

// Every value of one figure over the runs of one point, for its exact
// percentiles and its histogram. Most figures are counts over a short
// range: while they are, a count per value is kept (a few kilobytes for any
// number of runs); any other figure keeps each value, one number a run. A
// missing value (NaN) is left out. The values kept are never sorted whole:
// each place a percentile reads is selected (wybierz()) when first read.
class Rozklad {
 public:
  void dodaj(double x);

  std::size_t n() const { return liczba; }
  // Whether each value is kept (not a count per value).
  bool wartosciTrzymane() const { return !liczniki; }

  // Puts in place at once, on up to `watki` threads, every value that the
  // three below read at the levels `p` and `poziom`, so that they read
  // without selecting. Reorders the values kept, which changes no answer.
  void przygotuj(std::span<const double> p, double poziom, unsigned watki);

  // The percentiles at the levels `p` (each in [0, 1]) as sorting the
  // values gives them: at position (n - 1) * p of the sorted values,
  // between two neighbours linearly. NaN when there is no value.
  std::vector<double> kwantyle(std::span<const double> p);

  // The percentiles a run can have, for whole-valued figures: at each
  // level p the smallest value with at least a share p of the runs at or
  // below it (the inverse of the sample's distribution function). NaN when
  // there is no value.
  std::vector<double> kwantyleWartosci(std::span<const double> p);

  // The interval of the true percentile at each level p at two-sided
  // `poziom`, from the ranks rangiKwantyla() gives, whatever the figure's
  // distribution; a side is NaN where these runs cannot bound it.
  std::vector<std::array<double, 2>> przedzialyKwantyli(
      std::span<const double> p, double poziom);

  // Calls f(value, how many runs had it) for each value, ascending. Sorts
  // the values kept.
  void przejdz(const std::function<void(double, std::uint64_t)>& f);

  // Calls f(value, how many runs had it) for the values in no set order,
  // without sorting: a value kept may come more than once.
  void kazda(const std::function<void(double, std::uint64_t)>& f) const;

  // An upper bound on the memory taken after `przebiegi` values.
  static std::uint64_t najwiecejBajtow(std::uint64_t przebiegi);

 private:
  void naWartosci();
  bool dodajLiczbe(double x);
  std::vector<std::size_t> numery(std::span<const double> p,
                                  double poziom) const;
  void wybierzNowe(std::span<const std::size_t> k, unsigned watki);
  double wartoscNumer(std::size_t k);
  double wartoscRangi(std::size_t r);

  std::size_t liczba = 0;
  bool liczniki = true;
  long long od = 0;                     // the value of liczby[0]
  std::vector<std::uint64_t> liczby{};  // runs with value od + i
  std::vector<double> wartosci{};
  // The places of wartosci holding what sorting would put there, each
  // with no greater value before it and no smaller after; ascending.
  std::vector<std::size_t> naMiejscu{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_STATYSTYKA_ROZKLAD_H_
