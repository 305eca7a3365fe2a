/*
 * Holds two static tables that tie a setting's Polish and English names to code that reads and
 * writes one part of Parametry, and the look-ups over them. The numeric table takes doubles, and
 * callers are expected to pass a value through bladUstawienia before its setter, which casts
 * without checks. The day's table takes text: its setters parse, store and return a refusal, empty
 * when the value is accepted. Several of them read clock times against p.poczatekDnia, so the
 * start of the day has to be set before the end, profile, closures or schedule.
 */
#include "wspolne/ustawienia/ustawienia.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/ustawienia/dzien.h"
#include "wspolne/ustawienia/opis_odmowy.h"
#include "wspolne/ustawienia/rozklad_csv.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

// Casting a double outside the range of int is undefined, and a fraction is cut off (2.9 gives 2),
// so x must already be whole and in range. bladUstawienia checks both before it calls a setter.
int calkowita(double x) { return static_cast<int>(x); }

// The set-up's columns, then the day's numbers a design may sweep: one array,
// so that a factor points into both tables alike.
const Ustawienie USTAWIENIA[] = {
    {"pasy", "runways", "pasy", N_("runways"), N_("number of runways"), true,
     [](const Parametry& p) { return static_cast<double>(p.liczbaPasow); },
     [](Parametry& p, double x) { p.liczbaPasow = calkowita(x); }},
    {"bramy", "gates", "bramy", N_("gates"), N_("number of gates"), true,
     [](const Parametry& p) { return static_cast<double>(p.liczbaBram); },
     [](Parametry& p, double x) { p.liczbaBram = calkowita(x); }},
    {"miejsca", "stands", "miejsca", N_("stands"),
     N_("number of parking stands"), true,
     [](const Parametry& p) { return static_cast<double>(p.liczbaMiejsc); },
     [](Parametry& p, double x) { p.liczbaMiejsc = calkowita(x); }},
    {"na_godzine", "per_hour", "1/h", "1/h", N_("arrivals per hour"), false,
     [](const Parametry& p) { return dziesietnie(p.samolotowNaGodzine); },
     [](Parametry& p, double x) {
       // This field is a float, so the cast needs a magnitude within float's range, the limit
       // bladUstawienia puts on values that are not whole. The getter goes through dziesietnie to
       // give back the decimal that was meant, 8.4 and not the float's nearest value.
       p.samolotowNaGodzine = static_cast<float>(x);
     }},
    {"startow", "takeoffs", "samoloty", N_("aircraft"),
     N_("take-offs until the run ends"), true,
     [](const Parametry& p) { return static_cast<double>(p.startowDoKonca); },
     [](Parametry& p, double x) { p.startowDoKonca = calkowita(x); }},
    {"limit_czasu", "time_limit", "min", "min", N_("time limit of a run"),
     false, [](const Parametry& p) { return p.limitCzasu; },
     [](Parametry& p, double x) { p.limitCzasu = x; }},
    {"paliwo_od", "fuel_from", "min", "min",
     N_("fuel on arrival: from (inclusive)"), true,
     [](const Parametry& p) { return static_cast<double>(p.paliwoOd); },
     [](Parametry& p, double x) { p.paliwoOd = calkowita(x); }},
    {"paliwo_do", "fuel_to", "min", "min",
     N_("fuel on arrival: to (exclusive)"), true,
     [](const Parametry& p) { return static_cast<double>(p.paliwoDo); },
     [](Parametry& p, double x) { p.paliwoDo = calkowita(x); }},
    {"prog_pilny", "urgent_fuel", "min", "min",
     N_("fuel at which a landing is urgent"), true,
     [](const Parametry& p) { return static_cast<double>(p.progPilny); },
     [](Parametry& p, double x) { p.progPilny = calkowita(x); }},
    {"rozbieg_srednia", "roll_mean", "min", "min",
     N_("mean take-off roll on the runway"), false,
     [](const Parametry& p) { return p.rozbiegSrednia; },
     [](Parametry& p, double x) { p.rozbiegSrednia = x; }},
    {"rozbieg_odchylenie", "roll_stddev", "min", "min",
     N_("standard deviation of the take-off roll"), false,
     [](const Parametry& p) { return p.rozbiegOdchylenie; },
     [](Parametry& p, double x) { p.rozbiegOdchylenie = x; }},
    {"rozbieg_min", "roll_min", "min", "min", N_("shortest take-off roll"),
     true, [](const Parametry& p) { return static_cast<double>(p.rozbiegMin); },
     [](Parametry& p, double x) { p.rozbiegMin = calkowita(x); }},
    {"obsluga_srednia", "service_mean", "min", "min",
     N_("mean of each of the two parts of service"), false,
     [](const Parametry& p) { return p.obslugaSrednia; },
     [](Parametry& p, double x) { p.obslugaSrednia = x; }},
    {"obsluga_odchylenie", "service_stddev", "min", "min",
     N_("standard deviation of a part of service"), false,
     [](const Parametry& p) { return p.obslugaOdchylenie; },
     [](Parametry& p, double x) { p.obslugaOdchylenie = x; }},
    {"obsluga_min", "service_min", "min", "min", N_("shortest part of service"),
     true, [](const Parametry& p) { return static_cast<double>(p.obslugaMin); },
     [](Parametry& p, double x) { p.obslugaMin = calkowita(x); }},
    {"obsluga_stala", "service_fixed", "min", "min",
     N_("fixed part of service at the gate"), false,
     [](const Parametry& p) { return p.obslugaStala; },
     [](Parametry& p, double x) { p.obslugaStala = x; }},
    {"kolowanie", "taxi", "min", "min",
     N_("taxi time from the gate to the runway"), true,
     [](const Parametry& p) { return static_cast<double>(p.kolowanie); },
     [](Parametry& p, double x) { p.kolowanie = calkowita(x); }},
    {"skala_przylotow", "arrival_scale", "x", "x",
     N_("multiplier of every arrival rate"), false,
     [](const Parametry& p) { return p.skalaPrzylotow; },
     [](Parametry& p, double x) { p.skalaPrzylotow = x; }},
    {"opoznienie_srednia", "delay_mean", "min", "min",
     N_("mean delay of a scheduled flight"), false,
     [](const Parametry& p) { return p.opoznienieSrednia; },
     [](Parametry& p, double x) { p.opoznienieSrednia = x; }},
    {"opoznienie_odchylenie", "delay_stddev", "min", "min",
     N_("standard deviation of a scheduled flight's delay"), false,
     [](const Parametry& p) { return p.opoznienieOdchylenie; },
     [](Parametry& p, double x) { p.opoznienieOdchylenie = x; }},
};

