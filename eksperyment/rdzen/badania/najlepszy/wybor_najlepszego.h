#ifndef LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYBOR_NAJLEPSZEGO_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYBOR_NAJLEPSZEGO_H_

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "statystyka/statystyka.h"

namespace lotnisko {

// Choosing the best point of a design by one figure, with a stated chance
// of being right: Kim and Nelson's fully sequential procedure (S.-H. Kim,
// B. L. Nelson, "A fully sequential procedure for indifference-zone
// selection in simulation", ACM TOMACS 11(3):251-273, 2001). Every point
// makes a first stage of n0 runs, then one run at a time while in play; a
// point leaves as soon as its mean is worse than another's by more than a
// bound that shrinks with the runs. When the means of runs are normal-ish,
// the point chosen is within `strefa` of the best with probability at
// least `ufnosc`. Run r of every point must use the same random numbers
// (run number): the procedure allows the correlation this makes, and it
// makes the differences between points steadier.
//
// Rare events break the normality the procedure leans on: a crash count is
// 0 in most runs, so the first 20 runs often give every difference a
// variance of 0 and the bound closes at once. So the procedure works on
// batch means, as Kim and Nelson advise for data far from normal (S.-H.
// Kim, B. L. Nelson, "Selecting the best system", Handbooks in OR & MS 13,
// ch. 17, 2006): when fewer than half the runs of some pair differ, runs
// are grouped in batches that each expect at least five runs that differ
// (of that pair), and the first stage grows until it has n0 such batches.
// A figure whose pairs differ in most runs keeps batches of one run: the
// procedure as published. 0/1 figures go the same way: a batch mean of
// Bernoulli differences that expects five events is near normal. Where
// no first stage can be had within maksPrzebiegow, the result says that
// it gives no guarantee, and why.
//
// A WyborNajlepszego owns the values it has taken in; it does no I/O and
// starts no runs: a runner feeds it run after run, in run-number order, so
// the choice does not depend on threads, and rows read back from files
// replay it the same way.

enum class Kierunek { Min, Max };

// The first stage. Kim and Nelson ask for n0 >= 10; a larger n0 makes the
// variances of the differences steadier and the bound h^2 smaller, at the
// cost of n0 runs of points that are clearly worse.
inline constexpr std::size_t DOMYSLNE_PRZEBIEGI_WSTEPNE = 20;

struct UstawieniaWyboru {
  Kierunek kierunek = Kierunek::Max;
  double strefa = 1.0;   // delta: a smaller difference does not matter
  double ufnosc = 0.95;  // 1 - alpha, the chance of a right choice
  std::size_t wstepne = DOMYSLNE_PRZEBIEGI_WSTEPNE;  // n0
  std::size_t maksPrzebiegow = 1'000'000;            // runs of a point at most
};

// Why the settings do not fit a design of `punkty` points, in a line
// without the option names; none when they fit. Needed: two points or
// more, strefa > 0, 1/punkty < ufnosc < 1, wstepne >= 2, maksPrzebiegow
// >= wstepne.
std::optional<std::string> bladUstawien(const UstawieniaWyboru& u,
                                        std::size_t punkty);

// The procedure's constants for k points: eta = 1/2 [(2 alpha / (k - 1))
// ^ (-2 / (n0 - 1)) - 1] and h^2 = 2 eta (n0 - 1).
struct StaleProcedury {
  double eta = 0.0;
  double h2 = 0.0;
};
StaleProcedury staleProcedury(std::size_t punkty, double ufnosc,
                              std::size_t wstepne);

enum class Koniec {
  Trwa,          // more runs wanted of the points in play
  JedenZostal,   // all the others were eliminated
  Granica,       // the bound closed: the rest are tied within the zone
  Maksimum,      // maksPrzebiegow reached with several still in play
  BrakWartosci,  // a point in play has a run without a value (NaN, inf)
  BezPartii,     // maksPrzebiegow reached before the first stage had its
                 // batches: too few runs tell the points apart
};

// Whether the end keeps the procedure's promise: with a chosen point after
// screening, or tied within the zone. The other ends choose by the means
// alone.
bool zGwarancja(Koniec k);

// A point that lost, after how many of its runs. `doKonca`: it was still
// in play when the procedure ended and lost on the mean alone.
struct Odpadniecie {
  std::size_t punkt = 0;
  std::size_t poPrzebiegach = 0;
  bool doKonca = false;
  bool operator==(const Odpadniecie&) const = default;
};

struct WynikWyboru {
  Koniec koniec = Koniec::Trwa;
  std::optional<std::size_t> wybrany{};  // once ended, but by BrakWartosci
  // Every other point, the first to leave first; those that left after
  // the same run worst first, so the last one is the runner-up.
  std::vector<Odpadniecie> odpadniete{};
  std::vector<std::size_t> przebiegi{};  // runs of each point
  std::vector<double> srednie{};         // mean of each point's runs
  // Runs in one batch mean: 1 for a figure whose pairs differ in most runs.
  std::size_t partia = 0;
  // The chosen point minus the best of the others by final mean (the
  // runner-up, `wzgledem`), run by run over their common runs, in the
  // figure's units, with the interval at `ufnosc`.
  std::optional<Statystyka> roznica{};
  std::optional<std::size_t> wzgledem{};
  // With BrakWartosci, the point with the missing value.
  std::optional<std::size_t> bezWartosci{};
  // Points that could not be chosen (ograniczDo) still in play at the end
  // with a better mean than the chosen one, best first.
  std::vector<std::size_t> zostale{};
};

class WyborNajlepszego {
 public:
  // `u` must fit `punkty` (bladUstawien gives none).
  WyborNajlepszego(std::size_t punkty, const UstawieniaWyboru& ustawienia);

