/*
 * Replays the rows of a CSV file in place of runs already made, holding one row ahead. The
 * constructor checks the file and reads its first row into `nastepny`; oczekuj() must come next,
 * since it stores the points, base and number of runs that roznica() compares rows with. oddaj()
 * then takes one run number at a time through wczytajNumer(), and dalej() moves the row ahead on,
 * so an empty `nastepny` means the end of the file. A row that does not fit ends in odrzuc(),
 * which throws.
 */
#include "pliki/zachowane_wiersze.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "miary/kolumny_dnia.h"
#include "pliki/skrot_csv.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

std::string inny(const std::string& co, const std::string& jest,
                 const std::string& ma) {
  return wypelnij(tr("a row of another experiment: {0} {1}, and these "
                     "options give {2}"),
                  {co, jest, ma});
}

// Quotes a real name, so a point called (none) still reads differently from one without a name.
std::string bezNazwy(const std::string& t) {
  return t.empty() ? std::string(tr("(none)")) : "'" + t + "'";
}

std::string bezKosztu(const std::optional<double>& koszt) {
  return koszt ? tekstLiczby(*koszt) : std::string(tr("(none)"));
}

std::string bezDomyslnej(const std::string& t) {
  return t.empty() ? std::string(tr("the default day")) : t;
}

}  // namespace

ZachowaneWiersze::ZachowaneWiersze(const std::string& sciezka,
                                   bool bezSumyKontrolnej)
    : nazwa(sciezka) {
  // With an error_code is_directory() does not throw on a missing file: it gives false, and the
  // open below fails instead.
  std::error_code blad;
  // A directory opens as a stream and reads as nothing.
  int numer = std::filesystem::is_directory(sciezka, blad) ? EISDIR : 0;
  if (numer == 0) plik.open(sciezka, std::ios::binary);
  if (numer == 0 && !plik) numer = errno;
  if (numer != 0)
    throw BladWejscia(
        wypelnij(tr("cannot read '{0}': {1}"), {sciezka, opisBledu(numer)}));
  OdciskPliku odcisk = sprawdzSkrot(sciezka, bezSumyKontrolnej);
  if (!odcisk.zeSkrotem) std::cerr << bezSkrotu(sciezka);
  powtorka.emplace(odcisk);
  czytnik.emplace(plik, sciezka);
  WierszCsv w;
  // A file without rows leaves `nastepny` empty: baza() then gives nothing and wyczerpane() is
  // true from the start.
  if (czytnik->nastepny(w)) nastepny = std::move(w);
}

// The row handed on is run again when it is the last or a picked one.
void ZachowaneWiersze::dalej() {
  // Reads ahead first, since only finding no further row shows that the one in hand is the last.
  // `nastepny` must still hold that row when it is run again, so it is replaced afterwards.
  WierszCsv w;
  bool jest = czytnik->nastepny(w);
  if (!jest || powtorka->wybrany(ktoryNastepny))
    powtorzWiersz(*nastepny, nazwa + ":" + std::to_string(nastepny->linia));
  ++ktoryNastepny;
  if (jest)
    nastepny = std::move(w);
  else
    nastepny.reset();
}

std::optional<std::uint32_t> ZachowaneWiersze::baza() const {
  if (!nastepny) return {};
  return nastepny->baza;
}

void ZachowaneWiersze::oczekuj(const Wyniki& e) {
  punkty = e.punkty;
  pierwszaBaza = e.baza;
  przebiegi = e.wszystkie;
  nazwy.clear();
  for (std::size_t i = 0; i < punkty.size(); ++i)
    nazwy.push_back(e.plan.nazwaPunktu(i));
  koszty = e.koszty;
  // Without rows there is nothing to contradict the options. Otherwise a wrong file is refused
  // here, before oddaj() hands on a single run.
  if (!nastepny) return;
  std::string powod = roznica(*nastepny);
  if (!powod.empty()) odrzuc(*nastepny, powod);
}

