#include "cli/program.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/opcje.h"
#include "cli/potok.h"
#include "cli/zrodla.h"
#include "plan/slurm.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/powloka.h"
#include "wspolne/proces.h"
#include "wspolne/przerwanie.h"
#include "zrodla/wznowienie.h"

namespace lotnisko {

namespace {

using namespace std::string_literals;

// Every path is checked before any run, so that a bad one stops the
// program at once.
PlikiEksperymentu otworzPliki(const Opcje& o) {
  PlikiEksperymentu p;
  const std::string przerwany = PRZYROSTEK_PRZERWANEGO;
  p.csv = p.wszystkie.dodaj("--csv", o.csv,
                            {".sha256", przerwany, przerwany + ".sha256"});
  p.csv.zeSkrotem();
  p.json = p.wszystkie.dodaj("--json", o.json);
  p.wykres = p.wszystkie.dodaj("--wykres", o.wykres);
  p.strona = p.wszystkie.dodaj("--strona", o.strona);
  // A slice's hours get a digest, as its rows do, which the merge checks.
  p.godziny = p.wszystkie.dodaj(
      "--godziny", o.godziny,
      o.czesc.cale() ? std::vector<std::string>{} : std::vector{".sha256"s});
  if (!o.czesc.cale()) p.godziny.zeSkrotem();
  if (p.wykres && !jestWPath("gnuplot"))
    throw BladWykonania(tr("option --plot: the program gnuplot was not found"));
  return p;
}

Zamowienie zamowienie(const Opcje& o, Manifest m) {
  auto miara = static_cast<std::size_t>(o.miara - miary().data());
  m.ufnosc = o.ufnosc;
  m.kwantyle = o.kwantyle;
  m.wzgledem = o.wzgledem;
  UstawieniaWykresu wykres{formatWykresu(o.wykres).value_or(FormatWykresu::SVG),
                           o.miara, o.osie};
  return {
      {o.ufnosc, o.kwantyle, {}, miara, o.jednostronnie, o.pokazane, o.watki},
      o.wzgledem,
      std::move(m),
      std::move(wykres),
      o.okres,
      o.watki,
      o.polaczGodziny,
      o.bezSumyKontrolnej};
}

// Standard output written to its end, the help and the version too: a full
// disk or a closed reader is a failure, with its reason when known.
int dopiszDoKonca(std::ostream& wyjscie) {
  errno = 0;
  if (wyjscie << std::flush) return 0;
  std::string powod = errno != 0 ? ": " + opisBledu(errno) : "";
  throw BladWykonania(tr("cannot write to standard output") + powod);
}

// What the options ask to submit: this program's own file, the folder
// made absolute, the plot and the page under their file names there. Throws
// BladWykonania when the program's file cannot be named.
ZadanieSlurma zadanieSlurma(const Opcje& o);

ZadanieSlurma zadanieSlurma(const Opcje& o) {
  std::error_code blad;
  ZadanieSlurma z;
  z.program = std::filesystem::read_symlink("/proc/self/exe", blad);
  if (blad)
    throw BladWykonania(
        wypelnij(tr("option --slurm: cannot find the program's file: {0}"),
                 {opisBledu(blad.value())}));
  z.katalog = std::filesystem::absolute(o.katalog).lexically_normal();
  z.zadania = o.slurm;
  z.opcje = o.opcjeZadan;
  z.opcjePolaczenia = o.opcjePolaczenia;
  if (!o.wykres.empty())
    z.wykres = std::filesystem::path(o.wykres).filename().string();
  if (!o.strona.empty())
    z.strona = std::filesystem::path(o.strona).filename().string();
  if (!o.godziny.empty())
    z.godziny = std::filesystem::path(o.godziny).filename().string();
  z.sbatch = o.sbatch;
  z.sbatchPolacz = o.sbatchPolacz;
  return z;
}

// Submitted, not run here: every task takes the same base, chosen now
// when not given.
int wyslijEksperyment(Opcje& o, std::ostream& wyjscie) {
  if (!o.baza) {
    o.baza = bazaZZegara(o.przebiegi);
    o.opcjeZadan.push_back("--baza=" + std::to_string(*o.baza));
    wyjscie << tekstBazyZZegara(*o.baza) << "\n";
  }
  wyslijDoSlurma(zadanieSlurma(o), wyjscie);
  return dopiszDoKonca(wyjscie);
}

int dzialaj(int argc, const char* const* argv, std::ostream& wyjscie,
            std::ostream& bledy) {
  std::optional<Opcje> o = czytajOpcje(argc, argv, wyjscie);
  if (!o) return dopiszDoKonca(wyjscie);
  if (o->slurm != 0) return wyslijEksperyment(*o, wyjscie);
  PlikiEksperymentu pliki = otworzPliki(*o);
  std::vector<std::string> polecenie(argv, argv + argc);
  // A file on standard output ("-", /dev/stdout or the file it goes to)
  // leaves the table to standard error: the two would cut each other's
  // lines.
  bool zajete =
      pliki.csv.naStandardowymWyjsciu() || pliki.json.naStandardowymWyjsciu();
  std::ostream& tabela = zajete ? bledy : wyjscie;
  WybraneZrodlo wybrane =
      wybierzZrodlo(*o, pliki.csv, polecenie, tabela, bledy);
  przeprowadzPotok(*wybrane.zrodlo, *wybrane.badanie,
                   zamowienie(*o, std::move(wybrane.manifest)), pliki, tabela,
                   bledy);
  bledy.flush();
  return dopiszDoKonca(wyjscie);
}

}  // namespace

int uruchomProgram(int argc, const char* const* argv, std::ostream& wyjscie,
                   std::ostream& bledy) {
  lapPrzerwania();
  opiszDrugiePrzerwanie(std::string("lotnisko-eksperyment: ") +
                        tr("interrupted again; no files were written"));
  ignorujLimitRozmiaru();
  return uruchomPowloke("lotnisko-eksperyment: ", bledy,
                        [&] { return dzialaj(argc, argv, wyjscie, bledy); });
}

}  // namespace lotnisko
