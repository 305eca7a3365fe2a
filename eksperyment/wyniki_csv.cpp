#include "wyniki_csv.h"

#include <limits>
#include <optional>
#include <string_view>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

using Pola = std::vector<std::string_view>;

std::string naglowek() {
  std::string n;
  for (const Ustawienie& u : ustawienia()) n += std::string(u.klucz) + ",";
  n += "baza,przebiegi,numer";
  for (const Miara& m : miary()) n += std::string(",") + m.klucz;
  return n;
}

void wypiszWiersz(std::ostream& s, const Wyniki& w, std::size_t punkt,
                  std::size_t przebieg) {
  std::string linia;
  for (const Ustawienie& u : ustawienia())
    linia += tekstLiczby(u.odczytaj(w.punkty[punkt])) + ",";
  linia += std::to_string(w.baza) + "," + std::to_string(w.wszystkie) + ",";
  linia += std::to_string(w.numery[przebieg]);
  for (double x : w.wiersz(punkt, przebieg)) linia += "," + tekstLiczby(x);
  s << linia << '\n';
}

Pola pola(std::string_view linia) {
  Pola p;
  for (std::size_t poczatek = 0;;) {
    std::size_t przecinek = linia.find(',', poczatek);
    p.push_back(linia.substr(poczatek, przecinek - poczatek));
    if (przecinek == std::string_view::npos) return p;
    poczatek = przecinek + 1;
  }
}

std::optional<std::uint32_t> liczba32(std::string_view tekst) {
  auto x = czytajCalkowita(tekst);
  if (!x || *x < 0 || *x > std::numeric_limits<std::uint32_t>::max()) return {};
  return static_cast<std::uint32_t>(*x);
}

// Each reader takes its fields from p[i] on, moves i past them and returns
// what is wrong, or an empty text.
std::string czytajUstawienia(const Pola& p, std::size_t& i, WierszCsv& w) {
  for (const Ustawienie& u : ustawienia()) {
    auto x = czytajRzeczywista(p[i++]);
    if (!x) return std::string(u.klucz) + " nie jest liczba";
    std::string blad = bladUstawienia(u, *x);
    if (!blad.empty()) return blad;
    w.ustawienia.push_back(*x);
  }
  return {};
}

std::string czytajNumery(const Pola& p, std::size_t& i, WierszCsv& w) {
  auto baza = liczba32(p[i]), przebiegi = liczba32(p[i + 1]);
  auto numer = liczba32(p[i + 2]);
  i += 3;
  if (!baza || !przebiegi || *przebiegi == 0 ||
      *przebiegi - 1 > std::numeric_limits<std::uint32_t>::max() - *baza)
    return "zla baza lub liczba przebiegow";
  if (!numer || *numer < *baza || *numer - *baza >= *przebiegi)
    return "zly numer przebiegu";
  w.baza = *baza;
  w.przebiegi = *przebiegi;
  w.numer = *numer;
  return {};
}

std::string czytajMiary(const Pola& p, std::size_t& i, WierszCsv& w) {
  for (const Miara& m : miary()) {
    auto x = czytajRzeczywista(p[i++]);
    if (!x) return std::string(m.klucz) + " nie jest liczba";
    w.miary.push_back(*x);
  }
  return {};
}

std::string czytajPola(const Pola& p, WierszCsv& w) {
  std::size_t i = 0;
  std::string blad = czytajUstawienia(p, i, w);
  if (blad.empty()) blad = czytajNumery(p, i, w);
  if (blad.empty()) blad = czytajMiary(p, i, w);
  return blad;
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
  std::size_t kolumn = ustawienia().size() + 3 + miary().size();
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

}  // namespace lotnisko
