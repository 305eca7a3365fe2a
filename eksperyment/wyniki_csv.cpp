#include "wyniki_csv.h"

#include <limits>
#include <string_view>

#include "bledy.h"
#include "liczby.h"

namespace {

std::string naglowek() {
  std::string n;
  for (const Ustawienie& u : ustawienia()) n += std::string(u.klucz) + ",";
  n += "numer";
  for (const Miara& m : miary()) n += std::string(",") + m.klucz;
  return n;
}

void wypiszWiersz(std::ostream& s, const Wyniki& w, std::size_t punkt,
                  std::size_t przebieg) {
  std::string linia;
  for (const Ustawienie& u : ustawienia())
    linia += tekstLiczby(u.odczytaj(w.punkty[punkt])) + ",";
  linia += std::to_string(w.numery[przebieg]);
  for (double x : w.wiersz(punkt, przebieg)) linia += "," + tekstLiczby(x);
  s << linia << '\n';
}

std::vector<std::string_view> pola(std::string_view linia) {
  std::vector<std::string_view> p;
  for (std::size_t poczatek = 0;;) {
    std::size_t przecinek = linia.find(',', poczatek);
    p.push_back(linia.substr(poczatek, przecinek - poczatek));
    if (przecinek == std::string_view::npos) return p;
    poczatek = przecinek + 1;
  }
}

// Reads a row's fields; the text of what is wrong, or empty.
std::string czytajPola(const std::vector<std::string_view>& p, WierszCsv& w) {
  std::size_t i = 0;
  for (const Ustawienie& u : ustawienia()) {
    auto x = czytajRzeczywista(p[i]);
    if (!x) return std::string(u.klucz) + " nie jest liczba";
    std::string blad = bladUstawienia(u, *x);
    if (!blad.empty()) return blad;
    w.ustawienia.push_back(*x);
    ++i;
  }
  auto numer = czytajCalkowita(p[i++]);
  if (!numer || *numer < 0 ||
      *numer > std::numeric_limits<std::uint32_t>::max())
    return "zly numer przebiegu";
  w.numer = static_cast<std::uint32_t>(*numer);
  for (const Miara& m : miary()) {
    auto x = czytajRzeczywista(p[i++]);
    if (!x) return std::string(m.klucz) + " nie jest liczba";
    w.miary.push_back(*x);
  }
  return {};
}

std::string bezPowrotuKaretki(std::string linia) {
  if (!linia.empty() && linia.back() == '\r') linia.pop_back();
  return linia;
}

}  // namespace

void zapiszCsv(std::ostream& wyjscie, const Wyniki& wyniki) {
  wyjscie << naglowek() << '\n';
  for (std::size_t p = 0; p < wyniki.punkty.size(); ++p)
    for (std::size_t i = 0; i < wyniki.numery.size(); ++i)
      wypiszWiersz(wyjscie, wyniki, p, i);
}

void czytajCsv(std::istream& wejscie, const std::string& nazwa,
               std::vector<WierszCsv>& wiersze) {
  std::string linia;
  if (!std::getline(wejscie, linia) || bezPowrotuKaretki(linia) != naglowek())
    throw BladWejscia(nazwa +
                      ": to nie jest plik CSV tego programu "
                      "(zly naglowek)");
  std::size_t kolumn = ustawienia().size() + 1 + miary().size();
  for (std::size_t nr = 2; std::getline(wejscie, linia); ++nr) {
    linia = bezPowrotuKaretki(linia);
    if (linia.empty()) continue;
    auto p = pola(linia);
    WierszCsv w;
    std::string blad =
        p.size() == kolumn ? czytajPola(p, w) : "zla liczba kolumn";
    if (!blad.empty())
      throw BladWejscia(nazwa + ":" + std::to_string(nr) + ": " + blad);
    wiersze.push_back(std::move(w));
  }
  if (wejscie.bad()) throw BladWejscia(nazwa + ": blad odczytu");
}
