/*
 * Defines the figures taken from a run's result and the ways to reach them: by key, by position or
 * as a whole row. An entry joins a key, a function over WynikPrzebiegu and the domain of its
 * values, while its words come from the glossary. The table's order is also the order of a row, so
 * moving an entry moves its value in each row and its CSV column. bladMiary checks a value against
 * the entry's domain and, where one is named, the resource's size in the set-up.
 */
#include "miary/miary.h"

#include <cmath>
#include <limits>
#include <string>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/slownik.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

// Brings counts to the one return type that the table's function pointers share.
template <class T>
double d(T x) {
  return static_cast<double>(x);
}

// Marks a figure the run does not have, such as a mean over no aircraft; 0 would pass for a real
// value.
constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

// The cause's enum value is the index, so katastrofyPrzez must keep the enum's order.
double przez(const WynikPrzebiegu& w, PrzyczynaKatastrofy p) {
  return d(w.katastrofyPrzez[static_cast<std::size_t>(p)]);
}

// The words for each figure come from the glossary, the one place that
// defines them.
Miara M(const char* klucz, double (*wartosc)(const WynikPrzebiegu&),
        Dziedzina dziedzina, const char* zasob = nullptr,
        const char* brak = nullptr) {
  // A key missing from the glossary still makes an entry, with empty words in place of null
  // pointers.
  const Haslo* h = znajdzHaslo(Plik::WYNIKI, klucz);
  const char* nic = "";
  return {klucz,
          h ? h->jednostka : nic,
          h ? h->krotko : nic,
          wartosc,
          dziedzina,
          zasob,
          brak,
          h ? h->definicja : nic,
          h ? h->angielski : OpisHasla{nic, nic, nic}};
}

// Built on first use, from the glossary's constant table: other files'
// tables made when the program starts may already ask for the figures.
std::span<const Miara> tabela() {
  // Static, so pointers and spans into it stay valid after the call, and the distance from its
  // start is a figure's position. The lambdas capture nothing, which lets them be stored as plain
  // function pointers.
  static const Miara MIARY[] = {
      M(
          "ukonczony",
          [](const WynikPrzebiegu& w) { return w.ukonczony ? 1.0 : 0.0; },
          Dziedzina::Flaga),
      M(
          "katastrofy", [](const WynikPrzebiegu& w) { return d(w.katastrofy); },
          Dziedzina::Liczba),
      // Fuel is drawn below paliwo_do, so no aircraft can have more.
      M(
          "minimalne_paliwo",
          [](const WynikPrzebiegu& w) {
            // Without this test, a run in which no aircraft was held would report the field's
            // content as a real minimum.
            return w.ktosCzekal ? d(w.minimalnePaliwo) : BRAK;
          },
          Dziedzina::Liczba, "paliwo_do", N_("no aircraft held in the air")),
      M(
          "maks_czekania",
          [](const WynikPrzebiegu& w) { return d(w.maksCzekania); },
          Dziedzina::Liczba),
      M(
          "suma_czekania",
          [](const WynikPrzebiegu& w) { return d(w.sumaCzekania); },
          Dziedzina::Suma),
      M(
          "dodano_samolotow",
          [](const WynikPrzebiegu& w) { return d(w.dodanoSamolotow); },
          Dziedzina::Liczba),
      M(
          "sredni_czas_oczekiwania",
          [](const WynikPrzebiegu& w) { return w.sredniCzasOczekiwania; },
          Dziedzina::Nieujemna),
      M(
          "wyladowane",
          [](const WynikPrzebiegu& w) { return d(w.sumaWyladowanych); },
          Dziedzina::Liczba),
      M(
          "starty", [](const WynikPrzebiegu& w) { return d(w.sumaStartow); },
          Dziedzina::Liczba),
      M(
          "pilne_ladowania",
          [](const WynikPrzebiegu& w) { return d(w.sumaPilnych); },
          Dziedzina::Liczba),
      M(
          "samolotow_na_liscie",
          [](const WynikPrzebiegu& w) { return d(w.samolotowNaLiscie); },
          Dziedzina::Liczba),
      M(
          "zajete_pasy",
          [](const WynikPrzebiegu& w) { return d(w.zajetePasy); },
          Dziedzina::Liczba, "pasy"),
      M(
          "zajete_bramy",
          [](const WynikPrzebiegu& w) { return d(w.zajeteBramy); },
          Dziedzina::Liczba, "bramy"),
      M(
          "zajete_miejsca",
          [](const WynikPrzebiegu& w) { return d(w.zajeteMiejsca); },
          Dziedzina::Liczba, "miejsca"),
      M(
          "czas_konca", [](const WynikPrzebiegu& w) { return d(w.czasKonca); },
          Dziedzina::Nieujemna),
      M(
          "maks_oczekujacych",
          [](const WynikPrzebiegu& w) { return d(w.maksOczekujacych); },
          Dziedzina::Liczba),
      M(
          "srednio_zajetych_pasow",
          [](const WynikPrzebiegu& w) { return w.srednioZajetychPasow; },
          Dziedzina::Nieujemna, "pasy"),
      M(
          "srednio_zajetych_bram",
          [](const WynikPrzebiegu& w) { return w.srednioZajetychBram; },
          Dziedzina::Nieujemna, "bramy"),
      M(
          "srednio_zajetych_miejsc",
          [](const WynikPrzebiegu& w) { return w.srednioZajetychMiejsc; },
          Dziedzina::Nieujemna, "miejsca"),
      M(
          "czekanie_wyladowanych",
          [](const WynikPrzebiegu& w) {
            // Urgent landings count as well: 3 ordinary and 1 urgent with 10 minutes of waiting in
            // all give 2.5. With no landings there is nothing to divide by.
            int n = w.sumaWyladowanych + w.sumaPilnych;
            return n == 0 ? BRAK : d(w.sumaCzekaniaWyladowanych) / n;
          },
          Dziedzina::Nieujemna, nullptr, "zaden samolot nie wyladowal"),
      M(
          "maks_czekania_wszystkich",
          [](const WynikPrzebiegu& w) { return d(w.maksCzekaniaWszystkich); },
          Dziedzina::Liczba),
      M(
          "wszystkie_ladowania",
          [](const WynikPrzebiegu& w) {
            // Each count is widened before the addition, so the sum is not bound by the counts'
            // own type.
            return d(w.sumaWyladowanych) + d(w.sumaPilnych);
          },
          Dziedzina::Liczba),
      M(
          "katastrofy_przez_miejsca",
          [](const WynikPrzebiegu& w) {
            return przez(w, PrzyczynaKatastrofy::MIEJSCA);
          },
          Dziedzina::Liczba),
      M(
          "katastrofy_przez_starty",
          [](const WynikPrzebiegu& w) {
            return przez(w, PrzyczynaKatastrofy::STARTY);
          },
          Dziedzina::Liczba),
      M(
          "katastrofy_wyprzedzonych",
          [](const WynikPrzebiegu& w) {
            return przez(w, PrzyczynaKatastrofy::WYPRZEDZONY);
          },
          Dziedzina::Liczba),
      M(
          "katastrofy_przez_pasy",
          [](const WynikPrzebiegu& w) {
            return przez(w, PrzyczynaKatastrofy::PASY);
          },
          Dziedzina::Liczba),
  };
  return MIARY;
}

