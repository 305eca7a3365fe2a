#include "miary/relacje_miar.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "miary/miary.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// The figures of one row, by key.
class Figury {
 public:
  explicit Figury(std::span<const double> w) : wiersz(w) {}

  double operator[](const char* klucz) const {
    const Miara* m = znajdzMiare(klucz);
    return wiersz[static_cast<std::size_t>(m - miary().data())];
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
    {"ukonczony = 1 tylko gdy starty >= startow",
     {"ukonczony", "starty"},
     [](const Figury& f, const Parametry& p) {
       return f["ukonczony"] == 0.0 || f["starty"] >= p.startowDoKonca;
     }},
    {"ukonczony = 0 tylko gdy czas_konca >= limit_czasu",
     {"ukonczony", "czas_konca"},
     [](const Figury& f, const Parametry& p) {
       return f["ukonczony"] == 1.0 || f["czas_konca"] >= p.limitCzasu;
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
      return std::string("niemozliwy wiersz: nie zachodzi ") + r.opis + " (" +
             wartosci(f, r) + ")";
  return {};
}

}  // namespace lotnisko
