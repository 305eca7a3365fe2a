/*
 * Adds the choice of the cheapest point to the verdicts of BadanieCelow. podsumuj() pairs each
 * point's verdict with its cost and keeps the result in `wybor`; oddaj() lets the base write its
 * parts, then appends the choice to the table and puts it in the JSON under "najlepszy". Points
 * are passed around as indexes into the design, which also index the costs.
 */
#include "badania/cele/badanie_najtanszego.h"

#include <string>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/czynniki_json.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

using Json = nlohmann::ordered_json;

// "punkt 3/4 (mala-plyta), koszt 336".
std::string opis(const Wyniki& w, std::size_t i) {
  // Indexes count from 0 and are shown from 1: i = 2 of 4 points gives 3/4. A point with no
  // description gets no parentheses.
  std::string n = opisPunktu(w.plan, i);
  return wypelnij(tr("point {0}/{1}{2}, cost {3}"),
                  {std::to_string(i + 1), std::to_string(w.punkty.size()),
                   n.empty() ? "" : " (" + n + ")", tekstLiczby(w.koszty[i])});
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
  // The name's key appears just for designs with named points; there it is null when nothing was
  // chosen, so its presence does not depend on the outcome.
  if (!w.plan.nazwane.empty())
    j["nazwa"] = c.wybrany ? Json(w.plan.nazwaPunktu(*c.wybrany)) : nullptr;
  j["czynniki"] = c.wybrany ? czynnikiPunktu(w, *c.wybrany) : nullptr;
  j["koszt"] = c.wybrany ? Json(w.koszty[*c.wybrany]) : nullptr;
  // True exactly when a point was chosen. A candidate may be given below without it.
  j["gwarancja"] = c.wybrany.has_value();
  j["kandydat"] = c.kandydat ? punkt(w, *c.kandydat) : nullptr;
  j["tansze_nie_spelniaja"] = lista(w, c.tansze);
  j["nierozstrzygniete"] = lista(w, c.nierozstrzygniete);
  return j;
}

// The first line's answer: the chosen point, none, or undecided.
std::string wybrany(const Wyniki& w, const WyborNajtanszego& c) {
  if (c.wybrany) return opis(w, *c.wybrany);
  // "None" needs both no candidate and nothing undecided; an undecided point could still turn out
  // to meet the targets.
  if (!c.kandydat && c.nierozstrzygniete.empty())
    return tr("no point meets the targets");
  return bezKontekstu(tr("study|undecided"));
}

std::string tabela(const Wyniki& w, const WyborNajtanszego& c) {
  std::string t = "\n" +
                  wypelnij(tr("the cheapest that meets the targets: {0}"),
                           {wybrany(w, c)}) +
                  "\n";
  // Without a choice the first line names no point, so the candidate gets its own line here.
  if (!c.wybrany && c.kandydat)
    t += "  " +
         wypelnij(tr("the cheapest that meets them: {0}"),
                  {opis(w, *c.kandydat)}) +
         "\n";
  for (std::size_t i : c.nierozstrzygniete)
    t += "  " + wypelnij(tr("cheaper, undecided: {0}"), {opis(w, i)}) + "\n";
  for (std::size_t i : c.tansze)
    t += "  " + wypelnij(tr("cheaper, does not meet them: {0}"), {opis(w, i)}) +
         "\n";
  return t;
}

}  // namespace

void BadanieNajtanszego::podsumuj(const Wyniki& eksperyment) {
  // The base must go first: it sets the verdicts that werdykty() is dereferenced for below.
  BadanieCelow::podsumuj(eksperyment);
  std::vector<Werdykt> werdykt;
  for (const WerdyktPunktu& p : werdykty()->punkty)
    werdykt.push_back(p.werdykt);
  // Both lists are in point order, so a cost and a verdict at one index belong to the same point.
  wybor = wybierzNajtanszy(eksperyment.koszty, werdykt);
}

void BadanieNajtanszego::oddaj(const Wyniki& w, const Podsumowanie& p,
                               Sekcje& s) const {
  // The base assigns tabelaPrzed, so appending before this call would lose the text.
  BadanieCelow::oddaj(w, p, s);
  if (!wybor) return;
  s.tabelaPrzed += tabela(w, *wybor);
  s.json["najlepszy"] = json(w, *wybor);
}

}  // namespace lotnisko
