#include "pliki/strumien_czesci.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <numeric>
#include <span>
#include <thread>
#include <utility>

#include "miary/miary.h"
#include "plan/czesc.h"
#include "plan/plan.h"
#include "pliki/czytnik_csv.h"
#include "pliki/kolejka_plikow.h"
#include "pliki/polaczenie.h"
#include "pliki/powtorka_wierszy.h"
#include "pliki/skrot_csv.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/pliki/sha256.h"
#include "wspolne/procesory.h"

namespace lotnisko {

namespace {

using Opis = StrumienCzesci::Opis;

// Threads that read files: every processor this process may use.
std::size_t watkiCzytania() { return procesoryProcesu(); }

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
  o.skrot = odcisk.skrot;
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

// The task script --slurm writes beside the slices it runs.
constexpr const char* SKRYPT_ZADAN = "zadanie.sh";

// I of a file named czesc-I.csv, I from 1.
std::optional<std::size_t> numerZNazwy(const std::filesystem::path& p) {
  std::string n = p.filename().string();
  if (!n.starts_with("czesc-") || !n.ends_with(".csv")) return {};
  auto x = czytajCalkowita(std::string_view(n).substr(6, n.size() - 10));
  if (!x || *x < 1) return {};
  return static_cast<std::size_t>(*x);
}

// The slice of each file when they are czesc-1.csv .. czesc-N.csv of one
// --slurm folder (its task script beside them); empty otherwise.
std::vector<std::size_t> numeryCzesci(const std::vector<std::string>& pliki) {
  std::filesystem::path katalog =
      std::filesystem::path(pliki.front()).parent_path();
  std::error_code blad;
  if (!std::filesystem::exists(katalog / SKRYPT_ZADAN, blad)) return {};
  std::vector<std::size_t> numery;
  std::vector<bool> jest(pliki.size() + 1, false);
  for (const std::string& p : pliki) {
    std::optional<std::size_t> n = numerZNazwy(p);
    if (!n || *n > pliki.size() || jest[*n] ||
        std::filesystem::path(p).parent_path() != katalog)
      return {};
    jest[*n] = true;
    numery.push_back(*n);
  }
  return numery;
}

// In a --slurm folder a file's name says which runs it holds: one holding
// others (a slice copied over another) is the broken one, whatever its
// neighbours hold, so that rerunning it mends the experiment.
void sprawdzNazwy(const std::vector<std::string>& pliki,
                  const PrzegladPlikow& p) {
  std::vector<std::size_t> numery = numeryCzesci(pliki);
  std::vector<std::size_t> kolejno(numery.size());
  std::iota(kolejno.begin(), kolejno.end(), std::size_t{0});
  std::sort(kolejno.begin(), kolejno.end(), [&](std::size_t a, std::size_t b) {
    return numery[a] < numery[b];
  });
  for (std::size_t i : kolejno) {
    const Opis& o = *p.opisy[i];
    const Eksperyment& e = p.eksperymenty[i];
    Zakres z = zakresCzesci({numery[i], pliki.size()}, e.przebiegi);
    if (o.od == e.baza + z.od && o.po == e.baza + z.po) continue;
    throw BladWejscia(
        wypelnij(tr("option --merge: '{0}' is not the slice {1}/{2} of the "
                    "experiment: it has the runs {3}, and that slice is {4}"),
                 {o.nazwa, std::to_string(numery[i]),
                  std::to_string(pliki.size()), tekstNumerow(o.od, o.po - o.od),
                  tekstNumerow(e.baza + z.od, z.po - z.od)}));
  }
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
  throw BladWejscia(wypelnij(tr("'{0}' changed during the merge"), {o.nazwa}));
}

// Hands on the file's lines (without '\n', nor a '\r' before it), the
// header too, read in large pieces, each added to `skrot`. False when
// `linia` stopped it early.
template <class Linia>
bool czytajLinie(const std::string& nazwa, Sha256& skrot, Linia linia) {
  std::ifstream plik(nazwa, std::ios::binary);
  std::vector<char> bufor(1 << 20);
  std::string reszta;
  auto oddaj = [&](std::string_view l) {
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    return linia(l);
  };
  while (plik.read(bufor.data(), static_cast<std::streamsize>(bufor.size())) ||
         plik.gcount() > 0) {
    std::string_view k(bufor.data(), static_cast<std::size_t>(plik.gcount()));
    skrot.dodaj(k);
    for (std::size_t n; (n = k.find('\n')) != std::string_view::npos;
         k.remove_prefix(n + 1)) {
      bool dalej = reszta.empty() ? oddaj(k.substr(0, n))
                                  : oddaj(reszta.append(k.substr(0, n)));
      reszta.clear();
      if (!dalej) return false;
    }
    reszta.append(k);
  }
  return reszta.empty() && !plik.bad();
}

// Appends the figures of a row whose run number is after `pominiete`
// commas; where the run number starts, or npos when they are not figures.
std::size_t miaryWiersza(std::string_view linia, std::size_t pominiete,
                         std::vector<double>& cel) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < pominiete && i != std::string_view::npos; ++k)
    i = linia.find(',', i) + 1;
  std::size_t numer = i;
  if (i != 0) i = linia.find(',', i) + 1;
  for (std::size_t m = 0; m < miary().size(); ++m) {
    if (i == 0 || i > linia.size()) return std::string_view::npos;
    std::size_t koniec = std::min(linia.find(',', i), linia.size());
    std::string_view pole = linia.substr(i, koniec - i);
    std::optional<double> x = pole.empty()
                                  ? std::numeric_limits<double>::quiet_NaN()
                                  : czytajRzeczywista(pole);
    if (!x) return std::string_view::npos;
    cel.push_back(*x);
    i = koniec + 1;
  }
  return i == linia.size() + 1 ? numer : std::string_view::npos;
}

