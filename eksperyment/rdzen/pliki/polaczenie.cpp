#include "pliki/polaczenie.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>

#include "miary/kolumny_dnia.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

using Wartosci = std::vector<double>;

// The rows of one point of the design, and the first row read of it.
struct Punkt {
  const WierszCsv* pierwszy = nullptr;
  std::vector<const WierszCsv*> wiersze;
};

constexpr std::size_t NAZWANYCH_PLIKOW = 3;

// "a.csv, b.csv, c.csv i 5 innych".
std::string nazwyPlikow(const WczytaneCsv& c) {
  std::string tekst;
  std::size_t n = std::min(c.pliki.size(), NAZWANYCH_PLIKOW);
  for (std::size_t i = 0; i < n; ++i) tekst += (i ? ", " : "") + c.pliki[i];
  if (c.pliki.size() > n)
    tekst += wypelnij(tr(" and {0} other files"),
                      {std::to_string(c.pliki.size() - n)});
  return tekst;
}

std::string opisEksperymentu(const WczytaneCsv& c, const WierszCsv& w) {
  return wypelnij(tr("{0} (runs {1}..{2}, points {3})"),
                  {c.gdzie(w), std::to_string(w.baza),
                   std::to_string(std::uint64_t{w.baza} + w.przebiegi - 1),
                   std::to_string(w.punkty)});
}

// Runs until a precision (their rows say 0 runs) give each point as many as
// it needed: no row tells how many, so nothing could tell a whole file
// from one cut short, and points of unequal runs are no design of runs.
void sprawdzDokladnosc(const WczytaneCsv& c) {
  for (const WierszCsv& w : c.wiersze)
    if (w.przebiegi == 0)
      throw BladWejscia(wypelnij(
          tr("{0}: a row of an experiment until a precision (--precision; "
             "runs 0) or until the choice of the best (--best without "
             "--slice): each point has as many runs as it needed, and the "
             "rows do not say how many, so such a file cannot be merged nor "
             "summarised again (its summaries are in the table and in the "
             "--json file)"),
          {c.gdzie(w)}));
}

// Slices of one experiment share its base, number of runs and number of
// points: a slice made with another -n, --baza or sweep is another one.
void sprawdzEksperyment(const WczytaneCsv& c) {
  const WierszCsv& a = c.wiersze.front();
  for (const WierszCsv& w : c.wiersze)
    if (w.baza != a.baza || w.przebiegi != a.przebiegi || w.punkty != a.punkty)
      throw BladWejscia(
          wypelnij(tr("files of different experiments: {0} and {1}"),
                   {opisEksperymentu(c, a), opisEksperymentu(c, w)}));
}

// Rows of one point carry the same set-up: else two designs are mixed.
std::map<std::uint32_t, Punkt> grupuj(const WczytaneCsv& c) {
  std::map<std::uint32_t, Punkt> punkty;
  for (const WierszCsv& w : c.wiersze) {
    Punkt& p = punkty[w.punkt];
    if (p.pierwszy == nullptr) p.pierwszy = &w;
    if (w.ustawienia != p.pierwszy->ustawienia || w.dzien != p.pierwszy->dzien)
      throw BladWejscia(wypelnij(
          tr("files of different experiments: point {0} has other settings "
             "in {1} and in {2}"),
          {std::to_string(w.punkt), c.gdzie(*p.pierwszy), c.gdzie(w)}));
    if (w.nazwa != p.pierwszy->nazwa || w.koszt != p.pierwszy->koszt)
      throw BladWejscia(wypelnij(
          w.nazwa != p.pierwszy->nazwa
              ? tr("files of different experiments: point {0} has another "
                   "name in {1} and in {2} (slices of another list of points "
                   "or cost?)")
              : tr("files of different experiments: point {0} has another "
                   "cost in {1} and in {2} (slices of another list of points "
                   "or cost?)"),
          {std::to_string(w.punkt), c.gdzie(*p.pierwszy), c.gdzie(w)}));
    p.wiersze.push_back(&w);
  }
  return punkty;
}

