#include "statystyka/rozklad.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <limits>

#include "statystyka/przedzial_kwantyla.h"
#include "statystyka/wybor.h"

namespace lotnisko {

namespace {

// Counts per value are kept while their range is at most this or the number
// of runs, whichever is larger: never more than one number a run, beyond a
// few kilobytes.
constexpr std::uint64_t ZAWSZE_LICZNIKI = 4096;

// Whole numbers up to 2^53 are exact in a double.
constexpr double NAJWIEKSZA_CALKOWITA = 9007199254740992.0;

bool calkowita(double x) {
  return x == std::floor(x) && std::fabs(x) < NAJWIEKSZA_CALKOWITA;
}

}  // namespace

void Rozklad::dodaj(double x) {
  if (std::isnan(x)) return;
  if (liczniki && dodajLiczbe(x)) {
    ++liczba;
    return;
  }
  if (liczniki) naWartosci();
  wartosci.push_back(x);
  naMiejscu.clear();
  ++liczba;
}

// Adds a whole number to the counts, widening their range; false when it
// is no whole number or the range would grow too wide.
bool Rozklad::dodajLiczbe(double x) {
  if (!calkowita(x)) return false;
  long long v = static_cast<long long>(x);
  if (liczby.empty()) od = v;
  long long dolna = std::min(od, v);
  long long gorna = std::max(od + static_cast<long long>(liczby.size()) - 1, v);
  auto szerokosc = static_cast<std::uint64_t>(gorna - dolna) + 1;
  if (szerokosc > std::max<std::uint64_t>(ZAWSZE_LICZNIKI, liczba + 1))
    return false;
  liczby.insert(liczby.begin(), static_cast<std::size_t>(od - dolna), 0);
  liczby.resize(static_cast<std::size_t>(szerokosc), 0);
  od = dolna;
  ++liczby[static_cast<std::size_t>(v - od)];
  return true;
}

void Rozklad::naWartosci() {
  wartosci.reserve(liczba + 1);
  for (std::size_t i = 0; i < liczby.size(); ++i)
    wartosci.insert(wartosci.end(), liczby[i],
                    static_cast<double>(od + static_cast<long long>(i)));
  liczby = {};
  liczniki = false;
}

// Every place the percentiles, their values and their intervals read at
// the levels `p`, as the three read them below; ascending, once each.
std::vector<std::size_t> Rozklad::numery(std::span<const double> p,
                                         double poziom) const {
  std::vector<std::size_t> k;
  auto dodajRange = [&](std::size_t r) {
    if (r > 0) k.push_back(r - 1);
  };
  for (double q : p) {
    auto dolny = static_cast<std::size_t>(
        std::floor(static_cast<double>(liczba - 1) * q));
    k.push_back(dolny);
    if (dolny + 1 < liczba) k.push_back(dolny + 1);
    dodajRange(rangaWartosciKwantyla(liczba, q));
    if (q <= 0.0 || q >= 1.0) {
      k.push_back(q <= 0.0 ? 0 : liczba - 1);
      continue;
    }
    RangiKwantyla r = rangiKwantyla(liczba, q, poziom);
    dodajRange(r.dolna);
    dodajRange(r.gorna);
  }
  std::sort(k.begin(), k.end());
  k.erase(std::unique(k.begin(), k.end()), k.end());
  return k;
}

// Selects the places `k` (ascending) not yet in place, each between the
// two places in place around it.
void Rozklad::wybierzNowe(std::span<const std::size_t> k, unsigned watki) {
  std::vector<std::size_t> nowe;
  std::set_difference(k.begin(), k.end(), naMiejscu.begin(), naMiejscu.end(),
                      std::back_inserter(nowe));
  for (std::size_t i = 0; i < nowe.size();) {
    auto za = std::upper_bound(naMiejscu.begin(), naMiejscu.end(), nowe[i]);
    std::size_t poczatek = za == naMiejscu.begin() ? 0 : *std::prev(za) + 1;
    std::size_t koniec = za == naMiejscu.end() ? wartosci.size() : *za;
    std::size_t j = i;
    while (j < nowe.size() && nowe[j] < koniec) ++j;
    wybierz(wartosci, poczatek, koniec, std::span(nowe).subspan(i, j - i),
            watki);
    i = j;
  }
  std::vector<std::size_t> razem;
  std::merge(naMiejscu.begin(), naMiejscu.end(), nowe.begin(), nowe.end(),
             std::back_inserter(razem));
  naMiejscu = std::move(razem);
}

void Rozklad::przygotuj(std::span<const double> p, double poziom,
                        unsigned watki) {
  if (liczniki || liczba == 0) return;
  wybierzNowe(numery(p, poziom), watki);
}

// The k-th smallest value, from 0.
double Rozklad::wartoscNumer(std::size_t k) {
  if (!liczniki) {
    if (!std::binary_search(naMiejscu.begin(), naMiejscu.end(), k))
      wybierzNowe(std::span(&k, 1), 1);
    return wartosci[k];
  }
  std::uint64_t przed = 0;
  for (std::size_t i = 0;; ++i) {
    przed += liczby[i];
    if (przed > k) return static_cast<double>(od + static_cast<long long>(i));
  }
}

std::vector<double> Rozklad::kwantyle(std::span<const double> p) {
  std::vector<double> k(p.size(), std::numeric_limits<double>::quiet_NaN());
  if (liczba == 0) return k;
  for (std::size_t i = 0; i < p.size(); ++i) {
    assert(p[i] >= 0.0 && p[i] <= 1.0);
    double h = static_cast<double>(liczba - 1) * p[i];
    auto dolny = static_cast<std::size_t>(std::floor(h));
    double a = wartoscNumer(dolny);
    double b = dolny + 1 < liczba ? wartoscNumer(dolny + 1) : a;
    k[i] = a == b ? a : a + (h - static_cast<double>(dolny)) * (b - a);
  }
  return k;
}

// The r-th smallest value, from 1; NaN for rank 0 (no bound).
double Rozklad::wartoscRangi(std::size_t r) {
  return r == 0 ? std::numeric_limits<double>::quiet_NaN()
                : wartoscNumer(r - 1);
}

std::vector<double> Rozklad::kwantyleWartosci(std::span<const double> p) {
  std::vector<double> k(p.size(), std::numeric_limits<double>::quiet_NaN());
  if (liczba == 0) return k;
  for (std::size_t i = 0; i < p.size(); ++i)
    k[i] = wartoscRangi(rangaWartosciKwantyla(liczba, p[i]));
  return k;
}

// The lowest possible value is below the least run and the highest above
// the greatest, always: levels 0 and 1 have one side only.
std::vector<std::array<double, 2>> Rozklad::przedzialyKwantyli(
    std::span<const double> p, double poziom) {
  constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::array<double, 2>> k(p.size(), {BRAK, BRAK});
  if (liczba == 0) return k;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] <= 0.0 || p[i] >= 1.0) {
      k[i] = p[i] <= 0.0 ? std::array{BRAK, wartoscRangi(1)}
                         : std::array{wartoscRangi(liczba), BRAK};
      continue;
    }
    RangiKwantyla r = rangiKwantyla(liczba, p[i], poziom);
    k[i] = {wartoscRangi(r.dolna), wartoscRangi(r.gorna)};
  }
  return k;
}

void Rozklad::przejdz(const std::function<void(double, std::uint64_t)>& f) {
  if (liczniki) {
    kazda(f);
    return;
  }
  std::sort(wartosci.begin(), wartosci.end());
  naMiejscu.clear();  // every place is, but none need be listed
  for (std::size_t i = 0; i < wartosci.size();) {
    std::size_t j = i;
    while (j < wartosci.size() && wartosci[j] == wartosci[i]) ++j;
    f(wartosci[i], j - i);
    i = j;
  }
}

void Rozklad::kazda(const std::function<void(double, std::uint64_t)>& f) const {
  for (std::size_t i = 0; i < liczby.size(); ++i)
    if (liczby[i] != 0)
      f(static_cast<double>(od + static_cast<long long>(i)), liczby[i]);
  for (double v : wartosci) f(v, 1);
}

std::uint64_t Rozklad::najwiecejBajtow(std::uint64_t przebiegi) {
  return sizeof(double) * std::max(przebiegi, ZAWSZE_LICZNIKI);
}

}  // namespace lotnisko
