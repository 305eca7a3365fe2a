#include "plan/slurm.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/pliki/zapis_pliku.h"
#include "wspolne/powloka.h"
#include "wspolne/proces.h"

namespace lotnisko {

namespace {

constexpr const char* ZADANIA = "zadanie.sh";
constexpr const char* POLACZENIE = "polacz.sh";

[[noreturn]] void zlaCzesc(const std::string& powod) {
  throw BladWejscia(powod);
}

// A whole number from 1 in an array variable, or the refusal naming it.
std::size_t numerZeZmiennej(const Srodowisko& s, const char* nazwa) {
  std::optional<std::string> tekst = s(nazwa);
  if (!tekst) zlaCzesc(wypelnij(tr("the variable {0} is not set"), {nazwa}));
  auto x = czytajCalkowita(*tekst);
  if (!x || *x < 0)
    zlaCzesc(
        wypelnij(tr("a bad value of the variable {0}='{1}'"), {nazwa, *tekst}));
  return static_cast<std::size_t>(*x);
}

// The array's size, when its ids run 1..N with none left out.
std::size_t rozmiarTablicy(const Srodowisko& s) {
  std::size_t ile = numerZeZmiennej(s, "SLURM_ARRAY_TASK_COUNT");
  std::size_t od = numerZeZmiennej(s, "SLURM_ARRAY_TASK_MIN");
  std::size_t po = numerZeZmiennej(s, "SLURM_ARRAY_TASK_MAX");
  if (od != 1 || po != ile)
    zlaCzesc(wypelnij(
        tr("the array's task ids do not run 1..{0} (they are "
           "{1}..{2}); give the number of slices: --slice "
           "slurm/N"),
        {std::to_string(ile), std::to_string(od), std::to_string(po)}));
  return ile;
}

std::size_t zadanaLiczba(std::string_view tekst) {
  auto x = czytajCalkowita(tekst);
  if (!x || *x < 1) zlaCzesc(tr("a slice has the form slurm or slurm/N"));
  return static_cast<std::size_t>(*x);
}

std::string zlaczone(const std::vector<std::string>& argumenty) {
  std::string tekst;
  for (const std::string& a : argumenty)
    tekst += (tekst.empty() ? "" : " ") + slowoPowloki(a);
  return tekst;
}

// Slurm reads % in a file name as a pattern: %% is a % of the name.
std::string bezWzorow(const std::string& sciezka) {
  std::string wynik;
  for (char c : sciezka) wynik += c == '%' ? "%%" : std::string(1, c);
  return wynik;
}

// The user's options follow the program's; the merge's own come last, so
// that sbatch takes them over the ones given for every job.
std::vector<std::string> sbatch(const ZadanieSlurma& z,
                                std::vector<std::string> wlasne,
                                const char* skrypt) {
  std::vector<std::string> argumenty = {"sbatch", "--parsable"};
  argumenty.insert(argumenty.end(), wlasne.begin(), wlasne.end());
  argumenty.insert(argumenty.end(), z.sbatch.begin(), z.sbatch.end());
  if (skrypt == std::string_view(POLACZENIE))
    argumenty.insert(argumenty.end(), z.sbatchPolacz.begin(),
                     z.sbatchPolacz.end());
  argumenty.push_back((z.katalog / skrypt).string());
  return argumenty;
}

// The rest of the command that reruns some tasks and then the merge, after
// "id=$(sbatch --parsable --array=" and the task ids.
std::string ponowienie(const ZadanieSlurma& z) {
  std::vector<std::string> zadania = sbatchZadan(z, "");
  std::vector<std::string> polacz = sbatchPolaczenia(z, "");
  return " " + zlaczone({zadania.begin() + 3, zadania.end()}) +
         ") && sbatch --dependency=afterany:$id " +
         zlaczone({polacz.begin() + 3, polacz.end()});
}

// The merge alone, when the slices are all there: its sbatch without
// --parsable and without waiting for the array.
std::string ponowieniePolaczenia(const ZadanieSlurma& z) {
  std::vector<std::string> polacz = sbatchPolaczenia(z, "");
  polacz.erase(polacz.begin() + 1, polacz.begin() + 3);
  return zlaczone(polacz);
}

using Wartosci = std::vector<std::pair<std::string_view, std::string>>;

// The key of `wartosci` that `tekst` starts with, if any.
const Wartosci::value_type* kluczNaPoczatku(std::string_view tekst,
                                            const Wartosci& wartosci) {
  for (const auto& para : wartosci)
    if (tekst.starts_with(para.first)) return &para;
  return nullptr;
}

// The template with every key replaced by its value, in one pass: a value
// is never searched for keys.
std::string wypelnijSzablon(std::string_view wzor, const Wartosci& wartosci) {
  std::string wynik;
  for (std::size_t i = 0; i < wzor.size();) {
    const auto* para = kluczNaPoczatku(wzor.substr(i), wartosci);
    wynik += para != nullptr ? para->second : std::string(1, wzor[i]);
    i += para != nullptr ? para->first.size() : 1;
  }
  return wynik;
}

// The number of the {N} at `i` of `wzor`, or `ile` when none is there.
std::size_t numerMiejsca(std::string_view wzor, std::size_t i,
                         std::size_t ile) {
  bool miejsce = wzor[i] == '{' && i + 2 < wzor.size() && wzor[i + 1] >= '0' &&
                 wzor[i + 1] <= '9' && wzor[i + 2] == '}';
  auto numer = miejsce ? static_cast<std::size_t>(wzor[i + 1] - '0') : ile;
  return std::min(numer, ile);
}

// A message of the scripts as one word of the shell: its text in the
// language in force (after the program's name, unless it starts "--- ")
// in single quotes, so that no translation can break out of them, and
// each {N} the shell's value of wyrazenia[N] in double quotes, so that a
// translation may put them in its own order.
std::string zdaniePowloki(const char* wzor,
                          const std::vector<std::string>& wyrazenia) {
  std::string tekst = std::string_view(wzor).starts_with("--- ")
                          ? "--- " + std::string(tr(wzor + 4))
                          : "lotnisko-eksperyment: " + std::string(tr(wzor));
  std::string wynik, kawalek;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    std::size_t n = numerMiejsca(tekst, i, wyrazenia.size());
    if (n == wyrazenia.size()) {
      kawalek += tekst[i];
      continue;
    }
    wynik += slowoPowloki(kawalek) + '"' + wyrazenia[n] + '"';
    kawalek.clear();
    i += 2;
  }
  return wynik + slowoPowloki(kawalek);
}

// A stopped task keeps its runs in czesc-I.csv.przerwany; requeued, the
// same task goes on from them instead of being refused. The log is
// appended to: each attempt starts with its numbered line, and one that
// fails ends with the command that finishes the experiment from the login
// host (a rerun of this task goes on from the kept runs too). Slurm's
// SIGTERM ends the program; the script waits for it and then says so.
constexpr const char* SKRYPT_ZADANIA = R"SKRYPT(#!/bin/bash
# Task I of the job array runs slice I of the experiment into czesc-I.csv.
# Written by lotnisko-eksperyment --slurm.
set -u
plik=@PLIK@"$SLURM_ARRAY_TASK_ID".csv
proba=$(($(grep -sc '^--- ' @PLIK@"$SLURM_ARRAY_TASK_ID".log) + 1))
printf '%s\n' @PROBA@ >&2
wznow=
if [ -e "$plik.przerwany" ]; then wznow=--wznow; fi
trap : TERM
@POLECENIE@ --csv "$plik" $wznow
status=$?
[ "$status" -eq 0 ] && exit 0
printf '%s\n' @NIE_SKONCZYLA@ >&2
printf '  %s%s%s\n' 'id=$(sbatch --parsable --array=' "$SLURM_ARRAY_TASK_ID" @PONOW@ >&2
exit "$status"
)SKRYPT";

