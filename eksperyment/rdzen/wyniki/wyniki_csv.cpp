/*
 * Writes an experiment as CSV, each row joined from a start fixed for its point and the cells of
 * one run. zapiszCsv() makes the starts once; przejdz() then feeds it one run number at a time,
 * whose rows collect in a reused string before going to the stream. Header and starts both ask
 * zDniem() about the same points, so their columns agree.
 */
#include "wyniki/wyniki_csv.h"

#include <cmath>

#include "miary/kolumny_csv.h"
#include "miary/kolumny_dnia.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

void zapiszCsv(std::ostream& wyjscie, const Wyniki& wyniki) {
  wyjscie << naglowekCsv(zDniem(wyniki.punkty));
  std::vector<std::string> przedrostki =
      przedrostkiCsv(wyniki.punkty, wyniki.baza, wyniki.wszystkie);
  std::string tekst;
  przejdz(wyniki, [&](std::uint32_t numer, std::span<const std::size_t> p,
                      std::span<const double> wiersze,
                      std::span<const std::string_view>) {
    tekst.clear();
    dopiszWierszeCsv(tekst, przedrostki, numer, p, wiersze);
    wyjscie << tekst;
  });
}

std::vector<std::string> przedrostkiCsv(const std::vector<Parametry>& punkty,
                                        std::uint32_t baza,
                                        std::uint32_t wszystkie) {
  std::vector<std::string> p;
  // Decided over all the points together: asked point by point, rows of one file could differ in
  // their number of cells.
  bool dzien = zDniem(punkty);
  for (const Parametry& punkt : punkty) {
    std::string linia;
    for (const Ustawienie& u : ustawienia())
      linia += tekstLiczby(u.odczytaj(punkt)) + ",";
    if (dzien) linia += komorkiDnia(punkt);
    // p.size() is read before the push, so the third point gets 3.
    p.push_back(linia + std::to_string(baza) + "," + std::to_string(wszystkie) +
                "," + std::to_string(punkty.size()) + "," +
                std::to_string(p.size() + 1) + ",");
  }
  return p;
}

void dopiszPrzebiegCsv(std::string& tekst, std::uint32_t numer,
                       std::span<const double> wiersz) {
  dopiszLiczbe(tekst, static_cast<double>(numer));
  // A figure the run has no value of is an empty cell.
  for (double x : wiersz) {
    tekst += ',';
    if (!std::isnan(x)) dopiszLiczbe(tekst, x);
  }
  tekst += '\n';
}

void dopiszWierszeCsv(std::string& tekst,
                      const std::vector<std::string>& przedrostki,
                      std::uint32_t numer, std::span<const std::size_t> punkty,
                      std::span<const double> wiersze,
                      std::span<const std::string_view> gotowe) {
  std::size_t m = miary().size();
  for (std::size_t j = 0; j < punkty.size(); ++j) {
    // Starts go by point number, figures and `gotowe` by place in `punkty`: for points {2, 5} the
    // second row takes przedrostki[5] and figures m to 2m - 1.
    tekst += przedrostki[punkty[j]];
    if (gotowe.empty())
      dopiszPrzebiegCsv(tekst, numer, wiersze.subspan(j * m, m));
    else
      tekst += gotowe[j];
  }
}

}  // namespace lotnisko