// The largest value of a figure of a run of the set-up p.
double najwiecej(const Miara& m, const Parametry& p) {
  // The resource goes before the domain: zajete_pasy is a Liczba, yet its limit is the set-up's
  // `pasy` and not the largest int. The name must be a known setting, since the result is used at
  // once.
  if (m.zasob != nullptr) return znajdzUstawienie(m.zasob)->odczytaj(p);
  if (m.dziedzina == Dziedzina::Flaga) return 1.0;
  if (m.dziedzina == Dziedzina::Liczba) return std::numeric_limits<int>::max();
  // Above 2^53 a double skips whole numbers.
  if (m.dziedzina == Dziedzina::Suma) return 9007199254740992.0;
  return std::numeric_limits<double>::infinity();
}

// Why x cannot be m: a whole number or any number, from 0 or up to the
// largest value, which a resource names.
std::string poza(const Miara& m, double gorna, bool calkowita) {
  if (m.dziedzina == Dziedzina::Flaga)
    return wypelnij(tr("{0} must be 0 or 1"), {m.klucz});
  // An infinite limit cannot close a range, so the sentence then gives only the lower end.
  std::string tekst =
      std::isinf(gorna)
          ? wypelnij(calkowita ? tr("{0} must be a whole number from 0")
                               : tr("{0} must be a number from 0"),
                     {m.klucz})
          : wypelnij(calkowita ? tr("{0} must be a whole number in [0, {1}]")
                               : tr("{0} must be a number in [0, {1}]"),
                     {m.klucz, tekstLiczby(gorna)});
  if (m.zasob != nullptr) tekst += std::string(" (") + m.zasob + ")";
  return tekst;
}

}  // namespace

std::string bladMiary(const Miara& m, double x, const Parametry& p) {
  double gorna = najwiecej(m, p);
  // A flag counts as whole too: with a limit of 1, only 0 and 1 are left.
  bool calkowita = m.dziedzina != Dziedzina::Nieujemna;
  // A time average sums minutes in floating point: it may pass its
  // resource's size by a rounding error, never by more.
  double zapas = calkowita ? 0.0 : gorna * 1e-9;
  // With `pasy` at 3, srednio_zajetych_pasow may reach 3.000000003, while zajete_pasy must be 0,
  // 1, 2 or 3. NaN fails the first comparison and gets the error text, so a missing value has to
  // be told apart before the call.
  if (x >= 0.0 && x <= gorna + zapas && (!calkowita || x == std::floor(x)))
    return {};
  return poza(m, gorna, calkowita);
}

std::span<const Miara> miary() { return tabela(); }

OpisHasla opisMiary(const Miara& m) {
  // The entry's own words are the Polish ones; any other language gets the English set.
  if (poPolsku()) return {m.jednostka, m.opis, m.definicja};
  return m.angielski;
}

// Returns a pointer into the table itself, from which callers work out the position, or null for
// an unknown key.
const Miara* znajdzMiare(std::string_view klucz) {
  for (const Miara& m : tabela())
    if (klucz == m.klucz) return &m;
  return nullptr;
}

// Looked up by key, so it stays right when entries move; the key has to remain in the table.
std::size_t indeksUkonczenia() {
  return static_cast<std::size_t>(znajdzMiare("ukonczony") - tabela().data());
}

std::string kluczeMiar() {
  std::string tekst;
  for (const Miara& m : tabela())
    tekst += (tekst.empty() ? "" : ", ") + std::string(m.klucz);
  return tekst;
}

// `wiersz` must have room for miary().size() values. A figure the run lacks is written as NaN, so
// the later ones keep their places.
void zapiszWiersz(const WynikPrzebiegu& wynik, std::span<double> wiersz) {
  std::span<const Miara> m = miary();
  for (std::size_t i = 0; i < m.size(); ++i) wiersz[i] = m[i].wartosc(wynik);
}

}  // namespace lotnisko
