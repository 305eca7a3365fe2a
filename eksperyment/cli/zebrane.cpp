/*
 * Passes each run number's rows to the summaries and, when ordered, to the CSV and hourly files,
 * then records the number as handed on. The constructor settles which outputs exist, odbiorca()
 * feeds them as rows come, and zakonczGodziny() completes the hourly figures after the last row.
 */
#include "cli/zebrane.h"

#include <iostream>

#include "pliki/skrot_csv.h"
#include "wspolne/przerwanie.h"

namespace lotnisko {

namespace {

// The slices' hours are checked against their digests as their rows are.
void sprawdzSkroty(const std::vector<std::string>& pliki,
                   bool bezSumyKontrolnej) {
  for (const std::string& czesc : pliki)
    if (!sprawdzSkrot(czesc, bezSumyKontrolnej).zeSkrotem)
      std::cerr << bezSkrotu(czesc);
}

}  // namespace

Zebrane::Zebrane(const Wyniki& eksperyment,
                 std::vector<std::size_t> odniesienia, ZapisPliku* csv,
                 const ZamowioneGodziny& g)
    : sumy(eksperyment.punkty.size(), std::move(odniesienia)), plik(csv) {
  if (plik != nullptr) wiersze.emplace(eksperyment, *plik);
  plikGodzin = g.plik;
  if (g.plik == nullptr) return;
  if (!g.zCzesci.empty()) {
    sprawdzSkroty(g.zCzesci, g.bezSumyKontrolnej);
    zlaczone.emplace(g.zCzesci, eksperyment, g.okres);
    // Leaves godziny empty, so godzinyNumeru() gives nullptr and odbiorca() skips the hourly step;
    // the hours come from zlaczone in zakonczGodziny() instead.
    return;
  }
  godziny.emplace(eksperyment, *g.plik, g.okres, g.watki, &przerwano());
  numeru.okres = g.okres;
}

const std::vector<SrednieOkresow>* Zebrane::zakonczGodziny() {
  if (zlaczone)
    srednieGodzin =
        zlaczone->zlacz([this](std::string_view t) { plikGodzin->dopisz(t); });
  if (godziny) {
    godziny->zakoncz();
    srednieGodzin = godziny->srednie();
  }
  // Points at a member, so the result lives no longer than this object.
  return plikGodzin != nullptr ? &srednieGodzin : nullptr;
}

Odbiorca Zebrane::odbiorca() {
  return
      [this](std::uint32_t numer, std::span<const std::size_t> punkty,
             std::span<const double> w, std::span<const std::string_view> csv) {
        sumy.dodaj(numer, punkty, w);
        if (wiersze) wiersze->dopisz(numer, punkty, w, csv);
        if (godziny) godziny->dopisz(numer, punkty, numeru);
        // Comes after the outputs, so a number whose rows made one of them throw is not in
        // oddane(), and before poNumerze, which finds it counted.
        numery.dodaj(numer);
        if (poNumerze) poNumerze();
      };
}

}  // namespace lotnisko