// Every slice is checked before the merge, so that all missing ones are
// named at once with the command that reruns just those. The table goes
// to a temporary file first: a failed merge leaves no file at all, a
// killed one (SIGTERM) removes it, and a merge after one killed at once
// removes what it left. The merge's warnings reach the log even when it
// succeeds; a failure that names no slice (a full disk) gets the command
// that reruns the merge alone.
constexpr const char* SKRYPT_POLACZENIA = R"SKRYPT(#!/bin/bash
# Merges the slices of the job array into wyniki.csv, wyniki.json and
# tabela.txt. Written by lotnisko-eksperyment --slurm.
set -u
katalog=@KATALOG@
proba=$(($(grep -sc '^--- ' "$katalog/polacz.log") + 1))
printf '%s\n' @PROBA@ >&2
czesci=()
brak=
for ((i = 1; i <= @N@; i++)); do
  czesci+=("$katalog/czesc-$i.csv")
  [ -s "$katalog/czesc-$i.csv" ] || brak=$brak${brak:+,}$i
done
ponow() {
  printf '%s\n' @PONOW_TEKST@ >&2
  printf '  %s%s%s\n' 'id=$(sbatch --parsable --array=' "$1" @PONOW@ >&2
}
ponowPolaczenie() {
  printf '%s\n' @NIE_ZAPISANO@ >&2
  printf '  %s\n' @PONOW_POLACZENIA@ >&2
}
if [ -n "$brak" ]; then
  printf '%s\n' @BRAK@ >&2
  ponow "$brak"
  exit 1
