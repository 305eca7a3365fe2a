/*
 * Reads the plan's factors back from one point into a JSON object, whose keys keep the plan's
 * order.
 */
#include "wyniki/czynniki_json.h"

namespace lotnisko {

using Json = nlohmann::ordered_json;

Json czynnikiPunktu(const Wyniki& w, std::size_t i) {
  Json x = Json::object();
  for (const Przeglad& c : w.plan.czynniki) {
    double v = c.ustawienie->odczytaj(w.punkty[i]);
    x[c.ustawienie->klucz] =
        c.ustawienie->calkowite ? Json(static_cast<long long>(v)) : Json(v);
  }
  return x;
}

}  // namespace lotnisko