  // The points in play, in design order: each wants run runda() + 1.
  const std::vector<std::size_t>& wGrze() const { return gra; }
  // Runs taken in of every point in play.
  std::size_t runda() const { return r; }
  // Runs in one batch; 0 while the first stage is still finding it.
  std::size_t partia() const { return wPartii; }
  bool zakonczony() const { return koniec != Koniec::Trwa; }
  const UstawieniaWyboru& ustawienia() const { return u; }

  // Before the first run: only `punkty` (in design order, one or more of
  // them not in `bezGlosu`) take part. A point of `bezGlosu` may be
  // eliminated but eliminates none and is never chosen; one still in play
  // at the end with a better mean stays (WynikWyboru::zostale). The
  // constants keep every point of the design.
  void ograniczDo(const std::vector<std::size_t>& punkty,
                  const std::vector<std::size_t>& bezGlosu);

  // Takes the next run: one value per point of the design, of which only
  // those of the points in play are read. Ignored once ended.
  void dodaj(std::span<const double> wartosci);

  WynikWyboru wynik() const;

 private:
  double srednia(std::size_t punkt) const;
  double lepszosc(std::size_t punkt) const;
  bool lepszy(std::size_t a, std::size_t b) const;
  double granicaPary(std::size_t i, std::size_t l) const;
  bool wazna(std::size_t a, std::size_t b) const;
  void liczRozne(std::span<const double> x);
  double udzialRoznych() const;
  bool ustalPartie();
  void dodajPartieOd(std::size_t od);
  void krokPartii();
  std::optional<std::size_t> drugi() const;
  double granicaGry() const;
  bool odpada(std::size_t i) const;
  void przesiej();
  void odpadaja(std::vector<std::size_t> punkty, bool doKonca);
  void krok();
  void zakoncz(Koniec jak);

  UstawieniaWyboru u;
  double h2;
  std::vector<std::vector<double>> wartosci;  // each point's runs
  std::vector<std::vector<double>> partie;    // each point's batch means
  // Runs in which points a < c differed, at a * points + c, while the
  // first stage looks for its batch size.
  std::vector<std::size_t> rozneParami;
  std::vector<double> sumy;
  std::vector<std::size_t> gra;
  std::vector<Odpadniecie> odpadniete;
  std::size_t r = 0;        // runs
  std::size_t wPartii = 0;  // runs a batch; 0 until the first stage finds it
  std::size_t rb = 0;       // batches: the procedure's own r
  double granica = 0.0;     // the largest h^2 S^2_il / delta^2 in play
  bool poPierwszymEtapie = false;
  Koniec koniec = Koniec::Trwa;
  std::optional<std::size_t> wybrany;
  std::optional<std::size_t> bezWartosci;
  std::vector<bool> glos;  // may eliminate and be chosen
  std::vector<std::size_t> zostale;
};

// The procedure replayed on runs read back (merged slices, a resumed
// experiment): przebiegi[p] holds point p's values by run number from the
// first. Values past a point's elimination are not used; when the rows
// end before the procedure does, the result wants more runs (wGrze(),
// runda()) and takes them with dodaj as if it had never stopped.
WyborNajlepszego odtworzWybor(const UstawieniaWyboru& u,
                              std::span<const std::vector<double>> przebiegi);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_NAJLEPSZY_WYBOR_NAJLEPSZEGO_H_
