#include "zrodla/zrodlo_plikow.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

#include "plan/plan.h"
#include "pliki/czytnik_csv.h"
#include "pliki/polaczenie.h"
#include "pliki/skrot_csv.h"
#include "pliki/strumien_czesci.h"
#include "wspolne/bledy.h"
#include "wspolne/przerwanie.h"
#include "wspolne/wersja.h"

namespace lotnisko {

namespace {

[[noreturn]] void nieczytelny(const std::string& sciezka, int numer) {
  throw BladWejscia("nie mozna odczytac '" + sciezka +
                    "': " + opisBledu(numer));
}

void czytajPlik(const std::string& sciezka, WczytaneCsv& wczytane) {
  std::error_code blad;
  // A directory opens as a stream and reads as nothing.
  if (std::filesystem::is_directory(sciezka, blad))
    nieczytelny(sciezka, EISDIR);
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) nieczytelny(sciezka, errno);
  bool zeSkrotem = sprawdzSkrot(sciezka);
  czytajCsv(plik, sciezka, wczytane, &przerwano());
  if (!zeSkrotem) std::cerr << bezSkrotu(sciezka);
  sprawdzPrzerwanie();
}

Wyniki wczytaj(const std::vector<std::string>& pliki) {
  try {
    WczytaneCsv wczytane;
    for (const std::string& sciezka : pliki) czytajPlik(sciezka, wczytane);
    return polaczWiersze(wczytane);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string("opcja --polacz: ") + b.what());
  }
}

}  // namespace

// Slices as this program writes them stream; any other files are read whole,
// whose checks name what is wrong with them.
ZrodloPlikow::ZrodloPlikow(const std::vector<std::string>& p)
    : pliki(p.size()), strumien(StrumienCzesci::przejrzyj(p)) {
  wyniki = strumien ? strumien->eksperyment() : wczytaj(p);
}

std::vector<bool> ZrodloPlikow::oddaj(const Zestawienie& /*zestawienie*/,
                                      const Odbiorca& odbiorca) {
  Odbiorca dalej = celePunktow ? celePunktow->przepusc(odbiorca) : odbiorca;
  if (zadanie) {
    wybor.emplace(wyniki.punkty.size(), *zadanie);
    dalej = wybor->przez(dalej);
  }
  Odbiorca przerywany = [&](std::uint32_t numer, std::span<const std::size_t> p,
                            std::span<const double> wiersze,
                            std::span<const std::string_view> csv) {
    sprawdzPrzerwanie();
    dalej(numer, p, wiersze, csv);
  };
  if (strumien)
    strumien->oddaj(przerywany);
  else
    przejdz(wyniki, przerywany);
  return {};
}

std::optional<WynikCelow> ZrodloPlikow::cele() const {
  if (!celePunktow) return {};
  return celePunktow->wynik(wyniki.plan);
}

void ZrodloPlikow::decyduj(CelePunktow cele) {
  celePunktow.emplace(std::move(cele));
}

std::optional<WynikNajlepszego> ZrodloPlikow::najlepszy() const {
  if (!wybor) return {};
  return wybor->wynik();
}

void ZrodloPlikow::wypiszNaglowek(std::ostream& wyjscie) const {
  wyjscie << "lotnisko-eksperyment " << wersja() << ": polaczone pliki "
          << pliki << ", punkty " << wyniki.punkty.size() << ", przebiegi "
          << tekstNumerow(wyniki.baza, wyniki.wszystkie) << "\n";
}

}  // namespace lotnisko