fi
rm -f "$katalog"/.tabela.txt.?????? "$katalog"/.polacz.bledy.??????
tabela=$(mktemp "$katalog/.tabela.txt.XXXXXX") || { ponowPolaczenie; exit 1; }
bledy=$(mktemp "$katalog/.polacz.bledy.XXXXXX") || { rm -f "$tabela"; ponowPolaczenie; exit 1; }
wypiszBledy() {
  [ -e "$bledy" ] && cat "$bledy" >&2
  rm -f "$bledy"
}
trap 'wypiszBledy; rm -f "$tabela"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
chmod "$(printf %o $((0666 & ~0$(umask))))" "$tabela"
if @POLACZ@ --csv "$katalog/wyniki.csv" --json "$katalog/wyniki.json" \
  --bez-postepu --polacz "${czesci[@]}" 2>"$bledy" >"$tabela"; then
  wypiszBledy
  mv "$tabela" "$katalog/tabela.txt" && exit 0
  ponowPolaczenie
  exit 1
fi
odmowa=$(grep -v -e '^lotnisko-eksperyment: uwaga: ' \
  -e '^lotnisko-eksperyment: warning: ' "$bledy")
wypiszBledy
if [[ $odmowa =~ czesc-([0-9]+)\.csv ]]; then
  printf '%s\n' @USZKODZONA@ >&2
  ponow "${BASH_REMATCH[1]}"
else
  ponowPolaczenie
fi
exit 1
)SKRYPT";

// The folder of one experiment, made when missing. One that holds the
// scripts of another would mix that one's slices with these.
void przygotujKatalog(const std::filesystem::path& k) {
  std::error_code blad;
  std::filesystem::create_directories(k, blad);
  if (blad)
    throw BladWejscia(wypelnij(tr("option --dir: cannot make '{0}': {1}"),
                               {k.string(), opisBledu(blad.value())}));
  if (std::filesystem::exists(k / ZADANIA, blad))
    throw BladWejscia(
        wypelnij(tr("option --dir: '{0}' already holds an experiment ({1}); "
                    "give a new folder"),
                 {k.string(), ZADANIA}));
}

void zapisz(const std::filesystem::path& sciezka, const std::string& tresc) {
  ZapisPliku plik(sciezka.string());
  plik.przygotuj(tresc);
  plik.zatwierdz();
}

std::string bezKoncowychOdstepow(std::string tekst) {
  while (!tekst.empty() &&
         std::isspace(static_cast<unsigned char>(tekst.back())))
    tekst.pop_back();
  return tekst;
}

// What sbatch said when it refused, without its own "sbatch: ".
std::string powodSbatch(const WynikProcesu& w) {
  std::string powod =
      bezKoncowychOdstepow(w.bledy.empty() ? w.wyjscie : w.bledy);
  if (powod.starts_with("sbatch: ")) powod.erase(0, 8);
  return powod.empty() ? "status " + std::to_string(w.status) : powod;
}

// Submits one job; its id.
std::string wyslij(const std::vector<std::string>& argumenty) {
  WynikProcesu w = uruchomProces(argumenty, "");
  if (!w.uruchomiony)
    throw BladWykonania(wypelnij(tr("cannot start the program sbatch: {0}"),
                                 {opisBledu(w.blad)}));
  if (w.status != 0) throw BladWykonania("sbatch: " + powodSbatch(w));
  return numerZadania(w.wyjscie);
}

// The array: a failure leaves no script behind, so the same command may be
// given again.
std::string wyslijZadania(const ZadanieSlurma& z) {
  try {
    return wyslij(sbatchZadan(z, "1-" + std::to_string(z.zadania)));
  } catch (const BladWykonania&) {
    std::error_code blad;
    std::filesystem::remove(z.katalog / ZADANIA, blad);
    std::filesystem::remove(z.katalog / POLACZENIE, blad);
    throw;
  }
}

