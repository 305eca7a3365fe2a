/*
 * Runs the targets' procedure and hands its verdicts to the outputs. Rows reach `cele` either from
 * the runs made in przeprowadz() or, read from files, through przez(). podsumuj() then stores the
 * verdicts in `wynik`, and oddaj() passes them to sekcjeCelow(), which fills the table, JSON, page
 * and chart parts of Sekcje. Before podsumuj() oddaj() adds nothing.
 */
#include "badania/cele/badanie_celow.h"

#include <sstream>
#include <string>
#include <utility>

#include "badania/cele/do_celow.h"
#include "badania/cele/json_celow.h"
#include "badania/cele/strona_celow.h"
#include "badania/cele/tabela_celow.h"
#include "miary/miary.h"
#include "przebiegi/postep.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

// Each target's line across its figure's chart.
void progi(const WynikCelow& wynik, Sekcje& s) {
  if (wynik.punkty.empty()) return;
  // Every point is judged on the same targets, so the first point's list stands for all of them;
  // front() relies on the check above.
  for (const WerdyktCelu& c : wynik.punkty.front().cele)
    for (std::size_t m = 0; m < miary().size(); ++m)
      if (c.cel.miara == miary()[m].klucz) {
        // A target whose `miara` equals no key gets no line: a share's threshold is a fraction of
        // runs, not a value on its figure's scale.
        s.progi.push_back(
            {m,
             wypelnij(bezKontekstu(tr("study|target {0}")),
                      {c.cel.miara + std::string(tekstWarunku(c.cel.warunek)) +
                       tekstLiczby(c.cel.prog)}),
             c.cel.prog});
        s.otwarteMiary.push_back(m);
      }
}

void json(const Wyniki& w, const WynikCelow& wynik, Sekcje& s) {
  for (std::size_t i = 0; i < w.punkty.size(); ++i) {
    s.jsonPunktow.emplace_back(nlohmann::ordered_json::object());
    // Every point gets an object, with or without a verdict, so indexes match w.punkty. Indexing
    // by i relies on the list being empty on entry.
    if (i < wynik.punkty.size()) dopiszCelePunktu(s.jsonPunktow[i], wynik, i);
  }
  s.json["blad_decyzji"] = wynik.bladDecyzji;
  s.json["odpowiedz"] = odpowiedzJson(wynik, w.plan);
}

void strona(const Wyniki& w, const WynikCelow& wynik, Sekcje& s) {
  s.kolumnyStrony = naglowekCelow(wynik);
  for (std::size_t i = 0; i < w.punkty.size(); ++i) {
    s.komorkiStrony.push_back(komorkiCelow(wynik, i));
    s.klasyStrony.push_back(i < wynik.punkty.size()
                                ? std::string(" ") +
                                      klasaWerdyktu(wynik.punkty[i].werdykt)
                                : "");
  }
  s.sekcjaStrony = sekcjaCelow(w, wynik);
}

}  // namespace

BadanieCelow::BadanieCelow(CelePunktow c) : cele(std::move(c)) {}

std::vector<bool> BadanieCelow::przeprowadz(const Warsztat& w) {
  Postep postep(0, w.bledy);
  PostepDokladnosci pokaz;
  // Left empty when no progress is wanted. The lambda holds `postep` by reference, so both must
  // live until the runs end.
  if (w.postep) pokaz = [&](const StanDokladnosci& s) { postep.pokaz(s); };
  przeprowadzDoCelow(cele, w.plan, w.wykonanie, pokaz);
  postep.zakoncz();
  return {};
}

Odbiorca BadanieCelow::przez(Odbiorca dalej) {
  return cele.przepusc(std::move(dalej));
}

void BadanieCelow::podsumuj(const Wyniki& eksperyment) {
  // The verdicts come from the rows `cele` has already taken; the experiment gives just its
  // design.
  wynik = cele.wynik(eksperyment.plan);
}

void BadanieCelow::oddaj(const Wyniki& w, const Podsumowanie& p,
                         Sekcje& s) const {
  if (wynik) sekcjeCelow(w, p, *wynik, s);
}

// With targets the question is the verdicts, one line a point; a list of
// figures asks for their summaries too.
void sekcjeCelow(const Wyniki& w, const Podsumowanie& p,
                 const WynikCelow& wynik, Sekcje& s) {
  std::ostringstream tabela;
  wypiszCele(tabela, w, p, wynik);
  // This assignment replaces the text, so a study that adds lines of its own must append them
  // after this call.
  s.tabelaPrzed = tabela.str();
  s.bezPunktow = p.pokazane.wszystkie();
  json(w, wynik, s);
  strona(w, wynik, s);
  progi(wynik, s);
}

}  // namespace lotnisko
