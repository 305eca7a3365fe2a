#include "cli/plik_godzin.h"

#include <lotnisko/przebieg.h>

#include <algorithm>
#include <cassert>

#include "przebiegi/wykonawca.h"
#include "wyjscie/godziny_csv.h"
#include "wyniki/godziny_wynikow.h"

namespace lotnisko {

namespace {

// The first point's rows go to the file in pieces of about this size.
constexpr std::size_t KAWALEK = std::size_t{64} << 10;

// Rows without their figures wait for their runs in batches of this many a
// thread, made together.
constexpr std::size_t PARTIA_NA_WATEK = 256;

// The waiting rows go beside the file, on its disk, unless it is no file.
std::filesystem::path katalogObok(const ZapisPliku& plik) {
  if (plik.pisanyWMiejscu()) return {};
  return plik.sciezka().parent_path();
}

}  // namespace

PlikGodzin::PlikGodzin(const Wyniki& eksperyment, ZapisPliku& p, int minut,
                       unsigned ileWatkow, const std::atomic<bool>* stopZ)
    : wyniki(eksperyment),
      plik(p),
      okres(minut),
      watki(std::max(ileWatkow, 1u)),
      stop(stopZ),
      sumy(eksperyment.punkty.size(), SrednieOkresow(FIGUR_OKRESU)),
      odlozone(eksperyment.punkty.size(), katalogObok(p)) {
  assert(okres > 0);
  plik.dopisz(naglowekGodzin(wyniki));
}

void PlikGodzin::dopisz(std::uint32_t numer,
                        std::span<const std::size_t> punkty,
                        const GodzinyNumeru& przyszle) {
  for (std::size_t punkt : punkty) {
    const PoGodzinach* g = przyszle.dla(numer, punkt);
    if (g != nullptr && czekajace.empty())
      przyjmij(punkt, numer, *g);
    else
      czekaj(punkt, numer, g);
  }
  if (brakujacych >= PARTIA_NA_WATEK * watki) dorob();
}

// Behind a row that waits for its run every row waits, so that each
// point's rows keep the order of their run numbers.
void PlikGodzin::czekaj(std::size_t punkt, std::uint32_t numer,
                        const PoGodzinach* g) {
  Czekajacy c{punkt, numer, g != nullptr, g != nullptr ? *g : PoGodzinach()};
  czekajace.push_back(std::move(c));
  if (g == nullptr) ++brakujacych;
}

// The runs of the rows that came without their figures, on threads; then
// every waiting row in order. After an interrupt the runs are cut and
// nothing is taken: no file is written then.
void PlikGodzin::dorob() {
  std::vector<std::size_t> bez;
  for (std::size_t i = 0; i < czekajace.size(); ++i)
    if (!czekajace[i].jest) bez.push_back(i);
  Wykonawca wykonawca(watki);
  wykonawca.wykonaj(
      bez.size(),
      [&](std::size_t k) {
        Czekajacy& c = czekajace[bez[k]];
        c.godziny = PoGodzinach(okres);
        przebiegNumer(wyniki.punkty[c.punkt], c.numer, nullptr, stop, nullptr,
                      &c.godziny);
      },
      {}, stop);
  zrobione += bez.size();
  if (stop == nullptr || !stop->load())
    for (const Czekajacy& c : czekajace) przyjmij(c.punkt, c.numer, c.godziny);
  czekajace.clear();
  brakujacych = 0;
}

void PlikGodzin::przyjmij(std::size_t punkt, std::uint32_t numer,
                          const PoGodzinach& g) {
  for (std::size_t k = 0; k < g.okresy.size(); ++k)
    sumy[punkt].dodaj(k, wartosciOkresu(g.okresy[k]));
  if (punkt != 0) {
    wiersze.clear();
    dopiszGodzinyPrzebiegu(wiersze, wyniki, punkt, numer, g);
    odlozone.dopisz(punkt, wiersze);
    return;
  }
  dopiszGodzinyPrzebiegu(tekst, wyniki, punkt, numer, g);
  if (tekst.size() < KAWALEK) return;
  plik.dopisz(tekst);
  tekst.clear();
}

void PlikGodzin::zakoncz() {
  if (!czekajace.empty()) dorob();
  plik.dopisz(tekst);
  tekst.clear();
  for (std::size_t j = 1; j < wyniki.punkty.size(); ++j)
    odlozone.oddaj(j, [this](std::string_view t) { plik.dopisz(t); });
}

}  // namespace lotnisko
