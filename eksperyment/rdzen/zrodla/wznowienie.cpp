/*
 * Keeps the finished rows of an interrupted experiment in a file named after the --csv one, and
 * hands them back when the command is run again to resume. The constructor settles and checks that
 * path; without a csv path it stays empty and zapisujPunktyKontrolne() turns nothing on. On
 * resuming, zachowane() gives the source of the old rows, and wyczerpane() guards their file:
 * until all are handed on, neither poNumerze() nor poPrzerwaniu() writes over it. Once the
 * experiment is finished, poZakonczeniu() removes it.
 */
#include "zrodla/wznowienie.h"

#include <system_error>
#include <utility>

#include "plan/plan.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

const char* const WZNOW = "--wznow";

// Rows are kept every few seconds or few thousand run numbers, whichever
// comes first, yet never so often that keeping them costs more than a
// fiftieth of the time.
constexpr std::chrono::seconds CO_ILE_SEKUND{5};
constexpr std::uint64_t CO_ILE_NUMEROW = 2000;
constexpr int KROTNOSC_KOSZTU = 50;

// Quotes a word for a POSIX shell unless it is made only of plain characters. A quote inside
// closes the string, is escaped and opens it again: a'b gives 'a'\''b'. An empty word gives '', or
// it would vanish from the command.
std::string dlaPowloki(const std::string& slowo) {
  const char* zwykle =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
      "_-+=.,/:@%";
  if (!slowo.empty() && slowo.find_first_not_of(zwykle) == std::string::npos)
    return slowo;
  std::string w = "'";
  for (char z : slowo)
    w += z == '\'' ? std::string("'\\''") : std::string(1, z);
  return w + "'";
}

// Reading kept rows, a bad one is bad input of --wznow.
template <class Czytaj>
auto zWznowienia(Czytaj czytaj) {
  try {
    return czytaj();
  } catch (const BladWejscia& b) {
    throw BladWejscia(wypelnij(tr("option --resume: {0}"), {b.what()}));
  }
}

// The link itself is looked at, not its target, so a dangling symbolic link counts as being there.
bool istnieje(const std::filesystem::path& p) {
  std::error_code blad;
  return std::filesystem::exists(std::filesystem::symlink_status(p, blad));
}

// Passes in two cases: no file and no resuming, or a file and resuming. The other two would write
// over kept rows or have none to read.
void sprawdzMiejsce(const std::string& nazwa, bool jest, bool wznow) {
  if (jest && !wznow)
    throw BladWejscia(wypelnij(
        tr("option --csv: '{0}' of an interrupted experiment is already "
           "there; finish it with the option --resume or remove that file"),
        {nazwa}));
  if (!jest && wznow)
    throw BladWejscia(
        wypelnij(tr("option --resume: there is no file '{0}' (no experiment "
                    "with this --csv file was interrupted)"),
                 {nazwa}));
}

// Opens a writer on the file and drops it uncommitted, so that a place that refuses it is reported
// at the start and not after the runs.
void sprawdzZapis(const std::string& nazwa) {
  try {
    ZapisPliku proba(nazwa);
  } catch (const BladWejscia& b) {
    throw BladWejscia(
        wypelnij(tr("option --csv: after an interruption the rows could not "
                    "be kept in '{0}': {1}"),
                 {nazwa, b.what()}));
  }
}

// A second interrupt ends the program before the rows are kept: the old
// kept rows, if any, are left as they were.
std::string opisDrugiego(const std::string& nazwa, bool wznow) {
  if (wznow)
    return wypelnij(tr("lotnisko-eksperyment: interrupted again; no files "
                       "were written, the finished runs were not kept ('{0}' "
                       "stays unchanged)"),
                    {nazwa});
  return tr(
      "lotnisko-eksperyment: interrupted again; no files were written, the "
      "finished runs were not kept");
}

}  // namespace

Wznowienie::Wznowienie(const std::filesystem::path& csv, bool wznow,
                       std::vector<std::string> p, bool bezSumyKontrolnej)
    : polecenie(std::move(p)) {
  if (csv.empty()) return;
  sciezka = csv;
  sciezka += PRZYROSTEK_PRZERWANEGO;
  std::string nazwa = sciezka.string();
  // This has to come before istnieje(), which decides by what is on the disk at that moment.
  ZapisPliku::dokonczKopie(sciezka);
  sprawdzMiejsce(nazwa, istnieje(sciezka), wznow);
  sprawdzZapis(nazwa);
  if (wznow)
    wiersze = zWznowienia([&] {
      return std::make_unique<ZachowaneWiersze>(nazwa, bezSumyKontrolnej);
    });
  opiszDrugiePrzerwanie(opisDrugiego(nazwa, wznow));
}

std::optional<std::uint32_t> Wznowienie::baza() const {
  if (!wiersze) return {};
  return wiersze->baza();
}

void Wznowienie::oczekuj(const Wyniki& eksperyment) {
  if (!wiersze) return;
  zWznowienia([&] {
    wiersze->oczekuj(eksperyment);
    return 0;
  });
}

Zachowane Wznowienie::zachowane(const std::atomic<bool>* stop) const {
  if (!wiersze) return {};
  ZachowaneWiersze* w = wiersze.get();
  // The function returned holds a bare pointer to the rows owned here, so it must not be called
  // after this object is gone.
  return [w, stop](const Plan& plan, const Odbiorca& odbiorca) {
    return zWznowienia([&] { return w->oddaj(plan, odbiorca, stop); });
  };
}

