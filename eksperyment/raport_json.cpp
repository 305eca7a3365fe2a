#include "raport_json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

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

// The set-up, without the factors when they are listed apart.
Json parametry(const Parametry& p, const PlanCzynnikowy* pomin) {
  Json j = Json::object();
  for (const Ustawienie& u : ustawienia())
    if (pomin == nullptr || !jestCzynnikiem(*pomin, u))
      j[u.klucz] = wartosc(u, u.odczytaj(p));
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

Json manifest(const Manifest& m, const Wyniki& w) {
  Json j;
  j["program"] = "lotnisko-eksperyment";
  j["wersja"] = m.wersja;
  j["commit"] = m.commit.empty() ? Json(nullptr) : Json(m.commit);
  j["kompilacja"] = m.kompilacja;
  j["polecenie"] = m.polecenie;
  j["parametry"] = parametry(m.parametry, &w.plan);
  j["czynniki"] = czynniki(w.plan);
  j["baza"] = m.baza;
  j["przebiegi"] = m.przebiegi;
  j["watki"] = m.watki ? Json(*m.watki) : Json(nullptr);
  j["czesc"] = m.czesc.cale()
                   ? Json(nullptr)
                   : Json{{"numer", m.czesc.numer}, {"z", m.czesc.z}};
  return j;
}

Json opisMiar() {
  Json j = Json::array();
  for (const Miara& m : miary())
    j.push_back(
        {{"klucz", m.klucz}, {"jednostka", m.jednostka}, {"opis", m.opis}});
  return j;
}

// NaN (no spread of one run) is written as null.
Json liczba(double x) { return std::isnan(x) ? Json(nullptr) : Json(x); }

Json statystyka(const Statystyka& s) {
  return {{"srednia", liczba(s.srednia)},
          {"odchylenie", liczba(s.odchylenie)},
          {"ufnosc95", {liczba(s.dolna), liczba(s.gorna)}},
          {"min", liczba(s.min)},
          {"max", liczba(s.max)}};
}

Json punkt(const Wyniki& w, std::size_t i, const PodsumowaniePunktu& p) {
  Json j;
  Json x = Json::object();
  for (const Przeglad& c : w.plan.czynniki)
    x[c.ustawienie->klucz] =
        wartosc(*c.ustawienie, c.ustawienie->odczytaj(w.punkty[i]));
  j["czynniki"] = x;
  j["parametry"] = parametry(w.punkty[i], nullptr);
  j["przebiegi"] = p.przebiegi;
  j["nieukonczone"] = p.nieukonczone;
  Json m = Json::object();
  for (std::size_t k = 0; k < miary().size(); ++k)
    m[miary()[k].klucz] = statystyka(p.miary[k]);
  j["miary"] = m;
  return j;
}

}  // namespace

std::string raportJson(const Manifest& m, const Wyniki& wyniki,
                       const std::vector<PodsumowaniePunktu>& podsumowania) {
  Json punkty = Json::array();
  for (std::size_t i = 0; i < podsumowania.size(); ++i)
    punkty.push_back(punkt(wyniki, i, podsumowania[i]));
  Json j;
  j["manifest"] = manifest(m, wyniki);
  j["miary"] = opisMiar();
  j["punkty"] = punkty;
  // A file name on the command line may hold bytes that are not UTF-8:
  // they show as U+FFFD rather than lose the experiment at its end.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace lotnisko