// The day's numbers at the end of USTAWIENIA are no columns of their own.
constexpr std::size_t CZYNNIKOW_DNIA = 3;
// The table has 20 rows, so 17 are columns. The split is by position alone: a new column goes
// before skala_przylotow, and a new day's number at the end needs CZYNNIKOW_DNIA raised with it.
constexpr std::size_t KOLUMN = std::size(USTAWIENIA) - CZYNNIKOW_DNIA;

// Only the start itself changes. Times already stored in p were worked out from the old start and
// are not shifted, which is why this setting comes first in USTAWIENIA_DNIA.
std::string ustawPoczatek(Parametry& p, std::string_view t) {
  auto m = czytajZegar(t);
  if (!m) return tr("the start of the day must be HH:MM, from 00:00 to 23:59");
  p.poczatekDnia = *m;
  return {};
}

std::string ustawKoniec(Parametry& p, std::string_view t) {
  // The result is in minutes from minute 0 of the run, so a clock time depends on the start
  // already in p. Zero is refused because a koniecDnia of 0 stands for no end set, as the getter
  // in the table shows.
  auto m = czytajPore(t, p.poczatekDnia);
  if (!m || *m < 1)
    return tr("the end of the day must be HH:MM or a number of minutes from 1");
  p.koniecDnia = *m;
  // The value is stored first and judged in place, here and in the setters below, so after a
  // refusal p may already hold the refused value. A caller that must keep the old set-up works on
  // a copy.
  return opisOdmowyWartosci(p);
}

std::string ustawSkale(Parametry& p, std::string_view t) {
  auto x = czytajRzeczywista(t);
  if (!x) return tr("the arrival scale must be a number");
  p.skalaPrzylotow = *x;
  return opisOdmowyWartosci(p);
}