// Every point of the design, each with a set-up of its own.
void sprawdzPunkty(const WczytaneCsv& c,
                   const std::map<std::uint32_t, Punkt>& punkty) {
  std::uint32_t oczekiwany = 1;
  for (const auto& [numer, p] : punkty) {
    if (numer != oczekiwany) break;
    ++oczekiwany;
  }
  std::uint32_t wszystkie = c.wiersze.front().punkty;
  if (oczekiwany <= wszystkie)
    throw BladWejscia(wypelnij(
        tr("point {0} of {1} is missing in the files {2} (a cut file?)"),
        {std::to_string(oczekiwany), std::to_string(wszystkie),
         nazwyPlikow(c)}));
  std::map<std::pair<Wartosci, std::vector<std::string>>, const WierszCsv*>
      ustawienia;
  for (const auto& [numer, p] : punkty) {
    auto [it, nowy] = ustawienia.try_emplace(
        std::pair(p.pierwszy->ustawienia, p.pierwszy->dzien), p.pierwszy);
    if (!nowy)
      throw BladWejscia(
          wypelnij(tr("points {0} and {1} have the same settings: {2} and {3}"),
                   {std::to_string(it->second->punkt), std::to_string(numer),
                    c.gdzie(*it->second), c.gdzie(*p.pierwszy)}));
  }
}

// The set-up of each point, in the order of their numbers.
std::vector<const WierszCsv*> pierwsze(
    const std::map<std::uint32_t, Punkt>& punkty) {
  std::vector<const WierszCsv*> w;
  for (const auto& [numer, p] : punkty) w.push_back(p.pierwszy);
  return w;
}

// How often column j changes from one point to the next: in the order of a
// design the last factor changes most often, the first least.
std::size_t zmiany(const std::vector<const WierszCsv*>& punkty, std::size_t j) {
  std::size_t n = 0;
  for (std::size_t i = 1; i < punkty.size(); ++i)
    n += punkty[i]->ustawienia[j] != punkty[i - 1]->ustawienia[j];
  return n;
}

// The column's values in the order they first appear.
std::vector<double> wartosciKolumny(const std::vector<const WierszCsv*>& punkty,
                                    std::size_t j) {
  std::vector<double> x;
  for (const WierszCsv* p : punkty)
    if (std::find(x.begin(), x.end(), p->ustawienia[j]) == x.end())
      x.push_back(p->ustawienia[j]);
  return x;
}

// The design the points come from: every set-up value that differs between
// them is a factor, ordered by how fast it changes, its values in the order
// they first appear.
PlanCzynnikowy znajdzPlan(const std::vector<const WierszCsv*>& punkty) {
  std::vector<std::size_t> kolumny;
  for (std::size_t j = 0; j < ustawieniaCzynnikow().size(); ++j)
    if (zmiany(punkty, j) > 0) kolumny.push_back(j);
  std::stable_sort(kolumny.begin(), kolumny.end(),
                   [&](std::size_t a, std::size_t b) {
                     return zmiany(punkty, a) < zmiany(punkty, b);
                   });
  PlanCzynnikowy plan;
  for (std::size_t j : kolumny)
    plan.czynniki.push_back(
        {&ustawieniaCzynnikow()[j], wartosciKolumny(punkty, j)});
  return plan;
}

// Where the block of point i's name starts: the point whose set-up the
// factors' values are put into (the first point without names).
std::size_t poczatekBloku(const PlanCzynnikowy& plan, std::size_t punkty,
                          std::size_t i) {
  std::size_t nazw = std::max<std::size_t>(1, plan.nazwane.size());
  return plan.indeksNazwy(i) * (punkty / nazw);
}

// The set-up values of point i of the design.
Wartosci ustawieniaPunktu(const PlanCzynnikowy& plan, const Wartosci& baza,
                          std::size_t i) {
  Wartosci x = baza;
  std::vector<double> czynniki = plan.wartosci(i);
  for (std::size_t k = 0; k < czynniki.size(); ++k)
    x[static_cast<std::size_t>(plan.czynniki[k].ustawienie -
                               ustawieniaCzynnikow().data())] = czynniki[k];
  return x;
}

// The day's texts of point i of the design: the first point's, with the
// factors' values (a swept day's number) put in.
std::vector<std::string> dzienPunktu(const PlanCzynnikowy& plan,
                                     const WierszCsv& pierwszy, std::size_t i) {
  Parametry p = parametryWiersza(pierwszy);
  std::vector<double> czynniki = plan.wartosci(i);
  for (std::size_t k = 0; k < czynniki.size(); ++k)
    plan.czynniki[k].ustawienie->ustaw(p, czynniki[k]);
  return tekstyDnia(p);
}