void Wznowienie::sprawdzKoniec() const {
  if (!wiersze) return;
  zWznowienia([&] {
    wiersze->sprawdzKoniec();
    return 0;
  });
}

// Its own lines: the last one is the command, ready to copy.
std::string Wznowienie::jakDokonczyc() const {
  return wypelnij(tr("\nlotnisko-eksperyment: to finish, run the same command "
                     "with the option --resume:\n  {0}"),
                  {polecenieWznowienia(polecenie)});
}

// Every run number up to the last handed on is whole in the rows.
std::string Wznowienie::poPrzerwaniu(ZapisPliku* csv,
                                     const Oddane& oddane) const {
  if (csv == nullptr)
    return tr(
        "no files were written (the finished runs are lost; with the option "
        "--csv they would stay in a file to resume)");
  std::string nazwa = sciezka.string();
  // Old rows not yet handed on are missing from `csv`: with 3000 kept and 1200 handed on,
  // committing it now would lose 1800. The old file then stays as it is.
  bool wszystkieStare = !wiersze || wiersze->wyczerpane();
  if (wiersze && (!wszystkieStare || oddane.ile == 0))
    return wypelnij(tr("no files were written; '{0}' stays unchanged"),
                    {nazwa}) +
           jakDokonczyc();
  if (oddane.ile == 0) return tr("no files were written (no run finished)");
  chronZachowanie();
  try {
    csv->zatwierdzJako(sciezka);
  } catch (const BladWykonania& b) {
    return wypelnij(
        tr("no files were written; the finished runs could not be kept: {0}"),
        {b.what()});
  }
  // The second argument is a count, both ends included: runs 11 to 15 give 5.
  return wypelnij(tr("the finished runs {0} were kept in '{1}'"),
                  {tekstNumerow(oddane.pierwszy,
                                oddane.ostatni - oddane.pierwszy + 1),
                   nazwa}) +
         jakDokonczyc();
}

void Wznowienie::poZakonczeniu(std::ostream& bledy) const {
  // A file is there to remove only if rows were read from it or a checkpoint was made. After
  // checkpoints alone the removal is silent, even when it fails.
  if (!wiersze && !jestPunkt) return;
  std::error_code blad;
  std::filesystem::remove(sciezka, blad);
  std::error_code bezSkrotu;
  std::filesystem::remove(sciezka.string() + ".sha256", bezSkrotu);
  if (!wiersze) return;
  if (blad)
    bledy << wypelnij(tr("lotnisko-eksperyment: experiment finished; '{0}' "
                         "was not removed: {1}\n"),
                      {sciezka.string(), opisBledu(blad.value())});
  else
    bledy << wypelnij(
        tr("lotnisko-eksperyment: experiment finished; '{0}' removed\n"),
        {sciezka.string()});
}

void Wznowienie::zapisujPunktyKontrolne() {
  punktyKontrolne = !sciezka.empty();
  ostatniPunkt = Zegar::now();
}

bool Wznowienie::czasNaPunkt(const Oddane& oddane) const {
  Zegar::duration minelo = Zegar::now() - ostatniPunkt;
  bool pora =
      minelo >= CO_ILE_SEKUND || oddane.ile - numeryWPunkcie >= CO_ILE_NUMEROW;
  // The cost of the last checkpoint sets the shortest wait: one that took 0.2 s puts off the next
  // for 10 s, even when 2000 more numbers are done sooner.
  return pora && minelo >= KROTNOSC_KOSZTU * kosztPunktu;
}

// Rows read back and not yet handed on are more than those written: the
// old kept ones stand until they are all in.
void Wznowienie::poNumerze(ZapisPliku* csv, const Oddane& oddane,
                           std::ostream& bledy) {
  if (!punktyKontrolne || csv == nullptr || bladPunktu) return;
  if ((wiersze && !wiersze->wyczerpane()) || !czasNaPunkt(oddane)) return;
  Zegar::time_point poczatek = Zegar::now();
  try {
    csv->zachowajKopie(sciezka);
  } catch (const BladWykonania& b) {
    // The first failure ends checkpoints for good, so the warning comes once and the runs are not
    // slowed by further tries.
    bladPunktu = true;
    bledy << wypelnij(tr("lotnisko-eksperyment: warning: the finished runs "
                         "were not kept in '{0}' ({1}); the runs go on\n"),
                      {sciezka.string(), b.what()});
    return;
  }
  jestPunkt = true;
  // Taken after the copy, so the next wait does not include the time spent on this one.
  ostatniPunkt = Zegar::now();
  kosztPunktu = ostatniPunkt - poczatek;
  numeryWPunkcie = oddane.ile;
}

std::string polecenieWznowienia(const std::vector<std::string>& polecenie) {
  std::string tekst;
  // Any resume option already in the command is dropped first, so the one added at the end stands
  // there once, however often the experiment was resumed.
  for (const std::string& slowo : bezWznowienia(polecenie))
    tekst += dlaPowloki(slowo) + " ";
  return tekst + WZNOW;
}

std::vector<std::string> bezWznowienia(std::vector<std::string> polecenie) {
  std::erase(polecenie, WZNOW);
  return polecenie;
}

}  // namespace lotnisko
