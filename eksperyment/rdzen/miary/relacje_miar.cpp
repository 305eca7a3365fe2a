#include "miary/relacje_miar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "miary/miary.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// Where each figure is in a row, by key: built once, read by every row of
// every file, so a long merge does not search the table for each figure.
const std::unordered_map<std::string_view, std::size_t>& indeksy() {
  static const auto mapa = [] {
    std::unordered_map<std::string_view, std::size_t> m;
    for (std::size_t i = 0; i < miary().size(); ++i) m[miary()[i].klucz] = i;
    return m;
  }();
  return mapa;
}

// The figures of one row, by key.
class Figury {
 public:
  explicit Figury(std::span<const double> w) : wiersz(w) {}

  double operator[](const char* klucz) const {
    return wiersz[indeksy().at(klucz)];
  }

 private:
  std::span<const double> wiersz;
};

// The mean wait as both engines compute it: the sum over the arrivals in
// double, and 0 without arrivals.
double sredniaZSumy(const Figury& f) {
  double n = f["dodano_samolotow"];
  return n == 0.0 ? 0.0 : f["suma_czekania"] / n;
}

// The minutes held by the aircraft that landed, from their mean; NaN
// when the mean cannot be one of whole minutes (nor absent when nobody
// landed).
double sumaWyladowanych(const Figury& f) {
  double n = f["wszystkie_ladowania"];
  double srednia = f["czekanie_wyladowanych"];
  if (std::isnan(srednia)) return 0.0;
  double suma = std::round(srednia * n);
  return suma / n == srednia ? suma : std::nan("");
}

struct Relacja {
  const char* opis;
  std::initializer_list<const char*> miary;
  bool (*zachodzi)(const Figury& f, const Parametry& p);
};