// Whether the design has more combinations than n.
bool wiecejNiz(const PlanCzynnikowy& plan, std::size_t n) {
  std::size_t iloczyn = 1;
  for (const Przeglad& c : plan.czynniki) {
    iloczyn *= c.wartosci.size();
    if (iloczyn > n) return true;
  }
  return false;
}

[[noreturn]] void zleNazwy(const WczytaneCsv& c, const WierszCsv& w,
                           const std::string& powod) {
  throw BladWejscia(
      wypelnij(tr("the points in the files are no list of named points times "
                  "a sweep: {0}: {1}"),
               {c.gdzie(w), powod}));
}

// Named points lead the design: each name one block of consecutive points,
// every block as long, no name twice. The names in order, with the first
// point of each; none when the rows have no names.
std::vector<const WierszCsv*> bloki(const WczytaneCsv& c,
                                    const std::vector<const WierszCsv*>& p) {
  std::vector<const WierszCsv*> b;
  for (const WierszCsv* w : p) {
    if (w->nazwa.empty() != p.front()->nazwa.empty() ||
        w->koszt.has_value() != p.front()->koszt.has_value())
      zleNazwy(c, *w,
               tr("a point with a name or a cost beside a point without "
                  "them"));
    if (!w->nazwa.empty() && (b.empty() || b.back()->nazwa != w->nazwa))
      b.push_back(w);
  }
  for (std::size_t k = 0; k < b.size(); ++k) {
    for (std::size_t j = 0; j < k; ++j)
      if (b[j]->nazwa == b[k]->nazwa)
        zleNazwy(c, *b[k],
                 wypelnij(tr("the name '{0}' is already in {1}"),
                          {b[k]->nazwa, c.gdzie(*b[j])}));
    if (p.size() % b.size() != 0 ||
        b[k]->punkt != k * (p.size() / b.size()) + 1)
      zleNazwy(c, *b[k], tr("the points of the names are no equal blocks"));
  }
  return b;
}

// The design of named points: the names from their blocks, each with the
// set-up of its first point, and the factors from the first block.
PlanCzynnikowy planNazwany(const WczytaneCsv& c,
                           const std::vector<const WierszCsv*>& punkty) {
  std::vector<const WierszCsv*> b = bloki(c, punkty);
  if (b.empty()) return znajdzPlan(punkty);
  std::size_t dlugosc = punkty.size() / b.size();
  PlanCzynnikowy plan = znajdzPlan(
      {punkty.begin(), punkty.begin() + static_cast<std::ptrdiff_t>(dlugosc)});
  for (const WierszCsv* w : b)
    plan.nazwane.push_back({w->nazwa, parametryWiersza(*w), c.gdzie(*w), {}});
  return plan;
}

// Point i of the files is point i of the design, and no combination is
// left out: else the files hold no full factorial design.
void sprawdzPlan(const WczytaneCsv& c, const PlanCzynnikowy& plan,
                 const std::vector<const WierszCsv*>& punkty) {
  for (std::size_t i = 0; i < punkty.size(); ++i) {
    const WierszCsv& b = *punkty[poczatekBloku(plan, punkty.size(), i)];
    if (punkty[i]->ustawienia != ustawieniaPunktu(plan, b.ustawienia, i) ||
        punkty[i]->dzien != dzienPunktu(plan, b, i) ||
        punkty[i]->nazwa != plan.nazwaPunktu(i))
      throw BladWejscia(wypelnij(
          tr("the points in the files are no full factorial design: point "
             "{0} ({1}) should be {2}"),
          {std::to_string(i + 1), c.gdzie(*punkty[i]), opisPunktu(plan, i)}));
  }
  // Distinct points, each a combination: all n in the first n of them (of
  // each name's block).
  std::size_t blok =
      punkty.size() / std::max<std::size_t>(1, plan.nazwane.size());
  if (wiecejNiz(plan, blok))
    throw BladWejscia(
        wypelnij(tr("the points in the files are no full factorial design: "
                    "no point {0}"),
                 {opisPunktu(plan, blok)}));
}

