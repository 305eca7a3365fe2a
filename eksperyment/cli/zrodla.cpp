#include "cli/zrodla.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

#include "cli/badania.h"
#include "plan/plan.h"
#include "plan/slurm.h"
#include "przebiegi/pamiec.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/wersja.h"
#include "wyniki/zestawienie.h"
#include "zrodla/wznowienie.h"
#include "zrodla/zrodlo_plikow.h"
#include "zrodla/zrodlo_przebiegow.h"

namespace lotnisko {

namespace {

Manifest manifest(std::vector<std::string> polecenie) {
  Manifest m;
  m.wersja = numerWersji();
  m.commit = commitWersji();
  m.kompilacja = rodzajKompilacji();
  m.polecenie = std::move(polecenie);
  return m;
}

// An experiment whose base came from the clock goes on with the base of the
// rows its interrupt kept.
Manifest manifestPrzebiegow(const Opcje& o, std::vector<std::string> polecenie,
                            std::optional<std::uint32_t> bazaZachowana) {
  Manifest m = manifest(bezWznowienia(std::move(polecenie)));
  m.parametry = o.parametry;
  m.baza = o.baza          ? *o.baza
           : bazaZachowana ? *bazaZachowana
                           : bazaZZegara(o.przebiegi);
  m.przebiegi = o.przebiegi;
  m.watki = o.watki;
  m.czesc = o.czesc;
  return m;
}

// The experiment's points, before any run. Runs until a precision or a
// choice take as many as each point needs, known only at the end: rows,
// written as runs end, say 0.
Wyniki opisEksperymentu(const Opcje& o, std::uint32_t baza) {
  Wyniki w;
  w.plan = o.plan;
  w.punkty = punktyPlanu(o.plan, o.parametry);
  if (o.koszt) {
    w.koszt = o.koszt->tekst;
    for (const Parametry& p : w.punkty) w.koszty.push_back((*o.koszt)(p));
  }
  w.baza = baza;
  w.wszystkie = wybraneBadanie(o, false).adaptacyjne(o) ? 0 : o.przebiegi;
  return w;
}

std::string naglowek(const Opcje& o, const Manifest& m, const Plan& p) {
  std::ostringstream s;
  s << wypelnij(tr("lotnisko-eksperyment {0}: points {1}, runs {2}"),
                {wersja(), std::to_string(p.punkty.size()),
                 tekstNumerow(p.pierwszy, p.przebiegi)});
  if (!o.czesc.cale())
    s << wypelnij(tr(" (slice {0}/{1} of {2})"),
                  {std::to_string(o.czesc.numer), std::to_string(o.czesc.z),
                   tekstNumerow(m.baza, m.przebiegi)});
  s << wybraneBadanie(o, false).opis(o);
  s << wypelnij(tr(", threads {0}"), {std::to_string(o.watki)}) << "\n";
  if (!o.baza) s << tekstBazyZZegara(m.baza) << "\n";
  return s.str();
}

// The threads that fit in memory beside the summaries, each with the
// largest run of any point; fewer than asked are said on `bledy`, as the
// results do not depend on them. Refused before any run when not one fits.
unsigned watkiPrzebiegow(const Opcje& o, std::ostream& bledy) {
  Plan p = planuj(punktyPlanu(o.plan, o.parametry), 0,
                  zakresCzesci(o.czesc, o.przebiegi));
  std::uint64_t stale =
      Zestawienie::najwiecejBajtow(p.punkty.size(), p.przebiegi);
  std::uint64_t naWatek = 0;
  for (const Parametry& punkt : p.punkty)
    naWatek = std::max(naWatek, najwiecejBajtowPrzebiegu(punkt));
  std::uint64_t jest = pamiecDostepna();
  unsigned watki = watkiWPamieci(o.watki, stale, naWatek, jest);
  if (watki == 0)
    throw BladWejscia(wypelnij(
        tr("the experiment may need {0} of memory for the summaries and {1} "
           "for each thread (a run to the time limit), and {2} is available "
           "(fewer runs or points, --slice or a shorter --time-limit)"),
        {tekstRozmiaru(stale), tekstRozmiaru(naWatek), tekstRozmiaru(jest)}));
  if (watki < o.watki)
    bledy << "lotnisko-eksperyment: "
          << wypelnij(tr("{0} threads instead of {1}: each may need {2} of "
                         "memory (a run to the time limit), and {3} is "
                         "available"),
                      {std::to_string(watki), std::to_string(o.watki),
                       tekstRozmiaru(naWatek), tekstRozmiaru(jest)})
          << "\n";
  return watki;
}

Przebiegi przebiegi(const Opcje& o, const Manifest& m) {
  Przebiegi p{opisEksperymentu(o, m.baza), {}, o.watki};
  p.plan =
      planuj(p.eksperyment.punkty, m.baza, zakresCzesci(o.czesc, o.przebiegi));
  p.postep = !o.bezPostepu && isatty(STDERR_FILENO);
  p.csv = !o.csv.empty();
  p.naglowek = naglowek(o, m, p.plan);
  return p;
}

WybraneZrodlo zPrzebiegow(const Opcje& o, const PlikiWyjscia::Plik& csv,
                          const std::vector<std::string>& polecenie,
                          std::ostream& wyjscie, std::ostream& bledy) {
  // Rows written in place (a pipe, standard output) leave nothing to keep.
  // A task of a job array, which a lost node kills outright, keeps its rows
  // as it goes, and says how to go on from them outside the array.
  std::vector<std::string> pozaSlurmem =
      poleceniePozaSlurmem(polecenie, o.czesc);
  Wznowienie wznowienie(
      csv.wMiejscu() ? std::filesystem::path{} : csv.sciezka(), o.wznow,
      pozaSlurmem, o.bezSumyKontrolnej);
  if (pozaSlurmem != polecenie) wznowienie.zapisujPunktyKontrolne();
  Opcje wPamieci = o;
  wPamieci.watki = watkiPrzebiegow(o, bledy);
  Manifest m = manifestPrzebiegow(wPamieci, polecenie, wznowienie.baza());
  Przebiegi p = przebiegi(wPamieci, m);
  std::unique_ptr<Badanie> badanie = wybraneBadanie(o, false).utworz(
      o, p.plan.punkty.size(), o.maksPrzebiegow);
  wznowienie.oczekuj(p.eksperyment);
  return {std::make_unique<ZrodloPrzebiegow>(
              std::move(p), std::move(wznowienie), wyjscie, bledy),
          std::move(badanie), std::move(m)};
}

WybraneZrodlo zPlikow(const Opcje& o, std::vector<std::string> polecenie,
                      std::ostream& wyjscie) {
  auto zrodlo = std::make_unique<ZrodloPlikow>(o.polacz, o.bezSumyKontrolnej);
  zrodlo->wycen(o.koszt);
  const Wyniki& w = zrodlo->eksperyment();
  sprawdzOsie(o.wykres, o.osie, w.plan);
  std::unique_ptr<Badanie> badanie =
      wybraneBadanie(o, true).utworz(o, w.punkty.size(), w.wszystkie);
  zrodlo->wypiszNaglowek(wyjscie);
  Manifest m = manifest(std::move(polecenie));
  m.parametry = w.punkty.front();
  m.baza = w.baza;
  m.przebiegi = w.wszystkie;
  return {std::move(zrodlo), std::move(badanie), std::move(m)};
}

}  // namespace

std::string tekstBazyZZegara(std::uint32_t baza) {
  return wypelnij(tr("base from the clock: {0} (to repeat: --base {0})"),
                  {std::to_string(baza)});
}

std::uint32_t bazaZZegara(std::uint32_t przebiegi) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  std::uint64_t zakres = std::min<std::uint64_t>(
      1'000'000'000, std::uint64_t{UINT32_MAX} - przebiegi + 2);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms) % zakres);
}

WybraneZrodlo wybierzZrodlo(const Opcje& o, const PlikiWyjscia::Plik& csv,
                            const std::vector<std::string>& polecenie,
                            std::ostream& wyjscie, std::ostream& bledy) {
  if (!o.polacz.empty()) return zPlikow(o, polecenie, wyjscie);
  return zPrzebiegow(o, csv, polecenie, wyjscie, bledy);
}

}  // namespace lotnisko
