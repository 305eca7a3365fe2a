/*
 * Turns the checked options into the one study the experiment runs. A constant table joins, for
 * each kind of study, a test of the options, a test for adaptive runs, a description and a
 * factory; the first row whose test holds is taken, and the last row's test always holds. Some
 * descriptions and factories dereference optionals that only their row's own test has checked, so
 * they are to be called on the selected row. For a slice, several factories hand back the
 * fixed-run study instead of their own.
 */
#include "cli/badania.h"

#include <array>

#include "badania/cele/badanie_celow.h"
#include "badania/cele/badanie_najtanszego.h"
#include "badania/dokladnosc/badanie_dokladnosci.h"
#include "badania/najlepszy/badanie_najlepszego.h"
#include "badania/spelniajacy/badanie_spelniajacego.h"
#include "badania/stale/badanie_stale.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// A slice of an adaptive study makes its fixed share of the runs; the
// merge of the slices answers.
bool calosc(const Opcje& o) { return o.czesc.cale(); }
bool nigdy(const Opcje& /*o*/) { return false; }
bool zawsze(const Opcje& /*o*/, bool /*zPlikow*/) { return true; }
std::string bezOpisu(const Opcje& /*o*/) { return ""; }

// Ignores all its arguments but keeps the signature the table needs. Other factories also call it
// as their fallback for a slice.
std::unique_ptr<Badanie> stale(const Opcje& /*o*/, std::size_t /*punkty*/,
                               std::uint32_t /*maks*/) {
  return std::make_unique<BadanieStale>();
}

// Holds for merged rows as well, so a merge given targets selects a target study too.
bool celeZamowione(const Opcje& o, bool /*zPlikow*/) { return !o.cele.empty(); }

std::string opisCelow(const Opcje& o) {
  if (!calosc(o)) return tr(" (the targets' verdicts after --merge)");
  // With -n 200 the text says batches start from 200.
  return wypelnij(tr(" (at most; in batches from {0} until the targets' "
                     "verdicts)"),
                  {std::to_string(o.pierwszaPartia)});
}

std::unique_ptr<Badanie> cele(const Opcje& o, std::size_t punkty,
                              std::uint32_t maks) {
  // Verdicts need the runs of every slice, so a single slice just makes its runs.
  if (!calosc(o)) return stale(o, punkty, maks);
  return std::make_unique<BadanieCelow>(CelePunktow{
      o.cele, punkty, Harmonogram{o.pierwszaPartia, maks}, o.ufnosc});
}

bool najtanszyZamowiony(const Opcje& o, bool /*zPlikow*/) {
  return o.najtanszy;
}

std::string opisNajtanszego(const Opcje& o) {
  return opisCelow(o) + tr(", then the cheapest that meets the targets");
}

// Takes the same targets, batches and level as cele(); only the study built at the end differs.
std::unique_ptr<Badanie> najtanszy(const Opcje& o, std::size_t punkty,
                                   std::uint32_t maks) {
  if (!calosc(o)) return stale(o, punkty, maks);
  return std::make_unique<BadanieNajtanszego>(CelePunktow{
      o.cele, punkty, Harmonogram{o.pierwszaPartia, maks}, o.ufnosc});
}

bool najlepszyZamowiony(const Opcje& o, bool /*zPlikow*/) {
  return o.najlepszy.has_value();
}

bool spelniajacyZamowiony(const Opcje& o, bool /*zPlikow*/) {
  return o.najlepszy.has_value() && !o.cele.empty();
}

// Needs o.najlepszy to be set, which spelniajacyZamowiony() has tested. Its miara is an index into
// miary().
std::string opisSpelniajacego(const Opcje& o) {
  const char* wzor =
      o.najlepszy->wybor.kierunek == Kierunek::Min
          ? tr(", then the choice of the point with the smallest mean {0} "
               "among those meeting the targets")
          : tr(", then the choice of the point with the largest mean {0} "
               "among those meeting the targets");
  return opisCelow(o) + wypelnij(wzor, {miary()[o.najlepszy->miara].klucz});
}

