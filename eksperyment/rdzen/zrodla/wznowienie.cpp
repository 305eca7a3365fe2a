#include "zrodla/wznowienie.h"

#include <system_error>
#include <utility>

#include "plan/plan.h"
#include "wspolne/bledy.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

const char* const WZNOW = "--wznow";
const char* const NIC = "nie zapisano plikow";

// Rows are kept every few seconds or few thousand run numbers, whichever
// comes first, yet never so often that keeping them costs more than a
// fiftieth of the time.
constexpr std::chrono::seconds CO_ILE_SEKUND{5};
constexpr std::uint64_t CO_ILE_NUMEROW = 2000;
constexpr int KROTNOSC_KOSZTU = 50;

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
    throw BladWejscia(std::string("opcja --wznow: ") + b.what());
  }
}

bool istnieje(const std::filesystem::path& p) {
  std::error_code blad;
  return std::filesystem::exists(std::filesystem::symlink_status(p, blad));
}

void sprawdzMiejsce(const std::string& nazwa, bool jest, bool wznow) {
  if (jest && !wznow)
    throw BladWejscia("opcja --csv: jest juz '" + nazwa +
                      "' z przerwanego eksperymentu; dokoncz go opcja --wznow "
                      "albo usun ten plik");
  if (!jest && wznow)
    throw BladWejscia("opcja --wznow: nie ma pliku '" + nazwa +
                      "' (nie przerwano eksperymentu z tym plikiem --csv)");
}

void sprawdzZapis(const std::string& nazwa) {
  try {
    ZapisPliku proba(nazwa);
  } catch (const BladWejscia& b) {
    throw BladWejscia(
        "opcja --csv: po przerwaniu nie daloby sie zachowac "
        "wierszy w '" +
        nazwa + "': " + b.what());
  }
}

// A second interrupt ends the program before the rows are kept: the old
// kept rows, if any, are left as they were.
std::string opisDrugiego(const std::string& nazwa, bool wznow) {
  std::string w =
      "lotnisko-eksperyment: przerwano ponownie; nie zapisano plikow, gotowe "
      "przebiegi nie zostaly zachowane";
  return wznow ? w + " ('" + nazwa + "' zostaje bez zmian)" : w;
}

}  // namespace

Wznowienie::Wznowienie(const std::filesystem::path& csv, bool wznow,
                       std::vector<std::string> p, bool bezSumyKontrolnej)
    : polecenie(std::move(p)) {
  if (csv.empty()) return;
  sciezka = csv;
  sciezka += PRZYROSTEK_PRZERWANEGO;
  std::string nazwa = sciezka.string();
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
  return "\nlotnisko-eksperyment: aby dokonczyc, uruchom to samo polecenie z "
         "opcja --wznow:\n  " +
         polecenieWznowienia(polecenie);
}

// Every run number up to the last handed on is whole in the rows.
std::string Wznowienie::poPrzerwaniu(ZapisPliku* csv,
                                     const Oddane& oddane) const {
  const std::string nic = NIC;
  if (csv == nullptr)
    return nic +
           " (gotowe przebiegi przepadaja; z opcja --csv zostalyby w "
           "pliku do wznowienia)";
  std::string nazwa = "'" + sciezka.string() + "'";
  bool wszystkieStare = !wiersze || wiersze->wyczerpane();
  if (wiersze && (!wszystkieStare || oddane.ile == 0))
    return nic + "; " + nazwa + " zostaje bez zmian" + jakDokonczyc();
  if (oddane.ile == 0) return nic + " (nie skonczyl sie zaden przebieg)";
  chronZachowanie();
  try {
    csv->zatwierdzJako(sciezka);
  } catch (const BladWykonania& b) {
    return nic + "; nie udalo sie zachowac gotowych przebiegow: " + b.what();
  }
  return "gotowe przebiegi " +
         tekstNumerow(oddane.pierwszy, oddane.ostatni - oddane.pierwszy + 1) +
         " zachowano w " + nazwa + jakDokonczyc();
}

void Wznowienie::poZakonczeniu(std::ostream& bledy) const {
  if (!wiersze && !jestPunkt) return;
  std::error_code blad;
  std::filesystem::remove(sciezka, blad);
  std::error_code bezSkrotu;
  std::filesystem::remove(sciezka.string() + ".sha256", bezSkrotu);
  if (!wiersze) return;
  bledy << "lotnisko-eksperyment: eksperyment dokonczony; "
        << (blad ? "nie usunieto '" : "usunieto '") << sciezka.string() << "'"
        << (blad ? ": " + opisBledu(blad.value()) : "") << "\n";
}

void Wznowienie::zapisujPunktyKontrolne() {
  punktyKontrolne = !sciezka.empty();
  ostatniPunkt = Zegar::now();
}

bool Wznowienie::czasNaPunkt(const Oddane& oddane) const {
  Zegar::duration minelo = Zegar::now() - ostatniPunkt;
  bool pora =
      minelo >= CO_ILE_SEKUND || oddane.ile - numeryWPunkcie >= CO_ILE_NUMEROW;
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
    bladPunktu = true;
    bledy
        << "lotnisko-eksperyment: uwaga: nie zachowano gotowych przebiegow w '"
        << sciezka.string() << "' (" << b.what() << "); przebiegi ida dalej\n";
    return;
  }
  jestPunkt = true;
  ostatniPunkt = Zegar::now();
  kosztPunktu = ostatniPunkt - poczatek;
  numeryWPunkcie = oddane.ile;
}

std::string polecenieWznowienia(const std::vector<std::string>& polecenie) {
  std::string tekst;
  for (const std::string& slowo : bezWznowienia(polecenie))
    tekst += dlaPowloki(slowo) + " ";
  return tekst + WZNOW;
}

std::vector<std::string> bezWznowienia(std::vector<std::string> polecenie) {
  std::erase(polecenie, WZNOW);
  return polecenie;
}

}  // namespace lotnisko
