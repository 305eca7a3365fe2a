#include "wspolne/ustawienia/ustawienia.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wspolne/liczby.h"
#include "wspolne/ustawienia/dzien.h"
#include "wspolne/ustawienia/rozklad_csv.h"

namespace lotnisko {

namespace {

int calkowita(double x) { return static_cast<int>(x); }

// The set-up's columns, then the day's numbers a design may sweep: one array,
// so that a factor points into both tables alike.
const Ustawienie USTAWIENIA[] = {
    {"pasy", "pasy", "liczba pasow startowych", true,
     [](const Parametry& p) { return static_cast<double>(p.liczbaPasow); },
     [](Parametry& p, double x) { p.liczbaPasow = calkowita(x); }},
    {"bramy", "bramy", "liczba bram", true,
     [](const Parametry& p) { return static_cast<double>(p.liczbaBram); },
     [](Parametry& p, double x) { p.liczbaBram = calkowita(x); }},
    {"miejsca", "miejsca", "liczba miejsc postojowych", true,
     [](const Parametry& p) { return static_cast<double>(p.liczbaMiejsc); },
     [](Parametry& p, double x) { p.liczbaMiejsc = calkowita(x); }},
    {"na_godzine", "1/h", "przyloty na godzine", false,
     [](const Parametry& p) { return dziesietnie(p.samolotowNaGodzine); },
     [](Parametry& p, double x) {
       p.samolotowNaGodzine = static_cast<float>(x);
     }},
    {"startow", "samoloty", "startow do konca przebiegu", true,
     [](const Parametry& p) { return static_cast<double>(p.startowDoKonca); },
     [](Parametry& p, double x) { p.startowDoKonca = calkowita(x); }},
    {"limit_czasu", "min", "limit czasu przebiegu", false,
     [](const Parametry& p) { return p.limitCzasu; },
     [](Parametry& p, double x) { p.limitCzasu = x; }},
    {"paliwo_od", "min", "paliwo na przylocie: od (wlacznie)", true,
     [](const Parametry& p) { return static_cast<double>(p.paliwoOd); },
     [](Parametry& p, double x) { p.paliwoOd = calkowita(x); }},
    {"paliwo_do", "min", "paliwo na przylocie: do (bez)", true,
     [](const Parametry& p) { return static_cast<double>(p.paliwoDo); },
     [](Parametry& p, double x) { p.paliwoDo = calkowita(x); }},
    {"prog_pilny", "min", "prog paliwa pilnego ladowania", true,
     [](const Parametry& p) { return static_cast<double>(p.progPilny); },
     [](Parametry& p, double x) { p.progPilny = calkowita(x); }},
    {"rozbieg_srednia", "min", "srednia rozbiegu na pasie", false,
     [](const Parametry& p) { return p.rozbiegSrednia; },
     [](Parametry& p, double x) { p.rozbiegSrednia = x; }},
    {"rozbieg_odchylenie", "min", "odchylenie standardowe rozbiegu", false,
     [](const Parametry& p) { return p.rozbiegOdchylenie; },
     [](Parametry& p, double x) { p.rozbiegOdchylenie = x; }},
    {"rozbieg_min", "min", "najkrotszy rozbieg", true,
     [](const Parametry& p) { return static_cast<double>(p.rozbiegMin); },
     [](Parametry& p, double x) { p.rozbiegMin = calkowita(x); }},
    {"obsluga_srednia", "min", "srednia kazdej z dwoch porcji obslugi", false,
     [](const Parametry& p) { return p.obslugaSrednia; },
     [](Parametry& p, double x) { p.obslugaSrednia = x; }},
    {"obsluga_odchylenie", "min", "odchylenie standardowe porcji obslugi",
     false, [](const Parametry& p) { return p.obslugaOdchylenie; },
     [](Parametry& p, double x) { p.obslugaOdchylenie = x; }},
    {"obsluga_min", "min", "najkrotsza porcja obslugi", true,
     [](const Parametry& p) { return static_cast<double>(p.obslugaMin); },
     [](Parametry& p, double x) { p.obslugaMin = calkowita(x); }},
    {"obsluga_stala", "min", "stala czesc obslugi w bramie", false,
     [](const Parametry& p) { return p.obslugaStala; },
     [](Parametry& p, double x) { p.obslugaStala = x; }},
    {"kolowanie", "min", "czas kolowania z bramy do pasa", true,
     [](const Parametry& p) { return static_cast<double>(p.kolowanie); },
     [](Parametry& p, double x) { p.kolowanie = calkowita(x); }},
    {"skala_przylotow", "x", "mnoznik kazdego tempa przylotow", false,
     [](const Parametry& p) { return p.skalaPrzylotow; },
     [](Parametry& p, double x) { p.skalaPrzylotow = x; }},
    {"opoznienie_srednia", "min", "srednie opoznienie lotu z rozkladu", false,
     [](const Parametry& p) { return p.opoznienieSrednia; },
     [](Parametry& p, double x) { p.opoznienieSrednia = x; }},
    {"opoznienie_odchylenie", "min", "odchylenie opoznienia lotu z rozkladu",
     false, [](const Parametry& p) { return p.opoznienieOdchylenie; },
     [](Parametry& p, double x) { p.opoznienieOdchylenie = x; }},
};

// The day's numbers at the end of USTAWIENIA are no columns of their own.
constexpr std::size_t CZYNNIKOW_DNIA = 3;
constexpr std::size_t KOLUMN = std::size(USTAWIENIA) - CZYNNIKOW_DNIA;

std::string ustawPoczatek(Parametry& p, std::string_view t) {
  auto m = czytajZegar(t);
  if (!m) return "poczatek dnia musi byc GG:MM, od 00:00 do 23:59";
  p.poczatekDnia = *m;
  return {};
}

std::string ustawKoniec(Parametry& p, std::string_view t) {
  auto m = czytajPore(t, p.poczatekDnia);
  if (!m || *m < 1) return "koniec dnia musi byc GG:MM albo liczba minut od 1";
  p.koniecDnia = *m;
  return bladWartosci(p);
}

std::string ustawSkale(Parametry& p, std::string_view t) {
  auto x = czytajRzeczywista(t);
  if (!x) return "skala przylotow musi byc liczba";
  p.skalaPrzylotow = *x;
  return bladWartosci(p);
}

std::string ustawOpoznienie(double Parametry::*pole, Parametry& p,
                            std::string_view t) {
  auto x = czytajRzeczywista(t);
  if (!x) return "opoznienie musi byc liczba minut";
  p.*pole = *x;
  return bladWartosci(p);
}

// "PLIK" or, as a file of runs keeps it, "PLIK@skrot:SKROT": then the file
// must still be the one the runs were made of. Such a text is read once: a
// file of runs gives it in every row.
std::string ustawRozklad(Parametry& p, std::string_view t) {
  constexpr std::string_view ZNAK = "@skrot:";
  constexpr std::size_t CYFR = 16;
  std::string plik(t), skrot;
  std::size_t at = t.size() >= ZNAK.size() + CYFR
                       ? t.size() - ZNAK.size() - CYFR
                       : std::string_view::npos;
  if (at != std::string_view::npos && t.substr(at, ZNAK.size()) == ZNAK) {
    plik = std::string(t.substr(0, at));
    skrot = std::string(t.substr(at + ZNAK.size()));
  }
  if (plik.empty()) return "podaj plik rozkladu";
  thread_local std::string ostatni;
  thread_local Parametry zapamietany;
  if (!skrot.empty() && ostatni == std::string(t) &&
      zapamietany.poczatekDnia == p.poczatekDnia) {
    p.rozklad = zapamietany.rozklad;
    p.plikRozkladu = zapamietany.plikRozkladu;
    p.skrotRozkladu = zapamietany.skrotRozkladu;
    return {};
  }
  std::string blad = czytajPlikRozkladu(plik, skrot, p);
  if (!blad.empty()) return blad;
  if (!skrot.empty()) {
    ostatni = std::string(t);
    zapamietany = p;
  }
  return bladWartosci(p);
}

std::string ustawProfil(Parametry& p, std::string_view t) {
  std::string blad = czytajProfil(t, p.poczatekDnia, p.przyloty);
  return blad.empty() ? bladWartosci(p) : blad;
}

std::string ustawPrzylotyWMinucie(Parametry& p, std::string_view t) {
  if (t != "jeden" && t != "wszystkie") return "musi byc jeden albo wszystkie";
  p.wszystkiePrzyloty = t == "wszystkie";
  return {};
}

std::string ustawZamkniecia(Parametry& p, std::string_view t) {
  std::string blad = czytajZamkniecia(t, p.poczatekDnia, p.zamkniecia);
  return blad.empty() ? bladWartosci(p) : blad;
}

const UstawienieDnia USTAWIENIA_DNIA[] = {
    {"poczatek", "GG:MM", "godzina minuty 0 przebiegu", RodzajUstawienia::PORA,
     ustawPoczatek,
     [](const Parametry& p) {
       return p.poczatekDnia == 0 ? std::string() : tekstZegara(p.poczatekDnia);
     }},
    {"koniec", "GG:MM|MIN",
     "koniec dnia (od minuty 0): przebieg konczy sie tu ukonczony",
     RodzajUstawienia::PORA, ustawKoniec,
     [](const Parametry& p) {
       return p.koniecDnia == 0 ? std::string() : std::to_string(p.koniecDnia);
     }},
    {"skala-przylotow", "X", "mnoznik kazdego tempa przylotow",
     RodzajUstawienia::LICZBA, ustawSkale,
     [](const Parametry& p) {
       return p.skalaPrzylotow == 1.0 ? std::string()
                                      : tekstLiczby(p.skalaPrzylotow);
     }},
    {"przyloty-w-minucie", "jeden|wszystkie",
     "jeden: najwyzej jeden przylot na takt (domyslnie); wszystkie: kazdy "
     "przylot, ktory przypada do konca taktu",
     RodzajUstawienia::WYBOR, ustawPrzylotyWMinucie,
     [](const Parametry& p) {
       return p.wszystkiePrzyloty ? std::string("wszystkie") : std::string();
     }},
    {"przyloty", "GG:MM=X,...",
     "przyloty na godzine od danej pory do nastepnej (przed pierwsza: "
     "na-godzine)",
     RodzajUstawienia::PROFIL, ustawProfil,
     [](const Parametry& p) {
       return tekstProfilu(p.przyloty, p.poczatekDnia);
     }},
    {"zamkniecie", "OD-DO=PASY[/BRAMY],...",
     "pasy (i bramy po /) zamkniete od pory do pory (bez niej): tylu mniej "
     "mozna dac",
     RodzajUstawienia::ZAMKNIECIA, ustawZamkniecia,
     [](const Parametry& p) {
       return tekstZamkniec(p.zamkniecia, p.poczatekDnia);
     }},
    {"rozklad", "PLIK.csv",
     "rozklad lotow w CSV (kolumny czas, paliwo, lot) zamiast losowych "
     "przylotow",
     RodzajUstawienia::PLIK, ustawRozklad,
     [](const Parametry& p) {
       return p.plikRozkladu.empty()
                  ? std::string()
                  : p.plikRozkladu + "@skrot:" + p.skrotRozkladu;
     }},
    {"opoznienie-srednia", "MIN",
     "srednie opoznienie lotu z rozkladu (rozklad normalny, domyslnie 0)",
     RodzajUstawienia::LICZBA,
     [](Parametry& p, std::string_view t) {
       return ustawOpoznienie(&Parametry::opoznienieSrednia, p, t);
     },
     [](const Parametry& p) {
       return p.opoznienieSrednia == 0.0 ? std::string()
                                         : tekstLiczby(p.opoznienieSrednia);
     }},
    {"opoznienie-odchylenie", "MIN",
     "odchylenie standardowe opoznienia lotu z rozkladu (domyslnie 0)",
     RodzajUstawienia::LICZBA,
     [](Parametry& p, std::string_view t) {
       return ustawOpoznienie(&Parametry::opoznienieOdchylenie, p, t);
     },
     [](const Parametry& p) {
       return p.opoznienieOdchylenie == 0.0
                  ? std::string()
                  : tekstLiczby(p.opoznienieOdchylenie);
     }},
};

bool wZakresieInt(double x) {
  return x >= std::numeric_limits<int>::min() &&
         x <= std::numeric_limits<int>::max();
}

}  // namespace

std::span<const Ustawienie> ustawienia() {
  return std::span<const Ustawienie>(USTAWIENIA).first(KOLUMN);
}

std::span<const Ustawienie> ustawieniaCzynnikow() { return USTAWIENIA; }

const Ustawienie* znajdzCzynnik(std::string_view nazwa) {
  std::string klucz(nazwa);
  std::replace(klucz.begin(), klucz.end(), '-', '_');
  for (const Ustawienie& u : USTAWIENIA)
    if (klucz == u.klucz) return &u;
  return nullptr;
}

std::span<const UstawienieDnia> ustawieniaDnia() { return USTAWIENIA_DNIA; }

const UstawienieDnia* znajdzUstawienieDnia(std::string_view klucz) {
  for (const UstawienieDnia& u : USTAWIENIA_DNIA)
    if (klucz == u.klucz) return &u;
  return nullptr;
}

const Ustawienie* znajdzUstawienie(std::string_view nazwa) {
  std::string klucz(nazwa);
  std::replace(klucz.begin(), klucz.end(), '-', '_');
  for (const Ustawienie& u : ustawienia())
    if (klucz == u.klucz) return &u;
  return nullptr;
}

std::string nazwyUstawien() {
  std::string nazwy;
  for (const Ustawienie& u : ustawienia())
    nazwy += (nazwy.empty() ? "" : ", ") + opcjaUstawienia(u).substr(2);
  return nazwy;
}

std::string opcjaUstawienia(const Ustawienie& u) {
  std::string opcja = std::string("--") + u.klucz;
  std::replace(opcja.begin(), opcja.end(), '_', '-');
  return opcja;
}

std::string bladUstawienia(const Ustawienie& u, double x) {
  if (u.calkowite && (x != std::floor(x) || !wZakresieInt(x)))
    return std::string(u.opis) + " musi byc liczba calkowita";
  if (!u.calkowite &&
      std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
    return std::string(u.opis) + " jest poza zakresem";
  Parametry p;
  u.ustaw(p, x);
  return bladWartosci(p);
}

std::string ostrzezenieUstawien(const Parametry& p) {
  constexpr double NAJWIECEJ_NA_GODZINE = 60.0;
  double naGodzine = dziesietnie(p.samolotowNaGodzine);
  for (const OkresPrzylotow& o : p.przyloty)
    naGodzine = std::max(naGodzine, o.naGodzine);
  if (p.skalaPrzylotow != 1.0) naGodzine *= p.skalaPrzylotow;
  if (naGodzine <= NAJWIECEJ_NA_GODZINE || p.wszystkiePrzyloty ||
      !p.rozklad.empty())
    return {};
  return "przyloty na godzine " + tekstLiczby(naGodzine) +
         " to ponad 60: lotnisko przyjmuje najwyzej jeden przylot na "
         "minute, wiec bedzie ich 60 na godzine";
}

}  // namespace lotnisko
