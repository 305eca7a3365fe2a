#include "wyjscie/zlaczone_godziny.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <numeric>
#include <optional>
#include <span>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyjscie/godziny_csv.h"
#include "wyniki/godziny_wynikow.h"

namespace lotnisko {

namespace {

// The joined text goes on in pieces of about this size.
constexpr std::size_t KAWALEK = std::size_t{64} << 10;

std::vector<std::string_view> komorki(std::string_view linia) {
  std::vector<std::string_view> k;
  for (std::size_t od = 0;;) {
    std::size_t przecinek = linia.find(',', od);
    k.push_back(linia.substr(od, przecinek - od));
    if (przecinek == std::string_view::npos) return k;
    od = przecinek + 1;
  }
}

[[noreturn]] void blad(const std::string& plik, std::uint64_t linia,
                       const std::string& powod) {
  throw BladWejscia(plik + ":" + std::to_string(linia) + ": " + powod);
}

std::ifstream otworz(const std::string& nazwa) {
  std::ifstream f(nazwa, std::ios::binary);
  if (!f) throw BladWejscia(wypelnij(tr("cannot read '{0}'"), {nazwa}));
  return f;
}

// The merged runs: those read back, or the experiment's base on.
std::vector<std::uint32_t> numeryPrzebiegow(const Wyniki& w) {
  if (!w.numery.empty()) return w.numery;
  std::vector<std::uint32_t> n(w.wszystkie);
  std::iota(n.begin(), n.end(), w.baza);
  return n;
}

// The cell of the run number: after the point, its name and the factors.
std::size_t komorkaNumeru(const Wyniki& w) {
  return 1 + (w.plan.nazwane.empty() ? 0 : 1) + w.plan.czynniki.size();
}

// A row's figures, read back exactly: the file has each as the shortest
// text of its value.
std::array<double, FIGUR_OKRESU> figury(std::span<const std::string_view> k,
                                        const std::string& plik,
                                        std::uint64_t linia) {
  std::array<double, FIGUR_OKRESU> w{};
  for (std::size_t f = 0; f < FIGUR_OKRESU; ++f) {
    std::optional<double> x = czytajRzeczywista(k[f]);
    if (!x) blad(plik, linia, tr("a figure is not a number"));
    w[f] = *x;
  }
  return w;
}

}  // namespace

// Where the rows of one point are read: its means, the next merged run it
// must have, the run and period of the row before, and the text so far.
struct ZlaczoneGodziny::Stan {
  std::size_t punkt = 0;
  SrednieOkresow sumy{FIGUR_OKRESU};
  std::size_t nastepny = 0;
  std::optional<std::uint32_t> numer{};
  std::size_t okres = 0;
  std::string poczatek{};
  std::string tekst{};
  const std::function<void(std::string_view)>* dalej = nullptr;
};

ZlaczoneGodziny::ZlaczoneGodziny(const std::vector<std::string>& nazwy,
                                 const Wyniki& eksperyment, int minut)
    : wyniki(eksperyment),
      okres(minut),
      naglowek(naglowekGodzin(eksperyment)),
      numery(numeryPrzebiegow(eksperyment)) {
  for (const std::string& n : nazwy) pliki.push_back(przejrzyj(n));
  std::stable_sort(
      pliki.begin(), pliki.end(),
      [](const Plik& a, const Plik& b) { return a.pierwszy < b.pierwszy; });
}

ZlaczoneGodziny::Plik ZlaczoneGodziny::przejrzyj(
    const std::string& nazwa) const {
  std::ifstream f = otworz(nazwa);
  std::string linia;
  if (!std::getline(f, linia) || linia + "\n" != naglowek)
    blad(nazwa, 1,
         tr("not a file of --hours of this experiment (its header "
            "differs)"));
  Plik p{nazwa, 0, std::vector<Sekcja>(wyniki.punkty.size())};
  std::streamoff miejsce = static_cast<std::streamoff>(linia.size()) + 1;
  std::size_t ostatni = 0;  // the point of the row before, from 1
  for (std::uint64_t l = 2; std::getline(f, linia); ++l) {
    std::vector<std::string_view> k = komorki(linia);
    std::optional<long long> punkt = czytajCalkowita(k[0]);
    if (!punkt || *punkt < 1 ||
        *punkt > static_cast<long long>(p.sekcje.size()) ||
        static_cast<std::size_t>(*punkt) < ostatni || k.size() <= 1)
      blad(nazwa, l, tr("not a row of this experiment's points, in order"));
    auto j = static_cast<std::size_t>(*punkt);
    if (j != ostatni) {
      if (ostatni != 0) p.sekcje[ostatni - 1].po = miejsce;
      p.sekcje[j - 1] = {miejsce, -1, l};
      if (ostatni == 0 && komorkaNumeru(wyniki) < k.size())
        p.pierwszy = static_cast<std::uint32_t>(
            czytajCalkowita(k[komorkaNumeru(wyniki)]).value_or(0));
      ostatni = j;
    }
    miejsce += static_cast<std::streamoff>(linia.size()) + 1;
  }
  if (ostatni != 0) p.sekcje[ostatni - 1].po = miejsce;
  return p;
}

std::vector<SrednieOkresow> ZlaczoneGodziny::zlacz(
    const std::function<void(std::string_view)>& dalej) const {
  dalej(naglowek);
  std::vector<SrednieOkresow> srednie;
  for (std::size_t j = 0; j < wyniki.punkty.size(); ++j) {
    Stan stan;
    stan.punkt = j;
    stan.dalej = &dalej;
    for (const Plik& p : pliki) czytajSekcje(p, j, stan);
    dalej(stan.tekst);
    if (stan.nastepny != numery.size())
      throw BladWejscia(wypelnij(
          tr("point {0} lacks the rows of run {1} (a slice left out?)"),
          {std::to_string(j + 1), std::to_string(numery[stan.nastepny])}));
    srednie.push_back(std::move(stan.sumy));
  }
  return srednie;
}

void ZlaczoneGodziny::czytajSekcje(const Plik& plik, std::size_t punkt,
                                   Stan& stan) const {
  const Sekcja& s = plik.sekcje[punkt];
  if (s.od < 0) return;
  std::ifstream f = otworz(plik.nazwa);
  f.seekg(s.od);
  std::string linia;
  for (std::uint64_t l = s.linia; f.tellg() < s.po && std::getline(f, linia);
       ++l) {
    czytajWiersz(linia, l, plik, stan);
    if (stan.tekst.size() < KAWALEK) continue;
    (*stan.dalej)(stan.tekst);
    stan.tekst.clear();
  }
}

void ZlaczoneGodziny::czytajWiersz(const std::string& linia,
                                   std::uint64_t numerLinii, const Plik& plik,
                                   Stan& stan) const {
  std::vector<std::string_view> k = komorki(linia);
  std::size_t c = komorkaNumeru(wyniki);
  std::optional<long long> numer =
      k.size() == c + 2 + FIGUR_OKRESU ? czytajCalkowita(k[c]) : std::nullopt;
  if (!numer) blad(plik.nazwa, numerLinii, tr("not a row of --hours"));
  auto n = static_cast<std::uint32_t>(*numer);
  if (stan.numer != n) nastepnyPrzebieg(n, numerLinii, plik, stan);
  std::string godzina =
      godzinaOkresu(wyniki.punkty[stan.punkt].poczatekDnia, okres, stan.okres);
  if (!linia.starts_with(stan.poczatek) || k[c + 1] != godzina)
    blad(
        plik.nazwa, numerLinii,
        wypelnij(tr("not the row of point {0}, run {1}, period {2} of this "
                    "experiment (another --period?)"),
                 {std::to_string(stan.punkt + 1), std::to_string(n), godzina}));
  stan.sumy.dodaj(stan.okres++,
                  figury(std::span(k).subspan(c + 2), plik.nazwa, numerLinii));
  stan.tekst += linia;
  stan.tekst += '\n';
}

// A point's next run must be the next of the merged ones.
void ZlaczoneGodziny::nastepnyPrzebieg(std::uint32_t n,
                                       std::uint64_t numerLinii,
                                       const Plik& plik, Stan& stan) const {
  if (stan.nastepny >= numery.size() || numery[stan.nastepny] != n)
    blad(plik.nazwa, numerLinii,
         wypelnij(tr("run {0} is not the next run of point {1} (a slice "
                     "left out or given twice, or of another experiment)"),
                  {std::to_string(n), std::to_string(stan.punkt + 1)}));
  ++stan.nastepny;
  stan.numer = n;
  stan.okres = 0;
  stan.poczatek = poczatekWierszaGodzin(wyniki, stan.punkt, n);
}

}  // namespace lotnisko