std::unique_ptr<Badanie> spelniajacy(const Opcje& o, std::size_t punkty,
                                     std::uint32_t maks) {
  // Works on a copy, as the options are const; the cap passed in replaces the one stored with the
  // choice.
  ZadanieNajlepszego z = *o.najlepszy;
  z.wybor.maksPrzebiegow = maks;
  z.wybor.ufnosc = o.ufnosc;
  // The check comes after the cap and level are filled in, so it sees the question as it will be
  // run.
  if (std::optional<std::string> blad = bladZadania(z, punkty))
    throw BladWejscia(*blad);
  return std::make_unique<BadanieSpelniajacego>(
      o.cele, punkty, Harmonogram{o.pierwszaPartia, maks}, z.miara, z.wybor);
}

std::string opisNajlepszego(const Opcje& o) {
  if (!calosc(o)) return "";
  const char* wzor =
      o.najlepszy->wybor.kierunek == Kierunek::Min
          ? tr(" (at most; until the point with the smallest mean {0} is "
               "chosen)")
          : tr(" (at most; until the point with the largest mean {0} is "
               "chosen)");
  return wypelnij(wzor, {miary()[o.najlepszy->miara].klucz});
}

// Refused before any run, a slice too: a choice the design cannot make.
std::unique_ptr<Badanie> najlepszy(const Opcje& o, std::size_t punkty,
                                   std::uint32_t maks) {
  ZadanieNajlepszego z = *o.najlepszy;
  z.wybor.maksPrzebiegow = maks;
  if (std::optional<std::string> blad = bladZadania(z, punkty))
    throw BladWejscia(*blad);
  if (!calosc(o)) return stale(o, punkty, maks);
  return std::make_unique<BadanieNajlepszego>(punkty, z);
}

// Merged files hold the runs they hold: a precision is for runs made here.
bool dokladnoscZamowiona(const Opcje& o, bool zPlikow) {
  return !zPlikow && o.dokladnosc;
}

// Needs no test for slices: czytajPrzebiegi() refuses a precision together with a slice.
bool zawszeAdaptacyjne(const Opcje& /*o*/) { return true; }

std::string opisDokladnosci(const Opcje& o) {
  const char* wzor =
      o.dokladnoscBezwzgledna
          ? tr(" (at most; until the precision {0} of the figure {1})")
          : tr(" (at most; until the precision {0} of the mean of the figure "
               "{1})");
  return wypelnij(wzor, {tekstLiczby(*o.dokladnosc), o.miara->klucz});
}

// The cap comes from o.maksPrzebiegow through dokladnoscOpcji(), not from the argument. The
// dereference relies on dokladnoscZamowiona() having found a precision.
std::unique_ptr<Badanie> dokladnosc(const Opcje& o, std::size_t /*punkty*/,
                                    std::uint32_t /*maks*/) {
  return std::make_unique<BadanieDokladnosci>(*dokladnoscOpcji(o));
}

// Order matters: options asking for the cheapest point or for the best one meeting targets also
// satisfy celeZamowione(), so those rows must stand before "cele", and "spelniajacy" before
// "najlepszy" too. "stale" accepts everything, so a row after it would never be reached.
constexpr std::array<RodzajBadania, 6> RODZAJE = {{
    {"najtanszy", najtanszyZamowiony, calosc, opisNajtanszego, najtanszy},
    {"spelniajacy", spelniajacyZamowiony, calosc, opisSpelniajacego,
     spelniajacy},
    {"cele", celeZamowione, calosc, opisCelow, cele},
    {"najlepszy", najlepszyZamowiony, calosc, opisNajlepszego, najlepszy},
    {"dokladnosc", dokladnoscZamowiona, zawszeAdaptacyjne, opisDokladnosci,
     dokladnosc},
    {"stale", zawsze, nigdy, bezOpisu, stale},
}};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole program.
std::span<const RodzajBadania> rodzajeBadan() { return RODZAJE; }

const RodzajBadania& wybraneBadanie(const Opcje& o, bool zPlikow) {
  for (const RodzajBadania& r : RODZAJE)
    if (r.zamowione(o, zPlikow)) return r;
  // Not reached while the last row's test is zawsze(); it gives the function a result on every
  // path.
  return RODZAJE.back();
}

std::optional<Dokladnosc> dokladnoscOpcji(const Opcje& o) {
  if (!o.dokladnosc) return {};
  // The figure is passed as its index, found by pointer subtraction: a pointer to the third entry
  // gives 2. This needs o.miara to point into the table miary() returns.
  return Dokladnosc{*o.dokladnosc, o.dokladnoscBezwzgledna,
                    static_cast<std::size_t>(o.miara - miary().data()),
                    o.ufnosc, o.maksPrzebiegow};
}

}  // namespace lotnisko
