#include "przebiegi/blok_wierszy.h"

#include "miary/miary.h"
#include "wyniki/wyniki_csv.h"

namespace lotnisko {

namespace {

std::size_t wiersz() { return miary().size(); }

}  // namespace

void BlokWierszy::zacznij(std::size_t od, std::size_t po, std::size_t punkty,
                          bool csv) {
  poczatek = od;
  koniec = po;
  gotowe = 0;
  punktow = punkty;
  zCsv = csv;
  // resize() keeps the capacity: a block as big as one before takes no
  // new memory.
  dane.resize((po - od) * punkty * wiersz());
  tekst.clear();
  konce.clear();
  kawalki.clear();
}

std::span<double> BlokWierszy::nastepny() {
  std::size_t n = punktow * wiersz();
  return std::span(dane).subspan(gotowe * n, n);
}

void BlokWierszy::zakoncz(std::uint32_t numer) {
  if (zCsv) {
    std::span<const double> runy = nastepny();
    for (std::size_t j = 0; j < punktow; ++j) {
      dopiszPrzebiegCsv(tekst, numer, runy.subspan(j * wiersz(), wiersz()));
      konce.push_back(tekst.size());
    }
  }
  ++gotowe;
}

void BlokWierszy::zamknij() {
  std::size_t od = 0;
  for (std::size_t k : konce) {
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

}  // namespace lotnisko
