/*
 * Writes the verdicts as JSON: dopiszCelePunktu() adds to a point's object its verdict and
 * targets, and odpowiedzJson() lists the answers, one for each combination of the factors after
 * the first.
 */
#include "badania/cele/json_celow.h"

#include <cmath>
#include <string>

#include "badania/cele/tabela_celow.h"

namespace lotnisko {

using Json = nlohmann::ordered_json;

namespace {

// JSON has no NaN, so a mean or bound that does not exist is written as null.
Json liczba(double x) { return std::isnan(x) ? Json(nullptr) : Json(x); }

// Whole set-up values are written as whole numbers: 2, not 2.0.
Json wartosc(const Przeglad& czynnik, double x) {
  return czynnik.ustawienie->calkowite ? Json(static_cast<long long>(x))
                                       : Json(x);
}

Json cel(const WerdyktCelu& w) {
  return {{"miara", w.cel.miara},
          {"warunek", std::string(tekstWarunku(w.cel.warunek))},
          {"prog", w.cel.prog},
          {"srednia", liczba(w.srednia)},
          {"granica", liczba(w.granica)},
          {"werdykt", std::string(tekstWerdyktu(w.werdykt))}};
}

Json odpowiedz(const Odpowiedz& o, const PlanCzynnikowy& plan) {
  const Przeglad& pierwszy = plan.czynniki.front();
  Json czynniki = Json::object();
  // The answer's factors leave out the design's first, the one whose smallest value is sought, so
  // value k belongs to factor k + 1. The design needs at least one factor for front() above.
  for (std::size_t k = 0; k < o.czynniki.size(); ++k)
    czynniki[plan.czynniki[k + 1].ustawienie->klucz] =
        wartosc(plan.czynniki[k + 1], o.czynniki[k]);
  Json nierozstrzygniete = Json::array();
  for (double x : o.nierozstrzygniete)
    nierozstrzygniete.push_back(wartosc(pierwszy, x));
  return {{"czynniki", czynniki},
          {"najmniejsza",
           o.najmniejsza ? wartosc(pierwszy, *o.najmniejsza) : Json(nullptr)},
          {"nierozstrzygniete", nierozstrzygniete}};
}

}  // namespace

void dopiszCelePunktu(Json& punkt, const WynikCelow& cele, std::size_t i) {
  // The index must be that of a point with a verdict; the caller checks it.
  const WerdyktPunktu& p = cele.punkty[i];
  punkt["werdykt"] = std::string(tekstWerdyktu(p.werdykt));
  Json lista = Json::array();
  for (const WerdyktCelu& w : p.cele) lista.push_back(cel(w));
  punkt["cele"] = lista;
}

Json odpowiedzJson(const WynikCelow& cele, const PlanCzynnikowy& plan) {
  Json lista = Json::array();
  for (const Odpowiedz& o : cele.odpowiedz) lista.push_back(odpowiedz(o, plan));
  return lista;
}

}  // namespace lotnisko
