#include "miary.h"

#include <string>

namespace lotnisko {

namespace {

template <class T>
double d(T x) {
  return static_cast<double>(x);
}

const Miara MIARY[] = {
    {"ukonczony", "0/1", "przebieg doszedl do startow przed limitem czasu",
     [](const WynikPrzebiegu& w) { return w.ukonczony ? 1.0 : 0.0; }},
    {"katastrofy", "samoloty", "katastrofy",
     [](const WynikPrzebiegu& w) { return d(w.katastrofy); }},
    {"minimalne_paliwo", "min", "najmniej paliwa przy ladowaniu",
     [](const WynikPrzebiegu& w) { return d(w.minimalnePaliwo); }},
    {"maks_czekania", "min", "najdluzsze czekanie w powietrzu",
     [](const WynikPrzebiegu& w) { return d(w.maksCzekania); }},
    {"suma_czekania", "min", "suma czekania w powietrzu",
     [](const WynikPrzebiegu& w) { return d(w.sumaCzekania); }},
    {"dodano_samolotow", "samoloty", "samoloty przybyle",
     [](const WynikPrzebiegu& w) { return d(w.dodanoSamolotow); }},
    {"sredni_czas_oczekiwania", "min", "sredni czas czekania w powietrzu",
     [](const WynikPrzebiegu& w) { return w.sredniCzasOczekiwania; }},
    {"wyladowane", "samoloty", "ladowania",
     [](const WynikPrzebiegu& w) { return d(w.sumaWyladowanych); }},
    {"starty", "samoloty", "starty",
     [](const WynikPrzebiegu& w) { return d(w.sumaStartow); }},
    {"pilne_ladowania", "samoloty", "pilne ladowania",
     [](const WynikPrzebiegu& w) { return d(w.sumaPilnych); }},
    {"samolotow_na_liscie", "samoloty", "samoloty na liscie na koncu",
     [](const WynikPrzebiegu& w) { return d(w.samolotowNaLiscie); }},
    {"zajete_pasy", "pasy", "pasy zajete na koncu",
     [](const WynikPrzebiegu& w) { return d(w.zajetePasy); }},
    {"zajete_bramy", "bramy", "bramy zajete na koncu",
     [](const WynikPrzebiegu& w) { return d(w.zajeteBramy); }},
    {"zajete_miejsca", "miejsca", "miejsca postojowe zajete na koncu",
     [](const WynikPrzebiegu& w) { return d(w.zajeteMiejsca); }},
    {"czas_konca", "min", "czas konca przebiegu",
     [](const WynikPrzebiegu& w) { return d(w.czasKonca); }},
    {"maks_oczekujacych", "samoloty", "najwiecej samolotow czekajacych naraz",
     [](const WynikPrzebiegu& w) { return d(w.maksOczekujacych); }},
    {"srednio_zajetych_pasow", "pasy", "srednio zajete pasy",
     [](const WynikPrzebiegu& w) { return w.srednioZajetychPasow; }},
    {"srednio_zajetych_bram", "bramy", "srednio zajete bramy",
     [](const WynikPrzebiegu& w) { return w.srednioZajetychBram; }},
    {"srednio_zajetych_miejsc", "miejsca", "srednio zajete miejsca postojowe",
     [](const WynikPrzebiegu& w) { return w.srednioZajetychMiejsc; }},
};

}  // namespace

std::span<const Miara> miary() { return MIARY; }

const Miara* znajdzMiare(std::string_view klucz) {
  for (const Miara& m : MIARY)
    if (klucz == m.klucz) return &m;
  return nullptr;
}

std::size_t indeksUkonczenia() {
  return static_cast<std::size_t>(znajdzMiare("ukonczony") - MIARY);
}

std::string kluczeMiar() {
  std::string tekst;
  for (const Miara& m : MIARY)
    tekst += (tekst.empty() ? "" : ", ") + std::string(m.klucz);
  return tekst;
}

}  // namespace lotnisko
