#ifndef LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_NAJLEPSZY_SPELNIAJACY_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_NAJLEPSZY_SPELNIAJACY_H_

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "badania/cele/cel.h"
#include "badania/cele/harmonogram.h"
#include "badania/cele/procedura_celow.h"
#include "badania/najlepszy/wybor_najlepszego.h"
#include "badania/najlepszy/wynik_najlepszego.h"

namespace lotnisko {

// Why the guarantee does not hold: the JSON report's value, the same in
// every locale, and the words for people, in English, read through tr().
struct PowodBezGwarancji {
  const char* json;
  const char* opis;
};

// The answer: the choice among the points that meet the targets (no
// chooser's result when none was decided to), the points decided to fail
// them and those left undecided, each point's runs and the mean of the
// figure over them, and whether the stated guarantee holds (else why not).
struct WynikSpelniajacego {
  WynikNajlepszego najlepszy{};
  bool wybieral = false;  // whether phase two ran
  std::vector<std::size_t> niespelniajace{}, nierozstrzygniete{};
  std::vector<std::size_t> przebiegi{};
  std::vector<double> srednie{};
  bool gwarancja = false;
  const PowodBezGwarancji* powod = nullptr;
};

// The best point among those that meet every target (--najlepszy with --cel),
// in the two-phase form of S. Andradottir and S.-H. Kim, "Fully sequential
// procedures for comparing constrained systems via simulation", Naval Research
// Logistics 57(5):403-421, 2010: feasibility first, then selection among the
// feasible, the error split between the two. Phase one decides every point
// against the targets (ProceduraCelow, with Hall's bound on a mean and
// Clopper-Pearson's on a share, so rare crashes keep their error); phase two
// runs Kim and Nelson's selection (WyborNajlepszego, on batch means when runs
// seldom differ) among the points decided to meet them. The error is split
// evenly: alpha/2 to the targets and alpha/2 to the selection, so that by
// Bonferroni both are right together with probability at least `ufnosc`,
// whatever their dependence. Then, when the best point meeting the targets
// leads every other one meeting them by at least the zone, and batch means are
// near normal, the point chosen is it. Phase two reuses the runs of phase one
// by run number (common random numbers, which the selection allows) and keeps
// the constants of all k points, as the points left depend on the runs.
//
// Where the paper lets a tolerance around each threshold decide a point
// either way, the targets here have none: a point whose figure sits at its
// threshold stays undecided up to maksPrzebiegow. Such a point takes part
// in phase two without a say: a point meeting the targets may eliminate
// it, but it eliminates none and is never chosen. One still in play at the
// end with a better mean might be the best feasible point, so the choice
// then carries no guarantee (`zostale` names them).
//
// Neither runs nor reads: a runner asks which points want runs and up to
// which count, makes them by run number from the first, and hands each
// point's rows back in run order (rows of one run number in any order).
// Owns every value it was given.
class NajlepszySpelniajacy {
 public:
  // `miara`: the figure chosen by, in the order of miary(); `cele` not
  // empty; `u` fits `punkty` (bladUstawien); `h.maks` == u.maksPrzebiegow.
  NajlepszySpelniajacy(std::vector<Cel> cele, std::size_t punkty, Harmonogram h,
                       std::size_t miara, UstawieniaWyboru u);

  // The points that want more runs now, in design order, and the count of
  // runs point `p` is to have before the procedure looks again.
  std::vector<std::size_t> czekaja() const;
  std::size_t potrzebne(std::size_t p) const;
  std::size_t przebiegi(std::size_t p) const { return wiersze[p].size(); }
  bool zakonczony() const;

  // The next run of point `p`: its row, every figure in the order of
  // miary(). Runs beyond what the point wants are kept and not used.
  void dodaj(std::size_t p, std::span<const double> wiersz);

  const ProceduraCelow& cele() const { return procedura; }
  const std::optional<WyborNajlepszego>& wybor() const { return selekcja; }
  const UstawieniaWyboru& ustawienia() const { return ust; }
  WynikSpelniajacego wynik() const;

 private:
  bool wCelach(std::size_t p) const;
  void zacznijWybor();
  void karmWybor();
  double srednia(std::size_t p) const;
  const PowodBezGwarancji* powod(const WynikSpelniajacego& w) const;

  ProceduraCelow procedura;
  std::vector<std::size_t> indeksyCelow;  // each target's figure
  std::size_t miara;
  UstawieniaWyboru ust;  // with the selection's share of the error
  std::vector<std::vector<double>> wiersze;  // the chosen figure of each run
  std::optional<WyborNajlepszego> selekcja;
  std::vector<double> przebieg;  // one run of every point, for the chooser
};

// The error each phase may spend of the whole `ufnosc`: half each.
double ufnoscFazy(double ufnosc);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_SPELNIAJACY_NAJLEPSZY_SPELNIAJACY_H_