void sortujPrzebiegi(const WczytaneCsv& c, Punkt& p) {
  std::sort(p.wiersze.begin(), p.wiersze.end(),
            [](const WierszCsv* a, const WierszCsv* b) {
              return a->numer < b->numer;
            });
  auto powtorzony =
      std::adjacent_find(p.wiersze.begin(), p.wiersze.end(),
                         [](const WierszCsv* a, const WierszCsv* b) {
                           return a->numer == b->numer;
                         });
  if (powtorzony != p.wiersze.end())
    throw BladWejscia(wypelnij(
        tr("run {0} of point {1} comes twice: {2} and {3} (the same file "
           "given twice?)"),
        {std::to_string((*powtorzony)->numer),
         std::to_string((*powtorzony)->punkt), c.gdzie(**powtorzony),
         c.gdzie(*powtorzony[1])}));
}

// Runs od .. po - 1 of a point are in no file; the rows around the gap say
// where it is.
[[noreturn]] void brak(const WczytaneCsv& c, std::uint64_t od, std::uint64_t po,
                       const WierszCsv* przed, const WierszCsv* za) {
  std::string ktore =
      od + 1 == po ? wypelnij(tr("the run {0}"), {std::to_string(od)})
                   : wypelnij(tr("the runs {0}..{1}"),
                              {std::to_string(od), std::to_string(po - 1)});
  const WierszCsv* jakis = przed != nullptr ? przed : za;
  std::string gdzie =
      przed == nullptr ? wypelnij(tr("before the row {0}"), {c.gdzie(*za)})
      : za == nullptr  ? wypelnij(tr("after the row {0}"), {c.gdzie(*przed)})
                       : wypelnij(tr("between the rows {0} and {1}"),
                                  {c.gdzie(*przed), c.gdzie(*za)});
  throw BladWejscia(
      wypelnij(tr("missing {0} of point {1}, {2} (a slice left out?)"),
               {ktore, std::to_string(jakis->punkt), gdzie}));
}

// Every run of the experiment, each once: a gap is a slice left out.
void sprawdzKomplet(const WczytaneCsv& c, const Punkt& p) {
  const WierszCsv& e = *p.pierwszy;
  std::uint64_t nastepny = e.baza;
  const WierszCsv* poprzedni = nullptr;
  for (const WierszCsv* w : p.wiersze) {
    if (w->numer > nastepny) brak(c, nastepny, w->numer, poprzedni, w);
    nastepny = std::uint64_t{w->numer} + 1;
    poprzedni = w;
  }
  std::uint64_t koniec = std::uint64_t{e.baza} + e.przebiegi;
  if (nastepny < koniec) brak(c, nastepny, koniec, poprzedni, nullptr);
}

}  // namespace

Wyniki polaczWiersze(const WczytaneCsv& c) {
  if (c.wiersze.empty())
    throw BladWejscia(
        wypelnij(tr("the files {0} have no run"), {nazwyPlikow(c)}));
  sprawdzDokladnosc(c);
  sprawdzEksperyment(c);
  std::map<std::uint32_t, Punkt> punkty = grupuj(c);
  sprawdzPunkty(c, punkty);
  Wyniki w;
  std::vector<const WierszCsv*> ustawieniaPunktow = pierwsze(punkty);
  w.plan = planNazwany(c, ustawieniaPunktow);
  sprawdzPlan(c, w.plan, ustawieniaPunktow);
  for (const WierszCsv* p : ustawieniaPunktow)
    if (p->koszt) w.koszty.push_back(*p->koszt);
  w.baza = c.wiersze.front().baza;
  w.wszystkie = c.wiersze.front().przebiegi;
  for (auto& [numer, p] : punkty) {
    sortujPrzebiegi(c, p);
    sprawdzKomplet(c, p);
    w.numery.clear();
    for (const WierszCsv* r : p.wiersze) w.numery.push_back(r->numer);
    w.punkty.push_back(parametryWiersza(*p.pierwszy));
    for (const WierszCsv* r : p.wiersze)
      w.dane.insert(w.dane.end(), r->miary.begin(), r->miary.end());
  }
  return w;
}

}  // namespace lotnisko