// The merge: when it fails, the array runs already and the message says
// how to merge by hand or cancel it.
std::string wyslijPolaczenie(const ZadanieSlurma& z, const std::string& id) {
  try {
    return wyslij(sbatchPolaczenia(z, id));
  } catch (const BladWykonania& b) {
    throw BladWykonania(
        std::string(b.what()) + "\n" +
        wypelnij(tr("the job array {0} is already submitted; merge by "
                    "hand:\n  {1}\nor cancel it: scancel {0}"),
                 {id, zlaczone(sbatchPolaczenia(z, id))}));
  }
}

}  // namespace

Srodowisko srodowiskoProcesu() {
  return [](const char* nazwa) -> std::optional<std::string> {
    const char* wartosc = std::getenv(nazwa);
    if (wartosc == nullptr) return {};
    return std::string(wartosc);
  };
}

bool czescZSlurma(std::string_view tekst) {
  return tekst == "slurm" || tekst.starts_with("slurm/");
}

Czesc czescSlurma(std::string_view tekst, const Srodowisko& s) {
  if (!s("SLURM_ARRAY_TASK_ID"))
    zlaCzesc(
        tr("slurm works only in a task of a Slurm job array (sbatch "
           "--array=...), and there is no variable SLURM_ARRAY_TASK_ID here"));
  std::size_t z =
      tekst == "slurm" ? rozmiarTablicy(s) : zadanaLiczba(tekst.substr(6));
  std::size_t numer = numerZeZmiennej(s, "SLURM_ARRAY_TASK_ID");
  if (numer < 1 || numer > z)
    zlaCzesc(wypelnij(tr("the task's number {0} is no slice of 1..{1}"),
                      {std::to_string(numer), std::to_string(z)}));
  return {numer, z};
}

std::vector<std::string> poleceniePozaSlurmem(std::vector<std::string> p,
                                              const Czesc& czesc) {
  const std::string opcja = "--czesc";
  std::string wprost =
      std::to_string(czesc.numer) + "/" + std::to_string(czesc.z);
  for (std::size_t i = 0; i < p.size(); ++i) {
    bool osobno = p[i] == opcja && i + 1 < p.size() && czescZSlurma(p[i + 1]);
    if (osobno) p[i + 1] = wprost;
    if (p[i].starts_with(opcja + "=") &&
        czescZSlurma(std::string_view(p[i]).substr(opcja.size() + 1)))
      p[i] = opcja + "=" + wprost;
  }
  return p;
}

std::optional<unsigned> watkiSlurma(const Srodowisko& s) {
  std::optional<std::string> tekst = s("SLURM_CPUS_PER_TASK");
  if (!tekst) return {};
  auto x = czytajCalkowita(*tekst);
  if (!x || *x < 1 || *x > 1024) return {};
  return static_cast<unsigned>(*x);
}

std::vector<std::string> slowa(std::string_view tekst) {
  std::vector<std::string> wynik;
  auto bialy = [](char c) {
    return std::isspace(static_cast<unsigned char>(c));
  };
  for (auto i = tekst.begin(); i != tekst.end();) {
    auto poczatek = std::find_if_not(i, tekst.end(), bialy);
    i = std::find_if(poczatek, tekst.end(), bialy);
    if (poczatek != i) wynik.emplace_back(poczatek, i);
  }
  return wynik;
}

std::string skryptZadania(const ZadanieSlurma& z) {
  std::vector<std::string> polecenie = {z.program.string()};
  polecenie.insert(polecenie.end(), z.opcje.begin(), z.opcje.end());
  polecenie.push_back("--czesc=slurm/" + std::to_string(z.zadania));
  polecenie.push_back("--bez-postepu");
  return wypelnijSzablon(
      SKRYPT_ZADANIA,
      {{"@PLIK@", slowoPowloki((z.katalog / "czesc-").string())},
       {"@PONOW@", slowoPowloki(ponowienie(z))},
       {"@POLECENIE@", zlaczone(polecenie)},
       {"@PROBA@",
        zdaniePowloki("--- " N_("attempt {0} of slice {1}: job "
                                "{2} on {3}, {4}"),
                      {"$proba", "$SLURM_ARRAY_TASK_ID", "${SLURM_JOB_ID:-?}",
                       "$(hostname)", "$(date -u +%FT%TZ)"})},
       {"@NIE_SKONCZYLA@",
        zdaniePowloki(N_("slice {0} did not finish (status {1}); to finish "
                         "it and merge, on the login node:"),
                      {"$SLURM_ARRAY_TASK_ID", "$status"})}});
}

