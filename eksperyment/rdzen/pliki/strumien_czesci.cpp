#include "pliki/strumien_czesci.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <span>
#include <thread>
#include <utility>

#include "miary/miary.h"
#include "pliki/czytnik_csv.h"
#include "pliki/kolejka_plikow.h"
#include "pliki/polaczenie.h"
#include "pliki/powtorka_wierszy.h"
#include "pliki/skrot_csv.h"
#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

using Opis = StrumienCzesci::Opis;

// Threads that read files: every core.
std::size_t watkiCzytania() {
  return std::max(1u, std::thread::hardware_concurrency());
}

// What the rows of a file say of their experiment, from its first row.
struct Eksperyment {
  std::uint32_t baza = 0, przebiegi = 0, punkty = 0;
  bool operator==(const Eksperyment&) const = default;
};

Eksperyment eksperymentWiersza(const WierszCsv& w) {
  return {w.baza, w.przebiegi, w.punkty};
}

// Row i of a file of whole runs from run `od`: point i % P + 1 of run
// od + i / P, with that point's set-up.
bool naMiejscu(const WierszCsv& w, std::uint64_t i, std::uint32_t od,
               const Opis& o) {
  std::uint64_t p = o.ustawienia.size();
  return w.punkt == i % p + 1 && w.numer == od + i / p &&
         w.ustawienia == o.ustawienia[i % p] && w.dzien == o.dni[i % p] &&
         w.nazwa == o.nazwy[i % p] && w.koszt == o.koszty[i % p];
}

// The file read whole: none when its rows are not whole runs in order.
// Its last row and those its digest picks are run again.
std::optional<Opis> opiszPlik(const std::string& sciezka, bool bezSumy,
                              Eksperyment& e) {
  Opis o;
  o.nazwa = sciezka;
  std::ifstream plik(sciezka, std::ios::binary);
  std::error_code blad;
  if (std::filesystem::is_directory(sciezka, blad) || !plik) return {};
  OdciskPliku odcisk = sprawdzSkrot(sciezka, bezSumy);
  if (!odcisk.zeSkrotem) o.uwaga = bezSkrotu(sciezka);
  PowtorkaWierszy powtorka(odcisk);
  CzytnikCsv czytnik(plik, sciezka);
  WierszCsv w, ostatni;
  std::uint64_t i = 0;
  for (; czytnik.nastepny(w); ++i, std::swap(w, ostatni)) {
    if (i == 0) {
      e = eksperymentWiersza(w);
      o.od = w.numer;
    }
    if (eksperymentWiersza(w) != e || e.przebiegi == 0 || e.punkty == 0)
      return {};
    if (i < e.punkty) {
      o.ustawienia.push_back(w.ustawienia);
      o.dni.push_back(w.dzien);
      o.nazwy.push_back(w.nazwa);
      o.koszty.push_back(w.koszt);
    }
    if (!naMiejscu(w, i, o.od, o)) return {};
    if (powtorka.wybrany(i)) powtorzWiersz(w, sciezka);
  }
  if (i == 0 || i % e.punkty != 0) return {};
  powtorzWiersz(ostatni, sciezka);
  o.po = static_cast<std::uint32_t>(o.od + i / e.punkty);
  return o;
}

// What each file holds, or the first failure, found on threads.
struct PrzegladPlikow {
  std::vector<std::optional<Opis>> opisy;
  std::vector<Eksperyment> eksperymenty;
  std::vector<std::exception_ptr> bledy;
};

PrzegladPlikow przegladaj(const std::vector<std::string>& pliki, bool bezSumy) {
  PrzegladPlikow p{std::vector<std::optional<Opis>>(pliki.size()),
                   std::vector<Eksperyment>(pliki.size()),
                   std::vector<std::exception_ptr>(pliki.size())};
  std::atomic<std::size_t> nastepny{0};
  auto pracuj = [&] {
    for (std::size_t i; (i = nastepny++) < pliki.size();) try {
        p.opisy[i] = opiszPlik(pliki[i], bezSumy, p.eksperymenty[i]);
      } catch (...) {
        p.bledy[i] = std::current_exception();
      }
  };
  std::size_t watki = std::min(pliki.size(), watkiCzytania());
  std::vector<std::jthread> w;
  for (std::size_t t = 0; t < watki; ++t) w.emplace_back(pracuj);
  w.clear();
  return p;
}

// Whether every file was read whole and holds whole runs in order.
bool wszystkieCale(const PrzegladPlikow& p) {
  return !p.opisy.empty() &&
         std::all_of(p.opisy.begin(), p.opisy.end(),
                     [](const std::optional<Opis>& o) { return o; });
}

