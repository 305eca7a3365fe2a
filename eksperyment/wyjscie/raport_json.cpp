#include "wyjscie/raport_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "miary/kolumny_dnia.h"
#include "plan/plan_czynnikowy.h"
#include "wspolne/liczby.h"
#include "wspolne/slownik.h"
#include "wyniki/czynniki_json.h"

namespace lotnisko {

using Json = nlohmann::ordered_json;

namespace {

// Whole set-up values are written as whole numbers: 2, not 2.0.
Json wartosc(const Ustawienie& u, double x) {
  return u.calkowite ? Json(static_cast<long long>(x)) : Json(x);
}

bool jestCzynnikiem(const PlanCzynnikowy& plan, const Ustawienie& u) {
  return std::any_of(plan.czynniki.begin(), plan.czynniki.end(),
                     [&](const Przeglad& c) { return c.ustawienie == &u; });
}

// The day's values that are set, under their CSV columns' names: texts as
// the options take them, the day's numbers as numbers.
void dopiszDzien(Json& j, const Parametry& p, const PlanCzynnikowy* pomin) {
  std::vector<std::string> teksty = tekstyDnia(p);
  for (std::size_t i = 0; i < teksty.size(); ++i) {
    std::string klucz = ustawieniaDnia()[i].klucz;
    std::replace(klucz.begin(), klucz.end(), '-', '_');
    const Ustawienie* liczba = znajdzCzynnik(klucz);
    if (teksty[i].empty() || (liczba != nullptr && pomin != nullptr &&
                              jestCzynnikiem(*pomin, *liczba)))
      continue;
    j[klucz] = liczba != nullptr ? Json(liczba->odczytaj(p)) : Json(teksty[i]);
  }
}

// The set-up, without the factors when they are listed apart.
Json parametry(const Parametry& p, const PlanCzynnikowy* pomin) {
  Json j = Json::object();
  for (const Ustawienie& u : ustawienia())
    if (pomin == nullptr || !jestCzynnikiem(*pomin, u))
      j[u.klucz] = wartosc(u, u.odczytaj(p));
  dopiszDzien(j, p, pomin);
  return j;
}

// The design: every factor with its values in the order of the plan.
Json czynniki(const PlanCzynnikowy& plan) {
  Json j = Json::array();
  for (const Przeglad& c : plan.czynniki) {
    Json wartosci = Json::array();
    for (double x : c.wartosci) wartosci.push_back(wartosc(*c.ustawienie, x));
    j.push_back({{"ustawienie", c.ustawienie->klucz},
                 {"jednostka", c.ustawienie->jednostka},
                 {"wartosci", wartosci}});
  }
  return j;
}

// The named points in the order of the plan.
Json nazwy(const PlanCzynnikowy& plan) {
  Json j = Json::array();
  for (const PunktNazwany& p : plan.nazwane) j.push_back(p.nazwa);
  return j;
}

// The members of an object handed by the sections and the study, after
// those of `j`.
void dopisz(Json& j, const Json& dodane) {
  if (dodane.is_object())
    for (const auto& [klucz, wartosc] : dodane.items()) j[klucz] = wartosc;
}

// Runs made to a verdict, a choice or a precision: each point's own, and
// the most any could have taken named as such. None for runs fixed by -n.
void przebiegiPunktow(Json& j, const Manifest& m, const Podsumowanie& p) {
  Json zrobione = Json::array();
  std::size_t najwiecej = 0;
  for (const PodsumowaniePunktu& punkt : p.punkty) {
    zrobione.push_back(punkt.przebiegi);
    najwiecej = std::max(najwiecej, punkt.przebiegi);
  }
  j["przebiegi"] = najwiecej;
  j["przebiegi_punktow"] = zrobione;
  j["maks_przebiegow"] = m.przebiegi;
}

Json manifest(const Manifest& m, const Wyniki& w, const Podsumowanie& p) {
  Json j;
  j["program"] = "lotnisko-eksperyment";
  j["wersja"] = m.wersja;
  j["commit"] = m.commit.empty() ? Json(nullptr) : Json(m.commit);
  j["kompilacja"] = m.kompilacja;
  j["polecenie"] = m.polecenie;
  j["parametry"] = parametry(m.parametry, &w.plan);
  j["czynniki"] = czynniki(w.plan);
  if (!w.plan.nazwane.empty()) j["nazwy"] = nazwy(w.plan);
  if (!w.koszty.empty()) j["koszt"] = w.koszt;
  j["baza"] = m.baza;
  j["przebiegi"] = m.przebiegi;
  if (przebiegiWlasne(m, p)) przebiegiPunktow(j, m, p);
  j["watki"] = m.watki ? Json(*m.watki) : Json(nullptr);
  j["czesc"] = m.czesc.cale()
                   ? Json(nullptr)
                   : Json{{"numer", m.czesc.numer}, {"z", m.czesc.z}};
  j["ufnosc"] = m.ufnosc;
  if (p.jednostronnie) j["jednostronnie"] = true;
  j["kwantyle"] = m.kwantyle;
  j["wzgledem"] = m.wzgledem.empty() ? Json(nullptr) : Json(m.wzgledem);
  dopisz(j, p.sekcje.jsonManifestu);
  return j;
}

// A figure of the summaries, in the glossary's words.
Json opisHasla(const char* klucz) {
  const Haslo* h = znajdzHaslo(Plik::PODSUMOWANIA, klucz);
  return {{"klucz", klucz},
          {"jednostka", h ? h->jednostka : ""},
          {"opis", h ? h->krotko : ""},
          {"definicja", h ? h->definicja : ""}};
}

Json opisMiar(const PokazaneMiary& pokazane) {
  Json j = Json::array();
  for (std::size_t k : pokazane.indeksy()) {
    const Miara& m = miary()[k];
    j.push_back({{"klucz", m.klucz},
                 {"jednostka", m.jednostka},
                 {"opis", m.opis},
                 {"definicja", m.definicja}});
  }
  if (pokazane.udzial)
    j.push_back({{"klucz", UDZIAL_Z_KATASTROFA},
                 {"jednostka", "0..1"},
                 {"opis",
                  "udzial przebiegow z co najmniej jedna katastrofa "
                  "(przedzial dokladny, Clopper-Pearson)"}});
  if (pokazane.czekanie) j.push_back(opisHasla(CZEKANIE_NA_PRZYLOT));
  for (const ProgMiary& g : pokazane.progi) {
    Json o = opisHasla("udzial(MIARA>=K)");
    o["klucz"] = g.klucz;
    j.push_back(o);
  }
  return j;
}

// Two-sided, or with --jednostronnie each bound one-sided at the level. A
// sample of one value has none: null.
const char* kluczGranic(const Podsumowanie& p) {
  return p.jednostronnie ? "granice_jednostronne" : "przedzial";
}

// NaN (no spread of one run) is written as null.
Json liczba(double x) { return std::isnan(x) ? Json(nullptr) : Json(x); }

// Percentiles keyed by their level: {"0.05": ..., "0.5": ...}.
Json kwantyle(const Statystyka& s, const std::vector<double>& poziomy) {
  Json j = Json::object();
  for (std::size_t i = 0; i < poziomy.size(); ++i)
    j[tekstLiczby(poziomy[i])] = liczba(s.kwantyle[i]);
  return j;
}

// Beside them, each percentile's interval keyed the same: a pair [lower,
// upper], null on a side the runs cannot bound.
Json przedzialyKwantyli(const Statystyka& s,
                        const std::vector<double>& poziomy) {
  Json j = Json::object();
  for (std::size_t i = 0; i < poziomy.size(); ++i) {
    std::array<double, 2> g = {NAN, NAN};
    if (i < s.kwantylePrzedzialy.size()) g = s.kwantylePrzedzialy[i];
    j[tekstLiczby(poziomy[i])] = {liczba(g[0]), liczba(g[1])};
  }
  return j;
}

Json numer(std::optional<std::uint32_t> n) {
  return n ? Json(*n) : Json(nullptr);
}

// `n`: the runs with a value, fewer than the point's runs for a figure
// some runs lack.
Json statystyka(const Statystyka& s, const Podsumowanie& p) {
  return {{"n", s.n},
          {"srednia", liczba(s.srednia)},
          {"odchylenie", liczba(s.odchylenie)},
          {kluczGranic(p), {liczba(s.dolna), liczba(s.gorna)}},
          {"min", liczba(s.min)},
          {"max", liczba(s.max)},
          {"przebieg_min", numer(s.przebiegMin)},
          {"przebieg_max", numer(s.przebiegMax)},
          {"kwantyle", kwantyle(s, p.kwantyle)},
          {"kwantyle_przedzialy", przedzialyKwantyli(s, p.kwantyle)}};
}

Json miaryPunktu(const PodsumowaniePunktu& p,
                 const Podsumowanie& podsumowanie) {
  Json m = Json::object();
  for (std::size_t k : podsumowanie.pokazane.indeksy())
    m[miary()[k].klucz] = statystyka(p.miary[k], podsumowanie);
  const PokazaneMiary& pokazane = podsumowanie.pokazane;
  if (pokazane.udzial)
    m[UDZIAL_Z_KATASTROFA] = statystyka(p.udzialZKatastrofa, podsumowanie);
  if (pokazane.czekanie)
    m[CZEKANIE_NA_PRZYLOT] = statystyka(p.czekanieNaPrzylot, podsumowanie);
  for (std::size_t i = 0; i < pokazane.progi.size(); ++i)
    m[pokazane.progi[i].klucz] = statystyka(p.udzialy[i], podsumowanie);
  return m;
}

void dopisz(Json& j, const std::vector<Json>& dodane, std::size_t i) {
  if (i < dodane.size()) dopisz(j, dodane[i]);
}

Json punkt(const Wyniki& w, std::size_t i, const Podsumowanie& podsumowanie) {
  const PodsumowaniePunktu& p = podsumowanie.punkty[i];
  Json j;
  if (!w.plan.nazwane.empty()) j["nazwa"] = w.plan.nazwaPunktu(i);
  j["czynniki"] = czynnikiPunktu(w, i);
  if (!w.koszty.empty()) j["koszt"] = w.koszty[i];
  j["parametry"] = parametry(w.punkty[i], nullptr);
  j["przebiegi"] = p.przebiegi;
  j["nieukonczone"] = p.nieukonczone;
  // What the study says of the runs; what the sections and the study add
  // to each point, before its summaries and after them.
  dopisz(j, podsumowanie.sekcje.jsonPrzebiegow, i);
  dopisz(j, podsumowanie.sekcje.jsonPunktowPrzed, i);
  j["miary"] = miaryPunktu(p, podsumowanie);
  dopisz(j, podsumowanie.sekcje.jsonPunktow, i);
  return j;
}

}  // namespace

bool przebiegiWlasne(const Manifest& m, const Podsumowanie& p) {
  return m.czesc.cale() && std::any_of(p.punkty.begin(), p.punkty.end(),
                                       [&](const PodsumowaniePunktu& punkt) {
                                         return punkt.przebiegi != m.przebiegi;
                                       });
}

std::string raportJson(const Manifest& m, const Wyniki& wyniki,
                       const Podsumowanie& podsumowanie) {
  Json punkty = Json::array();
  for (std::size_t i = 0; i < podsumowanie.punkty.size(); ++i)
    punkty.push_back(punkt(wyniki, i, podsumowanie));
  Json j;
  j["manifest"] = manifest(m, wyniki, podsumowanie);
  j["miary"] = opisMiar(podsumowanie.pokazane);
  j["punkty"] = punkty;
  dopisz(j, podsumowanie.sekcje.json);
  // A file name on the command line may hold bytes that are not UTF-8:
  // they show as U+FFFD rather than lose the experiment at its end.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace lotnisko