// The cells of a file this program wrote (its digest beside it) are as a
// whole run writes them: they go on as they are, not made again from the
// figures.
void dodajKomorki(Paczka& p, std::string_view komorki) {
  p.komorki.append(komorki);
  p.komorki += '\n';
  p.konce.push_back(p.komorki.size());
}

// The cells of run r of the batch at every point, in `komorki`; none when
// the batch kept none.
std::span<const std::string_view> komorkiPrzebiegu(
    const Paczka& p, std::size_t r, std::vector<std::string_view>& komorki) {
  if (p.konce.empty()) return {};
  std::string_view wszystkie = p.komorki;
  for (std::size_t j = 0; j < komorki.size(); ++j) {
    std::size_t w = r * komorki.size() + j;
    std::size_t od = w == 0 ? 0 : p.konce[w - 1];
    komorki[j] = wszystkie.substr(od, p.konce[w] - od);
  }
  return komorki;
}

// Reads the runs of one file, in batches of whole runs. The digest, taken
// again as it is read, shows the file as it was checked, rows in place and
// figures possible, so only the figures are read; a file changed since is
// refused before the last batch goes.
void czytajPaczki(const Opis& o, const std::function<bool(Paczka&&)>& dalej) {
  std::uint64_t punkty = o.ustawienia.size(), i = 0;
  std::size_t pominiete = 0;
  bool naglowek = true, zatrzymany = false;
  Paczka p;
  Sha256 skrot;
  bool caly = czytajLinie(o.nazwa, skrot, [&](std::string_view l) {
    if (std::exchange(naglowek, false)) {
      pominiete =
          static_cast<std::size_t>(std::count(l.begin(), l.end(), ',')) -
          miary().size();
      return true;
    }
    if (l.empty()) return true;
    std::size_t numer = miaryWiersza(l, pominiete, p.wiersze);
    if (numer == std::string_view::npos) zmieniony(o);
    if (o.uwaga.empty()) dodajKomorki(p, l.substr(numer));
    if (++i % punkty != 0) return true;
    p.numery.push_back(static_cast<std::uint32_t>(o.od + i / punkty - 1));
    if (p.numery.size() * punkty < WIERSZY_W_PACZCE) return true;
    zatrzymany = !dalej(std::exchange(p, {}));
    return !zatrzymany;
  });
  if (zatrzymany) return;
  if (!caly || i != std::uint64_t{o.po - o.od} * punkty ||
      skrot.hex() != o.skrot)
    zmieniony(o);
  if (!p.numery.empty()) dalej(std::move(p));
}

}  // namespace

std::optional<StrumienCzesci> StrumienCzesci::przejrzyj(
    const std::vector<std::string>& pliki, bool bezSumyKontrolnej) {
  PrzegladPlikow p = przegladaj(pliki, bezSumyKontrolnej);
  if (!wszystkieCale(p)) return {};
  sprawdzNazwy(pliki, p);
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
  std::vector<std::string_view> komorki(punkty.size());
  for (std::size_t i = 0; i < pliki.size(); ++i)
    while (std::optional<Paczka> p = kolejka.nastepna(i))
      for (std::size_t r = 0; r < p->numery.size(); ++r)
        odbiorca(
            p->numery[r], punkty,
            std::span<const double>(p->wiersze).subspan(r * wiersz, wiersz),
            komorkiPrzebiegu(*p, r, komorki));
}

}  // namespace lotnisko
