/*
 * Decides in two stages which point is the best of those meeting the targets, fed one row at a
 * time. dodaj keeps the chosen figure of each row and, while its point is undecided, hands the
 * target figures to `procedura`; the row that settles the last point starts `selekcja` on the
 * values kept so far. After that, rows reach the chooser as soon as all points in play have the
 * same run number. czekaja and potrzebne tell the runner what to make next, and wynik gathers both
 * stages into one answer.
 */
#include "badania/spelniajacy/najlepszy_spelniajacy.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "miary/miary.h"
#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

// After its first stage the chooser takes a few runs at a time, more as
// they grow, as the plain best-point runs do.
constexpr std::size_t NAJMNIEJSZA_PARTIA = 8;

// Swaps the whole answer's confidence for one phase's share, so whatever reads `ust` later works
// with the split error.
UstawieniaWyboru zUfnoscia(UstawieniaWyboru u) {
  u.ufnosc = ufnoscFazy(u.ufnosc);
  return u;
}

// Subtracting the table's start from the found entry gives its position, so each target's key must
// be in miary().
std::vector<std::size_t> indeksy(const std::vector<Cel>& cele) {
  std::vector<std::size_t> i;
  for (const Cel& c : cele)
    i.push_back(
        static_cast<std::size_t>(znajdzMiare(zrodloCelu(c)) - miary().data()));
  return i;
}

}  // namespace

// Halves the error, not the confidence: 0.95 leaves 0.05, half of it is 0.025, and each phase
// works at 0.975.
double ufnoscFazy(double ufnosc) { return 1.0 - (1.0 - ufnosc) / 2.0; }

// `cele` is passed to `procedura` without a move because indeksy reads it right after.
NajlepszySpelniajacy::NajlepszySpelniajacy(std::vector<Cel> cele,
                                           std::size_t punkty, Harmonogram h,
                                           std::size_t m, UstawieniaWyboru u)
    : procedura(cele, punkty, h, ufnoscFazy(u.ufnosc)),
      indeksyCelow(indeksy(cele)),
      miara(m),
      ust(zUfnoscia(u)),
      wiersze(punkty),
      przebieg(punkty, BRAK) {
  assert(!bladUstawien(ust, punkty) && h.maks == u.maksPrzebiegow);
}

bool NajlepszySpelniajacy::wCelach(std::size_t p) const {
  return !procedura.gotowa() && !procedura.gotowy(p);
}

std::size_t NajlepszySpelniajacy::potrzebne(std::size_t p) const {
  if (wCelach(p)) return procedura.potrzebne(p);
  // A point out of play wants just what it has, so czekaja skips it. The binary search relies on
  // wGrze() being in ascending order.
  if (!selekcja || selekcja->zakonczony() ||
      !std::ranges::binary_search(selekcja->wGrze(), p))
    return przebiegi(p);
  // The first stage is asked for whole, later ones by a tenth: 50 runs used lead to 58, 200 lead
  // to 220, cut at maksPrzebiegow.
  std::size_t r = selekcja->runda();
  std::size_t ile =
      r < ust.wstepne ? ust.wstepne - r : std::max(NAJMNIEJSZA_PARTIA, r / 10);
  return std::min(r + ile, ust.maksPrzebiegow);
}

std::vector<std::size_t> NajlepszySpelniajacy::czekaja() const {
  std::vector<std::size_t> c;
  for (std::size_t p = 0; p < wiersze.size(); ++p)
    if (przebiegi(p) < potrzebne(p)) c.push_back(p);
  return c;
}

bool NajlepszySpelniajacy::zakonczony() const {
  // Targets settled without a chooser means no point was decided to meet them, so no runs are left
  // to make.
  if (!procedura.gotowa()) return false;
  return !selekcja || selekcja->zakonczony();
}

void NajlepszySpelniajacy::dodaj(std::size_t p, std::span<const double> w) {
  assert(p < wiersze.size() && w.size() == miary().size());
  // Kept in both phases, since the selection replays these values from run number 0.
  wiersze[p].push_back(w[miara]);
  if (wCelach(p)) {
    std::vector<double> x;
    for (std::size_t k : indeksyCelow) x.push_back(w[k]);
    procedura.dodaj(p, x);
    if (procedura.gotowa()) zacznijWybor();
    return;
  }
  if (selekcja) karmWybor();
}