std::string skryptPolaczenia(const ZadanieSlurma& z) {
  std::vector<std::string> polacz = {z.program.string()};
  polacz.insert(polacz.end(), z.opcjePolaczenia.begin(),
                z.opcjePolaczenia.end());
  if (!z.wykres.empty())
    polacz.push_back("--wykres=" + (z.katalog / z.wykres).string());
  if (!z.strona.empty())
    polacz.push_back("--strona=" + (z.katalog / z.strona).string());
  return wypelnijSzablon(
      SKRYPT_POLACZENIA,
      {{"@KATALOG@", slowoPowloki(z.katalog.string())},
       {"@N@", std::to_string(z.zadania)},
       {"@PONOW@", slowoPowloki(ponowienie(z))},
       {"@PONOW_POLACZENIA@", slowoPowloki(ponowieniePolaczenia(z))},
       {"@POLACZ@", zlaczone(polacz)},
       {"@PROBA@",
        zdaniePowloki("--- " N_("attempt {0} of the merge: job {1} on {2}, "
                                "{3}"),
                      {"$proba", "${SLURM_JOB_ID:-?}", "$(hostname)",
                       "$(date -u +%FT%TZ)"})},
       {"@PONOW_TEKST@", zdaniePowloki(N_("to run them again and merge:"), {})},
       {"@NIE_ZAPISANO@",
        zdaniePowloki(N_("no results written; once the cause is mended, "
                         "merge again:"),
                      {})},
       {"@BRAK@",
        zdaniePowloki(N_("slices {0} of {1} are missing from "
                         "'{2}'; no results written"),
                      {"$brak", std::to_string(z.zadania), "$katalog"})},
       {"@USZKODZONA@",
        zdaniePowloki(N_("slice {0} is damaged; no results written"),
                      {"${BASH_REMATCH[1]}"})}});
}

std::vector<std::string> sbatchZadan(const ZadanieSlurma& z,
                                     const std::string& tablica) {
  return sbatch(z,
                {"--array=" + tablica, "--job-name=lotnisko",
                 "--output=" + bezWzorow(z.katalog.string()) + "/czesc-%a.log",
                 "--open-mode=append"},
                ZADANIA);
}

std::vector<std::string> sbatchPolaczenia(const ZadanieSlurma& z,
                                          const std::string& poZadaniu) {
  return sbatch(
      z,
      {"--dependency=afterany:" + poZadaniu, "--job-name=lotnisko-polacz",
       "--output=" + bezWzorow(z.katalog.string()) + "/polacz.log",
       "--open-mode=append"},
      POLACZENIE);
}

std::string numerZadania(const std::string& wyjscie) {
  std::string numer = wyjscie.substr(0, wyjscie.find_first_of(";\n"));
  if (numer.empty() || !std::all_of(numer.begin(), numer.end(), [](char c) {
        return c >= '0' && c <= '9';
      }))
    throw BladWykonania(
        wypelnij(tr("sbatch gave no job id but '{0}'"), {wyjscie}));
  return numer;
}

void wyslijDoSlurma(const ZadanieSlurma& z, std::ostream& wyjscie) {
  if (!jestWPath("sbatch"))
    throw BladWykonania(
        tr("option --slurm: the program sbatch is not found (is this "
           "machine not part of a Slurm cluster?)"));
  przygotujKatalog(z.katalog);
  zapisz(z.katalog / ZADANIA, skryptZadania(z));
  zapisz(z.katalog / POLACZENIE, skryptPolaczenia(z));
  std::string zadania = wyslijZadania(z);
  std::string polaczenie = wyslijPolaczenie(z, zadania);
  std::string k = slowoPowloki(z.katalog.string());
  wyjscie << wypelnij(
      tr("an array of {0} tasks: job {1}; the merge after it: job {2}\n"
         "results in {3}: wyniki.csv, wyniki.json, tabela.txt (logs: "
         "czesc-I.log, polacz.log)\n"
         "to follow: squeue -j {1},{2}\n"
         "to cancel: scancel {1} {2}\n"),
      {std::to_string(z.zadania), zadania, polaczenie, k});
}

}  // namespace lotnisko
