/*
 * Packs the rows, optional CSV text and optional period figures of consecutive runs into flat
 * buffers, run by run and then point by point. For each run the caller fills the spans of
 * nastepny() and godzinyNastepnego(), then calls zakoncz(), which moves `gotowe` on to the next
 * slot. zamknij() follows the last run, before csv() is used.
 */
#include "przebiegi/blok_wierszy.h"

#include "miary/miary.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

namespace {

std::size_t wiersz() { return miary().size(); }

}  // namespace

void BlokWierszy::zacznij(std::size_t od, std::size_t po, std::size_t punkty,
                          bool csv, int okres) {
  poczatek = od;
  koniec = po;
  gotowe = 0;
  punktow = punkty;
  zCsv = csv;
  // resize() keeps the capacity: a block as big as one before takes no
  // new memory.
  dane.resize((po - od) * punkty * wiersz());
  // Each keeps its periods' storage too: the run loop clears and refills it.
  okresy.resize(okres == 0 ? 0 : (po - od) * punkty, PoGodzinach(okres));
  for (PoGodzinach& g : okresy) g.okres = okres;
  tekst.clear();
  konce.clear();
  kawalki.clear();
}

std::span<double> BlokWierszy::nastepny() {
  std::size_t n = punktow * wiersz();
  return std::span(dane).subspan(gotowe * n, n);
}

std::span<PoGodzinach> BlokWierszy::godzinyNastepnego() {
  if (okresy.empty()) return {};
  return std::span(okresy).subspan(gotowe * punktow, punktow);
}

void BlokWierszy::zakoncz(std::uint32_t numer) {
  if (zCsv) {
    std::span<const double> runy = nastepny();
    for (std::size_t j = 0; j < punktow; ++j) {
      dopiszPrzebiegCsv(tekst, numer, runy.subspan(j * wiersz(), wiersz()));
      // Ends are kept as offsets because `tekst` may move in memory as it grows, which would break
      // views taken now.
      konce.push_back(tekst.size());
    }
  }
  ++gotowe;
}

void BlokWierszy::zamknij() {
  std::size_t od = 0;
  for (std::size_t k : konce) {
    // Ends of 10 and 25 give the pieces [0, 10) and [10, 25). They point into `tekst`, which must
    // stay unchanged while they are used.
    kawalki.emplace_back(tekst.data() + od, k - od);
    od = k;
  }
}

std::span<const double> BlokWierszy::wiersze(std::size_t k) const {
  std::size_t n = punktow * wiersz();
  return std::span(dane).subspan(k * n, n);
}

std::span<const std::string_view> BlokWierszy::csv(std::size_t k) const {
  if (kawalki.empty()) return {};
  return std::span(kawalki).subspan(k * punktow, punktow);
}

std::span<const PoGodzinach> BlokWierszy::godziny(std::size_t k) const {
  if (okresy.empty()) return {};
  return std::span(okresy).subspan(k * punktow, punktow);
}

}  // namespace lotnisko
