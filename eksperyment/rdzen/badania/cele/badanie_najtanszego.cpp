#include "badania/cele/badanie_najtanszego.h"

#include <string>

#include "wspolne/liczby.h"
#include "wyniki/czynniki_json.h"

namespace lotnisko {

namespace {

using Json = nlohmann::ordered_json;

// "punkt 3/4 (mala-plyta), koszt 336".
std::string opis(const Wyniki& w, std::size_t i) {
  std::string n = opisPunktu(w.plan, i);
  return "punkt " + std::to_string(i + 1) + "/" +
         std::to_string(w.punkty.size()) + (n.empty() ? "" : " (" + n + ")") +
         ", koszt " + tekstLiczby(w.koszty[i]);
}

Json punkt(const Wyniki& w, std::size_t i) {
  Json j = {{"czynniki", czynnikiPunktu(w, i)}, {"koszt", w.koszty[i]}};
  if (!w.plan.nazwane.empty()) j["nazwa"] = w.plan.nazwaPunktu(i);
  return j;
}

Json lista(const Wyniki& w, const std::vector<std::size_t>& punkty) {
  Json j = Json::array();
  for (std::size_t i : punkty) j.push_back(punkt(w, i));
  return j;
}

Json json(const Wyniki& w, const WyborNajtanszego& c) {
  Json j = {{"kierunek", "min"}, {"miara", "koszt"}};
  if (!w.plan.nazwane.empty())
    j["nazwa"] = c.wybrany ? Json(w.plan.nazwaPunktu(*c.wybrany)) : nullptr;
  j["czynniki"] = c.wybrany ? czynnikiPunktu(w, *c.wybrany) : nullptr;
  j["koszt"] = c.wybrany ? Json(w.koszty[*c.wybrany]) : nullptr;
  j["gwarancja"] = c.wybrany.has_value();
  j["kandydat"] = c.kandydat ? punkt(w, *c.kandydat) : nullptr;
  j["tansze_nie_spelniaja"] = lista(w, c.tansze);
  j["nierozstrzygniete"] = lista(w, c.nierozstrzygniete);
  return j;
}

std::string tabela(const Wyniki& w, const WyborNajtanszego& c) {
  std::string t = "\nnajtanszy spelniajacy cele: ";
  if (c.wybrany)
    t += opis(w, *c.wybrany);
  else if (!c.kandydat && c.nierozstrzygniete.empty())
    t += "zaden punkt nie spelnia celow";
  else
    t += "nierozstrzygniety";
  t += "\n";
  if (!c.wybrany && c.kandydat)
    t += "  najtanszy spelniajacy: " + opis(w, *c.kandydat) + "\n";
  for (std::size_t i : c.nierozstrzygniete)
    t += "  tanszy, nierozstrzygniety: " + opis(w, i) + "\n";
  for (std::size_t i : c.tansze)
    t += "  tanszy, nie spelnia: " + opis(w, i) + "\n";
  return t;
}

}  // namespace

void BadanieNajtanszego::podsumuj(const Wyniki& eksperyment) {
  BadanieCelow::podsumuj(eksperyment);
  std::vector<Werdykt> werdykt;
  for (const WerdyktPunktu& p : werdykty()->punkty)
    werdykt.push_back(p.werdykt);
  wybor = wybierzNajtanszy(eksperyment.koszty, werdykt);
}

void BadanieNajtanszego::oddaj(const Wyniki& w, const Podsumowanie& p,
                               Sekcje& s) const {
  BadanieCelow::oddaj(w, p, s);
  if (!wybor) return;
  s.tabelaPrzed += tabela(w, *wybor);
  s.json["najlepszy"] = json(w, *wybor);
}

}  // namespace lotnisko