// Slices of one experiment: its runs, each in one file, with the same
// set-up of each point everywhere.
bool jedenEksperyment(const std::vector<Opis>& opisy,
                      const std::vector<Eksperyment>& e) {
  std::uint64_t nastepny = e.front().baza;
  for (const Opis& o : opisy) {
    const Opis& a = opisy.front();
    if (o.od != nastepny || o.ustawienia != a.ustawienia || o.dni != a.dni ||
        o.nazwy != a.nazwy || o.koszty != a.koszty)
      return false;
    nastepny = o.po;
  }
  return std::all_of(e.begin(), e.end(),
                     [&](const Eksperyment& x) { return x == e.front(); }) &&
         nastepny == std::uint64_t{e.front().baza} + e.front().przebiegi;
}

// The design from the points of one run, checked as a merge checks it;
// none when they are no design (the whole merge then says why).
std::optional<Wyniki> planZPlikow(const Opis& o, const Eksperyment& e) {
  WczytaneCsv jeden{{o.nazwa}, {}};
  for (std::uint32_t p = 0; p < e.punkty; ++p) {
    WierszCsv w;
    w.ustawienia = o.ustawienia[p];
    w.dzien = o.dni[p];
    w.nazwa = o.nazwy[p];
    w.koszt = o.koszty[p];
    w.linia = p + 2;  // after the header
    w.baza = o.od;
    w.przebiegi = 1;
    w.punkty = e.punkty;
    w.punkt = p + 1;
    w.numer = o.od;
    w.miary.assign(miary().size(), 0.0);
    jeden.wiersze.push_back(std::move(w));
  }
  try {
    Wyniki w = polaczWiersze(jeden);
    w.baza = e.baza;
    w.wszystkie = e.przebiegi;
    w.numery.clear();
    w.dane.clear();
    return w;
  } catch (const BladWejscia&) {
    return {};
  }
}

// Rows handed on a batch of whole runs at a time: enough to keep a reader
// busy, and few enough that a design of many points waits in little memory.
constexpr std::uint64_t WIERSZY_W_PACZCE = 4096;

[[noreturn]] void zmieniony(const Opis& o) {
  throw BladWejscia("'" + o.nazwa + "' zmienil sie w trakcie laczenia");
}

// Reads the runs of one file, in batches of whole runs, each row checked
// again against what the file held when it was checked.
void czytajPaczki(const Opis& o, const std::function<bool(Paczka&&)>& dalej) {
  std::ifstream plik(o.nazwa, std::ios::binary);
  CzytnikCsv czytnik(plik, o.nazwa);
  std::uint64_t punkty = o.ustawienia.size(), i = 0;
  Paczka p;
  WierszCsv w;
  for (; czytnik.nastepny(w); ++i) {
    if (!naMiejscu(w, i, o.od, o) || w.numer >= o.po) zmieniony(o);
    p.wiersze.insert(p.wiersze.end(), w.miary.begin(), w.miary.end());
    if (w.punkt < punkty) continue;
    p.numery.push_back(w.numer);
    if (p.numery.size() * punkty < WIERSZY_W_PACZCE) continue;
    if (!dalej(std::move(p))) return;
    p = {};
  }
  if (i != std::uint64_t{o.po - o.od} * punkty) zmieniony(o);
  if (!p.numery.empty()) dalej(std::move(p));
}

}  // namespace

std::optional<StrumienCzesci> StrumienCzesci::przejrzyj(
    const std::vector<std::string>& pliki, bool bezSumyKontrolnej) {
  PrzegladPlikow p = przegladaj(pliki, bezSumyKontrolnej);
  if (!wszystkieCale(p)) return {};
  StrumienCzesci s;
  std::vector<std::string> uwagi;
  for (std::optional<Opis>& o : p.opisy) {
    uwagi.push_back(o->uwaga);
    s.pliki.push_back(std::move(*o));
  }
  std::sort(s.pliki.begin(), s.pliki.end(),
            [](const Opis& a, const Opis& b) { return a.od < b.od; });
  if (!jedenEksperyment(s.pliki, p.eksperymenty)) return {};
  std::optional<Wyniki> w =
      planZPlikow(s.pliki.front(), p.eksperymenty.front());
  if (!w) return {};
  s.wyniki = std::move(*w);
  for (const std::string& u : uwagi) std::cerr << u;
  return s;
}

// The files are parsed on threads ahead of the summaries, which take the
// runs here, in order.
void StrumienCzesci::oddaj(const Odbiorca& odbiorca) const {
  std::vector<std::size_t> punkty(wyniki.punkty.size());
  for (std::size_t p = 0; p < punkty.size(); ++p) punkty[p] = p;
  std::size_t wiersz = punkty.size() * miary().size();
  KolejkaPlikow kolejka(
      pliki.size(), watkiCzytania(),
      [&](std::size_t i, const auto& dalej) { czytajPaczki(pliki[i], dalej); });
  for (std::size_t i = 0; i < pliki.size(); ++i)
    while (std::optional<Paczka> p = kolejka.nastepna(i))
      for (std::size_t r = 0; r < p->numery.size(); ++r)
        odbiorca(
            p->numery[r], punkty,
            std::span<const double>(p->wiersze).subspan(r * wiersz, wiersz),
            {});
}

}  // namespace lotnisko
