/*
 * Merges one section's parts into another's, field by field. The public dolacz() owns its copy of
 * z and hands it to helpers for the table and the page, which move different members out of it, so
 * each member is spent once. The overloads below it join lists point by point, while doKonca()
 * puts one list after the other.
 */
#include "wyniki/sekcje.h"

#include <utility>

namespace lotnisko {

namespace {

// The longer list sets the size, so an empty list adds nothing: {"a"} and {"b", "c"} give {"ab",
// "c"}.
void dolacz(std::vector<std::string>& do_, std::vector<std::string> z) {
  if (do_.size() < z.size()) do_.resize(z.size());
  for (std::size_t i = 0; i < z.size(); ++i) do_[i] += z[i];
}

void dolacz(nlohmann::ordered_json& do_, const nlohmann::ordered_json& z) {
  // A null z leaves do_ untouched, null included, so a part nobody filled stays null.
  if (!z.is_object()) return;
  if (!do_.is_object()) do_ = nlohmann::ordered_json::object();
  // A key both have takes the value from z.
  for (const auto& [klucz, wartosc] : z.items()) do_[klucz] = wartosc;
}

void dolacz(std::vector<nlohmann::ordered_json>& do_,
            const std::vector<nlohmann::ordered_json>& z) {
  if (do_.size() < z.size()) do_.resize(z.size());
  for (std::size_t i = 0; i < z.size(); ++i) dolacz(do_[i], z[i]);
}

template <typename T>
void doKonca(std::vector<T>& do_, std::vector<T> z) {
  for (T& x : z) do_.push_back(std::move(x));
}

void dolaczTabele(Sekcje& do_, Sekcje& z) {
  do_.tabelaPrzed += z.tabelaPrzed;
  do_.tabelaPo += z.tabelaPo;
  // One section asking to leave the points' tables out is enough.
  do_.bezPunktow = do_.bezPunktow || z.bezPunktow;
  dolacz(do_.opisyPrzebiegow, std::move(z.opisyPrzebiegow));
  dolacz(do_.opisyPunktow, std::move(z.opisyPunktow));
  dolacz(do_.tabelePunktow, std::move(z.tabelePunktow));
}

void dolaczStrone(Sekcje& do_, Sekcje& z) {
  do_.przebiegiStrony += z.przebiegiStrony;
  do_.kolumnyStrony += z.kolumnyStrony;
  dolacz(do_.komorkiStrony, std::move(z.komorkiStrony));
  dolacz(do_.klasyStrony, std::move(z.klasyStrony));
  dolacz(do_.znakiStrony, std::move(z.znakiStrony));
  dolacz(do_.dopiskiStrony, std::move(z.dopiskiStrony));
  do_.sekcjaStrony += z.sekcjaStrony;
  do_.kolumnyMiar += z.kolumnyMiar;
  if (do_.komorkiMiar.size() < z.komorkiMiar.size())
    do_.komorkiMiar.resize(z.komorkiMiar.size());
  for (std::size_t m = 0; m < z.komorkiMiar.size(); ++m)
    dolacz(do_.komorkiMiar[m], std::move(z.komorkiMiar[m]));
  doKonca(do_.otwarteMiary, std::move(z.otwarteMiary));
}

}  // namespace

void dolacz(Sekcje& do_, Sekcje z) {
  dolaczTabele(do_, z);
  dolacz(do_.jsonPrzebiegow, z.jsonPrzebiegow);
  dolacz(do_.jsonManifestu, z.jsonManifestu);
  dolacz(do_.jsonPunktowPrzed, z.jsonPunktowPrzed);
  dolacz(do_.jsonPunktow, z.jsonPunktow);
  dolacz(do_.json, z.json);
  dolaczStrone(do_, z);
  doKonca(do_.progi, std::move(z.progi));
  // A mark or chart in z replaces one already in do_, so the last one merged stays.
  if (z.znacznik) do_.znacznik = std::move(z.znacznik);
  if (z.wykres) do_.wykres = std::move(z.wykres);
}

}  // namespace lotnisko
