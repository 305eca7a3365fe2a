#include "raport_json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace lotnisko {

using Json = nlohmann::ordered_json;

namespace {

// Whole set-up values are written as whole numbers: 2, not 2.0.
Json wartosc(const Ustawienie& u, const Parametry& p) {
  double x = u.odczytaj(p);
  return u.calkowite ? Json(static_cast<long long>(x)) : Json(x);
}

Json parametry(const Parametry& p, const Ustawienie* pomin) {
  Json j = Json::object();
  for (const Ustawienie& u : ustawienia())
    if (&u != pomin) j[u.klucz] = wartosc(u, p);
  return j;
}

Json przeglad(const Wyniki& w) {
  if (w.przeglad == nullptr) return nullptr;
  Json wartosci = Json::array();
  for (const Parametry& p : w.punkty)
    wartosci.push_back(wartosc(*w.przeglad, p));
  return {{"ustawienie", w.przeglad->klucz},
          {"jednostka", w.przeglad->jednostka},
          {"wartosci", wartosci}};
}

Json manifest(const Manifest& m, const Wyniki& w) {
  Json j;
  j["program"] = "lotnisko-eksperyment";
  j["wersja"] = m.wersja;
  j["commit"] = m.commit.empty() ? Json(nullptr) : Json(m.commit);
  j["kompilacja"] = m.kompilacja;
  j["polecenie"] = m.polecenie;
  j["parametry"] = parametry(m.parametry, w.przeglad);
  j["przeglad"] = przeglad(w);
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
  if (w.przeglad != nullptr) j["wartosc"] = wartosc(*w.przeglad, w.punkty[i]);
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