// What makes the row one of another experiment, or an empty text.
std::string ZachowaneWiersze::roznica(const WierszCsv& w) const {
  if (w.baza != pierwszaBaza)
    return inny(tr("the base"), std::to_string(w.baza),
                std::to_string(pierwszaBaza));
  if (w.przebiegi != przebiegi)
    return inny(tr("the number of runs"), std::to_string(w.przebiegi),
                std::to_string(przebiegi));
  // Must come before the checks below, which index `nazwy`, `koszty` and `punkty` by the row's
  // point number.
  if (w.punkty != punkty.size())
    return inny(tr("the number of points"), std::to_string(w.punkty),
                std::to_string(punkty.size()));
  if (std::string n = roznicaNazwy(w); !n.empty()) return n;
  const Parametry& p = punkty[w.punkt - 1];
  for (std::size_t i = 0; i < ustawienia().size(); ++i) {
    const Ustawienie& u = ustawienia()[i];
    // Compared exactly, with no tolerance: the smallest difference in a set-up makes it another
    // experiment.
    if (w.ustawienia[i] != u.odczytaj(p))
      return inny(
          wypelnij(tr("point {0} has {1}"), {std::to_string(w.punkt), u.klucz}),
          tekstLiczby(w.ustawienia[i]), tekstLiczby(u.odczytaj(p)));
  }
  std::vector<std::string> dzien = tekstyDnia(p);
  for (std::size_t i = 0; i < dzien.size(); ++i)
    if (w.dzien[i] != dzien[i])
      return inny(
          wypelnij(tr("point {0} has {1}"),
                   {std::to_string(w.punkt), ustawieniaDnia()[i].klucz}),
          bezDomyslnej(w.dzien[i]), bezDomyslnej(dzien[i]));
  return {};
}

// A row of another list of named points, or of another cost.
std::string ZachowaneWiersze::roznicaNazwy(const WierszCsv& w) const {
  std::size_t i = w.punkt - 1;
  std::string punkt = std::to_string(w.punkt);
  if (w.nazwa != nazwy[i])
    return wypelnij(tr("a row of another experiment: the name of point {0} is "
                       "{1}, and these options give {2}"),
                    {punkt, bezNazwy(w.nazwa), bezNazwy(nazwy[i])});
  std::optional<double> koszt;
  if (!koszty.empty()) koszt = koszty[i];
  // Compares optionals, so a row with cost 0 still differs from an experiment without costs.
  if (w.koszt != koszt)
    return wypelnij(tr("a row of another experiment: the cost of point {0} is "
                       "{1}, and these options give {2}"),
                    {punkt, bezKosztu(w.koszt), bezKosztu(koszt)});
  return {};
}

void ZachowaneWiersze::odrzuc(const WierszCsv& w,
                              const std::string& powod) const {
  throw BladWejscia(nazwa + ":" + std::to_string(w.linia) + ": " + powod);
}

// The rows of run `numer` at the plan's points, or false at the end.
bool ZachowaneWiersze::wczytajNumer(const Plan& plan, std::uint32_t numer,
                                    std::vector<double>& wiersze) {
  if (!nastepny) return false;
  wiersze.clear();
  // The plan's points count from 0 and the file's from 1: with `aktywne` of 0 and 2, rows of
  // points 1 and 3 are due. Running out before the first of them is a normal end, between them an
  // error.
  for (std::size_t p : plan.aktywne) {
    if (!nastepny)
      throw BladWejscia(
          wypelnij(tr("{0}: the file ends in the middle of run {1} (no point "
                      "{2})"),
                   {nazwa, std::to_string(numer), std::to_string(p + 1)}));
    const WierszCsv& w = *nastepny;
    std::string powod = roznica(w);
    if (powod.empty() && w.punkt != p + 1)
      powod = wypelnij(tr("point {0}, and the next should be {1}"),
                       {std::to_string(w.punkt), std::to_string(p + 1)});
    if (powod.empty() && w.numer != numer)
      powod = wypelnij(tr("run {0}, and the next should be {1}"),
                       {std::to_string(w.numer), std::to_string(numer)});
    if (!powod.empty()) odrzuc(w, powod);
    wiersze.insert(wiersze.end(), w.miary.begin(), w.miary.end());
    // `w` refers into `nastepny`, which dalej() replaces, so its figures are copied first.
    dalej();
  }
  return true;
}

// Stops only between runs, so the receiver never gets part of one. With `pierwszy` 100,
// `przebiegi` 50 and a file of 20 whole runs, it hands on 100 to 119 and returns 20.
std::size_t ZachowaneWiersze::oddaj(const Plan& plan, const Odbiorca& odbiorca,
                                    const std::atomic<bool>* stop) {
  std::vector<double> wiersze;
  std::size_t i = 0;
  for (; i < plan.przebiegi; ++i) {
    if (stop != nullptr && stop->load()) break;
    auto numer = plan.pierwszy + static_cast<std::uint32_t>(i);
    if (!wczytajNumer(plan, numer, wiersze)) break;
    odbiorca(numer, plan.aktywne, wiersze, {});
  }
  return i;
}

// A stopped oddaj() may leave rows too, and they would be refused here just the same.
void ZachowaneWiersze::sprawdzKoniec() const {
  if (nastepny)
    odrzuc(*nastepny,
           wypelnij(tr("a row beyond the experiment of these options (run "
                       "{0}, point {1})"),
                    {std::to_string(nastepny->numer),
                     std::to_string(nastepny->punkt)}));
}

}  // namespace lotnisko
