/*
 * Feeds the selection procedure from experiment rows on their way to the next receiver. The sink
 * that przez builds picks one figure from each point's row, places it by point number, gives the
 * run to the procedure and then passes the rows on unchanged. wynik joins the task's settings to
 * the procedure's result.
 */
#include "badania/najlepszy/wybor_z_wierszy.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "miary/miary.h"
#include "wspolne/jezyk.h"

namespace lotnisko {

namespace {

// A point the row does not have: were it in play, the chooser would say so
// rather than take a value of another run.
constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::optional<std::string> bladZadania(const ZadanieNajlepszego& z,
                                       std::size_t punkty) {
  std::optional<std::string> blad = bladUstawien(z.wybor, punkty);
  if (!blad) return std::nullopt;
  return wypelnij(tr("option --best: {0}"), {*blad});
}

WyborZWierszy::WyborZWierszy(std::size_t punkty, const ZadanieNajlepszego& z)
    : zadanie(z), procedura(punkty, z.wybor), przebieg(punkty, BRAK) {
  assert(!bladZadania(z, punkty));
}

Odbiorca WyborZWierszy::przez(Odbiorca dalej) {
  return [this, dalej = std::move(dalej)](
             std::uint32_t numer, std::span<const std::size_t> punkty,
             std::span<const double> wiersze,
             std::span<const std::string_view> csv) {
    std::size_t m = miary().size();
    // The buffer is reused by every call, so without this a point absent from the run would keep
    // its value from an earlier one.
    std::fill(przebieg.begin(), przebieg.end(), BRAK);
    // Rows lie end to end, m values each: with m = 10 and figure 3, the row at j = 2 gives
    // wiersze[23].
    for (std::size_t j = 0; j < punkty.size(); ++j)
      przebieg[punkty[j]] = wiersze[j * m + zadanie.miara];
    procedura.dodaj(przebieg);
    dalej(numer, punkty, wiersze, csv);
  };
}

WynikNajlepszego WyborZWierszy::wynik() const {
  return {zadanie.wybor.kierunek, zadanie.miara, zadanie.wybor.strefa,
          procedura.wynik()};
}

}  // namespace lotnisko
