#include "zrodla/zrodlo_plikow.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

#include "plan/plan.h"
#include "pliki/czytnik_csv.h"
#include "pliki/polaczenie.h"
#include "pliki/powtorka_wierszy.h"
#include "pliki/skrot_csv.h"
#include "pliki/strumien_czesci.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/przerwanie.h"
#include "wspolne/wersja.h"

namespace lotnisko {

namespace {

[[noreturn]] void nieczytelny(const std::string& sciezka, int numer) {
  throw BladWejscia(
      wypelnij(tr("cannot read '{0}': {1}"), {sciezka, opisBledu(numer)}));
}

// The last row of the file and those its digest picks are run again.
void powtorz(const WczytaneCsv& wczytane, std::size_t od,
             const OdciskPliku& odcisk) {
  PowtorkaWierszy powtorka(odcisk);
  std::size_t koniec = wczytane.wiersze.size();
  for (std::size_t i = od; i < koniec; ++i)
    if (i + 1 == koniec || powtorka.wybrany(i - od))
      powtorzWiersz(wczytane.wiersze[i], wczytane.gdzie(wczytane.wiersze[i]));
}

void czytajPlik(const std::string& sciezka, bool bezSumyKontrolnej,
                WczytaneCsv& wczytane) {
  std::error_code blad;
  // A directory opens as a stream and reads as nothing.
  if (std::filesystem::is_directory(sciezka, blad))
    nieczytelny(sciezka, EISDIR);
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) nieczytelny(sciezka, errno);
  OdciskPliku odcisk = sprawdzSkrot(sciezka, bezSumyKontrolnej);
  std::size_t od = wczytane.wiersze.size();
  czytajCsv(plik, sciezka, wczytane, &przerwano());
  if (!odcisk.zeSkrotem) std::cerr << bezSkrotu(sciezka);
  sprawdzPrzerwanie();
  powtorz(wczytane, od, odcisk);
}

Wyniki wczytaj(const std::vector<std::string>& pliki, bool bezSumyKontrolnej) {
  try {
    WczytaneCsv wczytane;
    for (const std::string& sciezka : pliki)
      czytajPlik(sciezka, bezSumyKontrolnej, wczytane);
    return polaczWiersze(wczytane);
  } catch (const BladWejscia& b) {
    throw BladWejscia(wypelnij(tr("option --polacz: {0}"), {b.what()}));
  }
}

}  // namespace

// Slices as this program writes them stream; any other files are read whole,
// whose checks name what is wrong with them.
ZrodloPlikow::ZrodloPlikow(const std::vector<std::string>& p,
                           bool bezSumyKontrolnej)
    : pliki(p.size()),
      strumien(StrumienCzesci::przejrzyj(p, bezSumyKontrolnej)) {
  wyniki = strumien ? strumien->eksperyment() : wczytaj(p, bezSumyKontrolnej);
}

void ZrodloPlikow::wycen(const std::optional<Koszt>& koszt) {
  if (!koszt && wyniki.koszty.empty()) return;
  if (!koszt)
    throw BladWejscia(
        tr("option --polacz: the files have a cost column; give the same "
           "option --koszt as for the runs"));
  std::vector<double> koszty;
  for (const Parametry& p : wyniki.punkty) koszty.push_back((*koszt)(p));
  for (std::size_t i = 0; i < wyniki.koszty.size(); ++i)
    if (wyniki.koszty[i] != koszty[i])
      throw BladWejscia(wypelnij(
          tr("option --koszt: point {0} costs {1} in the files, and {2} by "
             "'{3}'"),
          {std::to_string(i + 1), tekstLiczby(wyniki.koszty[i]),
           tekstLiczby(koszty[i]), koszt->tekst}));
  wyniki.koszty = std::move(koszty);
  wyniki.koszt = koszt->tekst;
}

// Targets decide the merged rows, handed in run order, as runs made in
// batches up to the files' number of runs would; the chooser replays them
// as one whole run with that number as its most.
std::vector<bool> ZrodloPlikow::oddaj(Badanie& badanie,
                                      const Zestawienie& /*zestawienie*/,
                                      const Odbiorca& odbiorca) {
  Odbiorca dalej = badanie.przez(odbiorca);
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

void ZrodloPlikow::wypiszNaglowek(std::ostream& wyjscie) const {
  wyjscie << wypelnij(
      tr("lotnisko-eksperyment {0}: merged files {1}, points {2}, runs {3}\n"),
      {wersja(), std::to_string(pliki), std::to_string(wyniki.punkty.size()),
       tekstNumerow(wyniki.baza, wyniki.wszystkie)});
}

}  // namespace lotnisko