// Shared by the two delay settings: pole picks the field of Parametry to write, so both parse and
// refuse alike.
std::string ustawOpoznienie(double Parametry::*pole, Parametry& p,
                            std::string_view t) {
  auto x = czytajRzeczywista(t);
  if (!x) return tr("a delay must be a number of minutes");
  p.*pole = *x;
  return opisOdmowyWartosci(p);
}

// "PLIK" or, as a file of runs keeps it, "PLIK@skrot:SKROT": then the file
// must still be the one the runs were made of. Such a text is read once: a
// file of runs gives it in every row.
std::string ustawRozklad(Parametry& p, std::string_view t) {
  constexpr std::string_view ZNAK = "@skrot:";
  constexpr std::size_t CYFR = 16;
  std::string plik(t), skrot;
  // The suffix has a fixed length, 7 characters of ZNAK and 16 after it, so it is looked for only
  // at 23 from the end. For "lot.csv@skrot:" and 16 more characters the text is 30 long and at is
  // 7, which leaves "lot.csv" as the file. The size test keeps the unsigned subtraction from
  // wrapping. A text without this exact ending is taken whole as a file name, and skrot stays
  // empty.
  std::size_t at = t.size() >= ZNAK.size() + CYFR
                       ? t.size() - ZNAK.size() - CYFR
                       : std::string_view::npos;
  if (at != std::string_view::npos && t.substr(at, ZNAK.size()) == ZNAK) {
    plik = std::string(t.substr(0, at));
    skrot = std::string(t.substr(at + ZNAK.size()));
  }
  if (plik.empty()) return tr("give the schedule's file");
  // One remembered schedule per thread, so threads need no lock and do not see each other's. A
  // different text replaces it.
  thread_local std::string ostatni;
  thread_local Parametry zapamietany;
  // The start of the day is part of the match because the file is read with p, start included: the
  // same text under another start has to be read again. A text with no skrot is never remembered,
  // since nothing in it ties the name to the file's contents.
  if (!skrot.empty() && ostatni == std::string(t) &&
      zapamietany.poczatekDnia == p.poczatekDnia) {
    // Only the schedule's three fields are copied. The rest of zapamietany belongs to whichever
    // set-up was read first and must not overwrite this one.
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
  return opisOdmowyWartosci(p);
}

// Clock times in the profile are read against the start of the day, and the refusal of the parser
// goes before that of the value check.
std::string ustawProfil(Parametry& p, std::string_view t) {
  std::string blad = czytajProfil(t, p.poczatekDnia, p.przyloty);
  return blad.empty() ? opisOdmowyWartosci(p) : blad;
}

// The two Polish words are accepted in either language, spelled exactly so, because the table's
// getter writes "wszystkie" and that text must read back here.
std::string ustawPrzylotyWMinucie(Parametry& p, std::string_view t) {
  if (t != "jeden" && t != "wszystkie")
    return tr("must be jeden (one) or wszystkie (all)");
  p.wszystkiePrzyloty = t == "wszystkie";
  return {};
}

std::string ustawZamkniecia(Parametry& p, std::string_view t) {
  std::string blad = czytajZamkniecia(t, p.poczatekDnia, p.zamkniecia);
  return blad.empty() ? opisOdmowyWartosci(p) : blad;
}

// Each row pairs a setter with a getter that writes the text its setter reads. For plain values
// the getter gives an empty text at the default, so a caller can tell a setting that need not be
// written. Keys are spelled with '-' here, unlike the '_' of USTAWIENIA.
const UstawienieDnia USTAWIENIA_DNIA[] = {
    {"poczatek", "start", N_("HH:MM"), N_("clock time of minute 0 of the run"),
     RodzajUstawienia::PORA, ustawPoczatek,
     [](const Parametry& p) {
       return p.poczatekDnia == 0 ? std::string() : tekstZegara(p.poczatekDnia);
     }},
    {"koniec", "end", N_("HH:MM|MIN"),
     N_("end of the day (from minute 0): the run ends here, completed"),
     RodzajUstawienia::PORA, ustawKoniec,
     [](const Parametry& p) {
       // Written as minutes, not as a clock time, so the number itself does not depend on the
       // start of the day.
       return p.koniecDnia == 0 ? std::string() : std::to_string(p.koniecDnia);
     }},
    {"skala-przylotow", "arrival-scale", "X",
     N_("multiplier of every arrival rate"), RodzajUstawienia::LICZBA,
     ustawSkale,
     [](const Parametry& p) {
       return p.skalaPrzylotow == 1.0 ? std::string()
                                      : tekstLiczby(p.skalaPrzylotow);
     }},
    {"przyloty-w-minucie", "arrivals-per-minute", "jeden|wszystkie",
     N_("jeden: at most one arrival a tick (the default); wszystkie: every "
        "arrival that falls before the tick ends"),
     RodzajUstawienia::WYBOR, ustawPrzylotyWMinucie,
     [](const Parametry& p) {
       return p.wszystkiePrzyloty ? std::string("wszystkie") : std::string();
     }},
    {"przyloty", "arrivals", N_("HH:MM=X,..."),
     N_("arrivals per hour from the given time to the next (before the "
        "first: per-hour)"),
     RodzajUstawienia::PROFIL, ustawProfil,
     [](const Parametry& p) {
       return tekstProfilu(p.przyloty, p.poczatekDnia);
     }},
    {"zamkniecie", "closure", N_("FROM-TO=RUNWAYS[/GATES],..."),
     N_("runways (and gates after /) closed from a time to a time (not "
        "included): this many fewer can be given"),
     RodzajUstawienia::ZAMKNIECIA, ustawZamkniecia,
     [](const Parametry& p) {
       return tekstZamkniec(p.zamkniecia, p.poczatekDnia);
     }},
    {"rozklad", "schedule", N_("FILE.csv"),
     N_("a flight schedule in CSV (columns czas, paliwo, lot) instead of "
        "random arrivals"),
     RodzajUstawienia::PLIK, ustawRozklad,
     [](const Parametry& p) {
       // Joins the file and its skrot in the form that ustawRozklad splits again, which counts on
       // a skrot of 16 characters.
       return p.plikRozkladu.empty()
                  ? std::string()
                  : p.plikRozkladu + "@skrot:" + p.skrotRozkladu;
     }},
    {"opoznienie-srednia", "delay-mean", "MIN",
     N_("mean delay of a scheduled flight (normal, default 0)"),
     RodzajUstawienia::LICZBA,
     [](Parametry& p, std::string_view t) {
       return ustawOpoznienie(&Parametry::opoznienieSrednia, p, t);
     },
     [](const Parametry& p) {
       return p.opoznienieSrednia == 0.0 ? std::string()
                                         : tekstLiczby(p.opoznienieSrednia);
     }},
    {"opoznienie-odchylenie", "delay-stddev", "MIN",
     N_("standard deviation of a scheduled flight's delay (default 0)"),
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

// Both limits of int are exact as doubles, so the comparison is exact at the ends. NaN fails both
// tests and comes out as false.
bool wZakresieInt(double x) {
  return x >= std::numeric_limits<int>::min() &&
         x <= std::numeric_limits<int>::max();
}

}  // namespace

// Leaves out the last three rows, which are also settings of the day and would otherwise appear
// twice, as columns and in USTAWIENIA_DNIA.
std::span<const Ustawienie> ustawienia() {
  return std::span<const Ustawienie>(USTAWIENIA).first(KOLUMN);
}

std::span<const Ustawienie> ustawieniaCzynnikow() { return USTAWIENIA; }

namespace {

// A key or option name as the tables spell it: '_' for '-'.
std::string podkreslenia(std::string_view nazwa) {
  std::string klucz(nazwa);
  std::replace(klucz.begin(), klucz.end(), '-', '_');
  return klucz;
}

// Matches the Polish or the English name whatever the current language, with '-' and '_' alike:
// "na-godzine", "na_godzine" and "per-hour" find the same row. The pointer leads into a static
// table and stays valid; nullptr means no such name.
const Ustawienie* znajdzW(std::span<const Ustawienie> tabela,
                          std::string_view nazwa) {
  std::string klucz = podkreslenia(nazwa);
  for (const Ustawienie& u : tabela)
    if (klucz == u.klucz || klucz == u.angielski) return &u;
  return nullptr;
}

// The reverse of podkreslenia, with the dashes in front: "na_godzine" becomes "--na-godzine".
std::string opcja(const char* klucz) {
  std::string opcja = std::string("--") + klucz;
  std::replace(opcja.begin(), opcja.end(), '_', '-');
  return opcja;
}

}  // namespace

// Searches all 20 rows, so "arrival-scale" is found here but not by znajdzUstawienie, which sees
// the columns alone.
const Ustawienie* znajdzCzynnik(std::string_view nazwa) {
  return znajdzW(USTAWIENIA, nazwa);
}

std::span<const UstawienieDnia> ustawieniaDnia() { return USTAWIENIA_DNIA; }

// Compares the key as given, with no change of '_' to '-': "skala-przylotow" is found and
// "skala_przylotow" is not.
const UstawienieDnia* znajdzUstawienieDnia(std::string_view klucz) {
  for (const UstawienieDnia& u : USTAWIENIA_DNIA)
    if (klucz == u.klucz || klucz == u.angielski) return &u;
  return nullptr;
}

std::string kluczDnia(const UstawienieDnia& u) {
  return poPolsku() ? u.klucz : u.angielski;
}

const Ustawienie* znajdzUstawienie(std::string_view nazwa) {
  return znajdzW(ustawienia(), nazwa);
}

// Takes each option in the current language and drops its two leading dashes, so the list begins
// "pasy, bramy" in Polish and "runways, gates" in English.
std::string nazwyUstawien() {
  std::string nazwy;
  for (const Ustawienie& u : ustawienia())
    nazwy += (nazwy.empty() ? "" : ", ") + opcjaWJezyku(u).substr(2);
  return nazwy;
}

// The tables hold untranslated texts marked with N_, and tr is applied at the call, so the result
// follows the language in force then.
const char* opisUstawienia(const Ustawienie& u) { return tr(u.opis); }

const char* mianoUstawienia(const Ustawienie& u) { return tr(u.miano); }

std::string opcjaUstawienia(const Ustawienie& u) { return opcja(u.klucz); }

std::string opcjaAngielska(const Ustawienie& u) { return opcja(u.angielski); }

std::string opcjaWJezyku(const Ustawienie& u) {
  return poPolsku() ? opcjaUstawienia(u) : opcjaAngielska(u);
}

std::string nazwyOpcjiUstawienia(const Ustawienie& u) {
  return nazwyOpcji(opcjaUstawienia(u), opcjaAngielska(u));
}

// Returns the reason x is refused for u, or an empty text. The range tests must come before
// u.ustaw, whose casts are undefined beyond them: for pasy, 2.5 is refused as not whole and 3e9 as
// too large for int.
std::string bladUstawienia(const Ustawienie& u, double x) {
  if (u.calkowite && (x != std::floor(x) || !wZakresieInt(x)))
    return wypelnij(tr("{0} must be a whole number"), {tr(u.opis)});
  if (!u.calkowite &&
      std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
    return wypelnij(tr("{0} is out of range"), {tr(u.opis)});
  // The value is tried on a default Parametry, so the caller's set-up is not touched and agreement
  // with its other values is not judged here.
  Parametry p;
  u.ustaw(p, x);
  return opisOdmowyWartosci(p);
}

// A warning, not a refusal; empty when there is nothing to say. It takes the highest rate of the
// day, the base rate included, and then scales it: a base of 8.4, a profile peak of 45 and a scale
// of 1.5 give 67.5, which warns, while exactly 60 does not. The limit has no bearing when all
// arrivals of a minute are taken or a schedule replaces the random ones.
std::string ostrzezenieUstawien(const Parametry& p) {
  constexpr double NAJWIECEJ_NA_GODZINE = 60.0;
  double naGodzine = dziesietnie(p.samolotowNaGodzine);
  for (const OkresPrzylotow& o : p.przyloty)
    naGodzine = std::max(naGodzine, o.naGodzine);
  if (p.skalaPrzylotow != 1.0) naGodzine *= p.skalaPrzylotow;
  if (naGodzine <= NAJWIECEJ_NA_GODZINE || p.wszystkiePrzyloty ||
      !p.rozklad.empty())
    return {};
  return wypelnij(tr("arrivals per hour {0} is over 60: the airport takes at "
                     "most one arrival a minute, so there will be 60 an hour"),
                  {tekstLiczby(naGodzine)});
}

}  // namespace lotnisko