// Those that meet the targets choose; the undecided may only lose.
void NajlepszySpelniajacy::zacznijWybor() {
  // With verdicts Spelnia, NieSpelnia and Nierozstrzygniety for points 0, 1 and 2, `udzial` is {0,
  // 2} and `bezGlosu` {2}.
  std::vector<std::size_t> udzial, bezGlosu;
  bool ktorys = false;
  for (std::size_t p = 0; p < wiersze.size(); ++p) {
    Werdykt w = procedura.werdykt(p);
    if (w == Werdykt::NieSpelnia) continue;
    udzial.push_back(p);
    if (w == Werdykt::Nierozstrzygniety) bezGlosu.push_back(p);
    ktorys = ktorys || w == Werdykt::Spelnia;
  }
  // Undecided points alone start no selection; the empty `selekcja` is what zakonczony and wynik
  // go by.
  if (!ktorys) return;
  selekcja.emplace(wiersze.size(), ust);
  selekcja->ograniczDo(udzial, bezGlosu);
  karmWybor();
}

// Every run number all points in play have reaches the chooser.
void NajlepszySpelniajacy::karmWybor() {
  // runda() is also the index of the next run to feed. Points in play with 12, 10 and 11 rows can
  // feed numbers 0 to 9; the rest waits.
  auto ma = [this](std::size_t p) { return przebiegi(p) > selekcja->runda(); };
  while (!selekcja->zakonczony() &&
         std::ranges::all_of(selekcja->wGrze(), ma)) {
    for (std::size_t p : selekcja->wGrze())
      przebieg[p] = wiersze[p][selekcja->runda()];
    selekcja->dodaj(przebieg);
  }
}

double NajlepszySpelniajacy::srednia(std::size_t p) const {
  const std::vector<double>& x = wiersze[p];
  if (x.empty()) return BRAK;
  double s = 0.0;
  for (double v : x) s += v;
  return s / static_cast<double>(x.size());
}

// An undecided point still in play with a better mean may be the best one
// meeting the targets; otherwise the ends of the chooser say.
const PowodBezGwarancji* NajlepszySpelniajacy::powod(
    const WynikSpelniajacego& w) const {
  static constexpr PowodBezGwarancji NIEZAKONCZONA = {
      "procedura niezakonczona", N_("the procedure has not finished")};
  static constexpr PowodBezGwarancji NIE_NA_PEWNO = {
      "zaden punkt nie spelnia celow na pewno, niektore sa nierozstrzygniete",
      N_("no point surely meets the targets, some are undecided")};
  static constexpr PowodBezGwarancji LEPSZY_NIEROZSTRZYGNIETY = {
      "punkt nierozstrzygniety ma lepsza srednia niz wybrany",
      N_("an undecided point has a better mean than the chosen one")};
  static constexpr PowodBezGwarancji BEZ_GWARANCJI_WYBORU = {
      "wybor bez gwarancji (koniec procedury wyboru)",
      N_("a choice without a guarantee (the end of the choosing procedure)")};
  // The first reason that applies is given. When every point was decided to fail, there is no
  // choice but also no doubt, hence no reason.
  if (!procedura.gotowa()) return &NIEZAKONCZONA;
  if (!w.wybieral) return w.nierozstrzygniete.empty() ? nullptr : &NIE_NA_PEWNO;
  if (!w.najlepszy.wybor.zostale.empty()) return &LEPSZY_NIEROZSTRZYGNIETY;
  if (!zGwarancja(w.najlepszy.wybor.koniec)) return &BEZ_GWARANCJI_WYBORU;
  return nullptr;
}

WynikSpelniajacego NajlepszySpelniajacy::wynik() const {
  WynikSpelniajacego w;
  w.najlepszy = {ust.kierunek, miara, ust.strefa, {}};
  w.wybieral = selekcja.has_value();
  if (selekcja) w.najlepszy.wybor = selekcja->wynik();
  for (std::size_t p = 0; p < wiersze.size(); ++p) {
    Werdykt v = procedura.werdykt(p);
    if (v == Werdykt::NieSpelnia) w.niespelniajace.push_back(p);
    if (v == Werdykt::Nierozstrzygniety) w.nierozstrzygniete.push_back(p);
    w.przebiegi.push_back(przebiegi(p));
    w.srednie.push_back(srednia(p));
  }
  // Comes after the loop because powod reads the list of undecided points.
  w.powod = powod(w);
  w.gwarancja = procedura.gotowa() && w.powod == nullptr;
  return w;
}

}  // namespace lotnisko