const Relacja RELACJE[] = {
    {"katastrofy + wyladowane + pilne_ladowania <= dodano_samolotow",
     {"katastrofy", "wyladowane", "pilne_ladowania", "dodano_samolotow"},
     [](const Figury& f, const Parametry&) {
       return f["katastrofy"] + f["wyladowane"] + f["pilne_ladowania"] <=
              f["dodano_samolotow"];
     }},
    {"starty <= wyladowane + pilne_ladowania",
     {"starty", "wyladowane", "pilne_ladowania"},
     [](const Figury& f, const Parametry&) {
       return f["starty"] <= f["wyladowane"] + f["pilne_ladowania"];
     }},
    {"samolotow_na_liscie = dodano_samolotow - starty",
     {"samolotow_na_liscie", "dodano_samolotow", "starty"},
     [](const Figury& f, const Parametry&) {
       return f["samolotow_na_liscie"] == f["dodano_samolotow"] - f["starty"];
     }},
    {"maks_oczekujacych <= dodano_samolotow",
     {"maks_oczekujacych", "dodano_samolotow"},
     [](const Figury& f, const Parametry&) {
       return f["maks_oczekujacych"] <= f["dodano_samolotow"];
     }},
    {"maks_czekania <= suma_czekania",
     {"maks_czekania", "suma_czekania"},
     [](const Figury& f, const Parametry&) {
       return f["maks_czekania"] <= f["suma_czekania"];
     }},
    {"minimalne_paliwo jest wtedy i tylko wtedy, gdy suma_czekania > 0",
     {"minimalne_paliwo", "suma_czekania"},
     [](const Figury& f, const Parametry&) {
       return std::isnan(f["minimalne_paliwo"]) == (f["suma_czekania"] == 0.0);
     }},
    {"sredni_czas_oczekiwania = suma_czekania / dodano_samolotow",
     {"sredni_czas_oczekiwania", "suma_czekania", "dodano_samolotow"},
     [](const Figury& f, const Parametry&) {
       return f["sredni_czas_oczekiwania"] == sredniaZSumy(f);
     }},
    // The end of the day completes a run whatever its take-offs.
    {"ukonczony = 1 tylko gdy starty >= startow (albo koniec dnia)",
     {"ukonczony", "starty", "czas_konca"},
     [](const Figury& f, const Parametry& p) {
       return f["ukonczony"] == 0.0 || f["starty"] >= p.startowDoKonca ||
              (p.koniecDnia > 0 && f["czas_konca"] >= p.koniecDnia);
     }},
    {"ukonczony = 0 tylko gdy czas_konca >= limit_czasu",
     {"ukonczony", "czas_konca"},
     [](const Figury& f, const Parametry& p) {
       return f["ukonczony"] == 1.0 || f["czas_konca"] >= p.limitCzasu;
     }},
    // The last tick starts before the limit; a jump of the clock reaches
    // no further than the search for a service end sees, then one minute.
    {"czas_konca <= limit_czasu + 10001",
     {"czas_konca"},
     [](const Figury& f, const Parametry& p) {
       return f["czas_konca"] <= p.limitCzasu + 10001.0;
     }},
    // Every crash has exactly one reason.
    {"katastrofy = katastrofy_przez_miejsca + katastrofy_przez_starty + "
     "katastrofy_wyprzedzonych + katastrofy_przez_pasy",
     {"katastrofy", "katastrofy_przez_miejsca", "katastrofy_przez_starty",
      "katastrofy_wyprzedzonych", "katastrofy_przez_pasy"},
     [](const Figury& f, const Parametry&) {
       return f["katastrofy"] ==
              f["katastrofy_przez_miejsca"] + f["katastrofy_przez_starty"] +
                  f["katastrofy_wyprzedzonych"] + f["katastrofy_przez_pasy"];
     }},
    {"wszystkie_ladowania = wyladowane + pilne_ladowania",
     {"wszystkie_ladowania", "wyladowane", "pilne_ladowania"},
     [](const Figury& f, const Parametry&) {
       return f["wszystkie_ladowania"] ==
              f["wyladowane"] + f["pilne_ladowania"];
     }},
    // A take-off holds its runway for two ticks at least, so in the tick
    // read before the last and the last together each runway gives one.
    {"starty <= startow + pasy - 1",
     {"starty"},
     [](const Figury& f, const Parametry& p) {
       return f["starty"] <= p.startowDoKonca + (p.liczbaPasow - 1.0);
     }},
    // At most one arrival a tick, and every tick moves the clock a minute
    // (give or take the rounding of a float clock with a fraction).
    // (Where every due arrival comes, a tick may have any number.)
    {"dodano_samolotow <= floor(czas_konca) + 1",
     {"dodano_samolotow", "czas_konca"},
     [](const Figury& f, const Parametry& p) {
       return p.wszystkiePrzyloty ||
              f["dodano_samolotow"] <= std::floor(f["czas_konca"]) + 1.0;
     }},
    {"maks_czekania <= maks_czekania_wszystkich",
     {"maks_czekania", "maks_czekania_wszystkich"},
     [](const Figury& f, const Parametry&) {
       return f["maks_czekania"] <= f["maks_czekania_wszystkich"];
     }},
    // Nobody holds longer than its fuel, drawn below paliwo_do.
    {"maks_czekania_wszystkich < paliwo_do",
     {"maks_czekania_wszystkich"},
     [](const Figury& f, const Parametry& p) {
       return f["maks_czekania_wszystkich"] < p.paliwoDo;
     }},
    {"maks_czekania_wszystkich <= suma_czekania",
     {"maks_czekania_wszystkich", "suma_czekania"},
     [](const Figury& f, const Parametry&) {
       return f["maks_czekania_wszystkich"] <= f["suma_czekania"];
     }},
    // A crash is seen with no fuel left, after holding all its fuel.
    {"katastrofy > 0 tylko gdy minimalne_paliwo = 0",
     {"katastrofy", "minimalne_paliwo"},
     [](const Figury& f, const Parametry&) {
       return f["katastrofy"] == 0.0 || f["minimalne_paliwo"] == 0.0;
     }},
    {"katastrofy > 0 tylko gdy maks_czekania_wszystkich >= paliwo_od",
     {"katastrofy", "maks_czekania_wszystkich"},
     [](const Figury& f, const Parametry& p) {
       return f["katastrofy"] == 0.0 ||
              f["maks_czekania_wszystkich"] >= p.paliwoOd;
     }},
    // The least fuel is seen after a minute burnt: below paliwo_do - 1.
    {"minimalne_paliwo <= max(paliwo_do - 2, 0)",
     {"minimalne_paliwo"},
     [](const Figury& f, const Parametry& p) {
       return !(f["minimalne_paliwo"] > std::max(p.paliwoDo - 2, 0));
     }},
    {"pilne_ladowania > 0 tylko gdy minimalne_paliwo <= prog_pilny",
     {"pilne_ladowania", "minimalne_paliwo"},
     [](const Figury& f, const Parametry& p) {
       return f["pilne_ladowania"] == 0.0 ||
              f["minimalne_paliwo"] <= p.progPilny;
     }},
    // Each aircraft holds at most its fuel and one minute of crashing,
    // and a crashed one held all of it.
    {"suma_czekania <= dodano_samolotow * paliwo_do",
     {"suma_czekania", "dodano_samolotow"},
     [](const Figury& f, const Parametry& p) {
       return f["suma_czekania"] <= f["dodano_samolotow"] * p.paliwoDo;
     }},
    {"suma_czekania >= katastrofy * (paliwo_od + 1)",
     {"suma_czekania", "katastrofy"},
     [](const Figury& f, const Parametry& p) {
       return f["suma_czekania"] >= f["katastrofy"] * (p.paliwoOd + 1.0);
     }},
    // Each tick adds the aircraft holding, never more than the most ever.
    {"suma_czekania <= maks_oczekujacych * (floor(czas_konca) + 1)",
     {"suma_czekania", "maks_oczekujacych", "czas_konca"},
     [](const Figury& f, const Parametry&) {
       return f["suma_czekania"] <=
              f["maks_oczekujacych"] * (std::floor(f["czas_konca"]) + 1.0);
     }},
    // Those still holding at the end held together once.
    {"maks_oczekujacych >= dodano_samolotow - katastrofy - "
     "wszystkie_ladowania",
     {"maks_oczekujacych", "dodano_samolotow", "katastrofy",
      "wszystkie_ladowania"},
     [](const Figury& f, const Parametry&) {
       return f["maks_oczekujacych"] >= f["dodano_samolotow"] -
                                            f["katastrofy"] -
                                            f["wszystkie_ladowania"];
     }},
    {"czekanie_wyladowanych jest wtedy i tylko wtedy, gdy "
     "wszystkie_ladowania > 0",
     {"czekanie_wyladowanych", "wszystkie_ladowania"},
     [](const Figury& f, const Parametry&) {
       return std::isnan(f["czekanie_wyladowanych"]) ==
              (f["wszystkie_ladowania"] == 0.0);
     }},
    {"czekanie_wyladowanych <= maks_czekania_wszystkich",
     {"czekanie_wyladowanych", "maks_czekania_wszystkich"},
     [](const Figury& f, const Parametry&) {
       return !(f["czekanie_wyladowanych"] > f["maks_czekania_wszystkich"]);
     }},
    // The mean of whole minutes, each of them a minute of holding.
    {"czekanie_wyladowanych * wszystkie_ladowania jest calkowite i <= "
     "suma_czekania",
     {"czekanie_wyladowanych", "wszystkie_ladowania", "suma_czekania"},
     [](const Figury& f, const Parametry&) {
       return sumaWyladowanych(f) <= f["suma_czekania"];
     }},
    // Every aircraft on a runway, at a gate or on a stand has landed and
    // not yet left.
    {"wszystkie_ladowania - starty >= zajete_pasy + zajete_bramy + "
     "zajete_miejsca",
     {"wszystkie_ladowania", "starty", "zajete_pasy", "zajete_bramy",
      "zajete_miejsca"},
     [](const Figury& f, const Parametry&) {
       return f["wszystkie_ladowania"] - f["starty"] >=
              f["zajete_pasy"] + f["zajete_bramy"] + f["zajete_miejsca"];
     }},
    {"wszystkie_ladowania = 0 tylko gdy srednio_zajetych_pasow, _bram i "
     "_miejsc = 0",
     {"wszystkie_ladowania", "srednio_zajetych_pasow", "srednio_zajetych_bram",
      "srednio_zajetych_miejsc"},
     [](const Figury& f, const Parametry&) {
       return f["wszystkie_ladowania"] > 0.0 ||
              f["srednio_zajetych_pasow"] + f["srednio_zajetych_bram"] +
                      f["srednio_zajetych_miejsc"] ==
                  0.0;
     }},
    // A landing holds its runway rozbieg_min + 1 ticks at least, a take-off
    // rozbieg_min + 2; runways in use at the end may be cut short. A tick
    // after a jump of the float clock is a minute give or take its rounding.
    {"srednio_zajetych_pasow * czas_konca >= (wszystkie_ladowania - "
     "zajete_pasy) * (rozbieg_min + 1) + starty * (rozbieg_min + 2)",
     {"srednio_zajetych_pasow", "czas_konca", "wszystkie_ladowania",
      "zajete_pasy", "starty"},
     [](const Figury& f, const Parametry& p) {
       double minut = f["srednio_zajetych_pasow"] * f["czas_konca"];
       double najmniej =
           (f["wszystkie_ladowania"] - f["zajete_pasy"]) * (p.rozbiegMin + 1) +
           f["starty"] * (p.rozbiegMin + 2.0);
       return minut >= najmniej * (1.0 - f["czas_konca"] * 0x1p-22);
     }},
};

// "starty 5, wyladowane 2": the figures of a broken relation.
std::string wartosci(const Figury& f, const Relacja& r) {
  std::string tekst;
  for (const char* klucz : r.miary) {
    double x = f[klucz];
    tekst += (tekst.empty() ? "" : ", ") + std::string(klucz) + " " +
             (std::isnan(x) ? std::string("brak") : tekstLiczby(x));
  }
  return tekst;
}

}  // namespace

std::string bladRelacji(std::span<const double> miary, const Parametry& p) {
  Figury f(miary);
  for (const Relacja& r : RELACJE)
    if (!r.zachodzi(f, p))
      return wypelnij(tr("an impossible row: {0} does not hold ({1})"),
                      {r.opis, wartosci(f, r)});
  return {};
}

}  // namespace lotnisko
