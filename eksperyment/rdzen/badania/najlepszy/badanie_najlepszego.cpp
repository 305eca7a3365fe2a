/*
 * Runs the choice of the best point as a study and shares its result among the outputs. przez()
 * puts a chooser in the path of the rows, przeprowadz() makes the runs it asks for, podsumuj()
 * takes the result from it and oddaj() turns that into table text, report JSON and page parts. The
 * order matters, since the later calls read what the earlier ones left in `wybor` and `wynik`.
 */
#include "badania/najlepszy/badanie_najlepszego.h"

#include <cassert>
#include <sstream>
#include <string>
#include <utility>

#include "badania/najlepszy/do_najlepszego.h"
#include "badania/najlepszy/raport_najlepszego.h"
#include "badania/najlepszy/strona_najlepszego.h"
#include "badania/najlepszy/tabela_najlepszego.h"
#include "przebiegi/postep.h"
#include "wspolne/jezyk.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

// The chosen point's row stands out, and its mark on the figure's chart.
void wybrany(const Wyniki& w, const WynikNajlepszego& n, Sekcje& s) {
  s.otwarteMiary.push_back(n.miara);
  // The figure is listed above even without a choice; the row and the marks need a chosen point.
  if (!n.wybor.wybrany) return;
  std::size_t i = *n.wybor.wybrany;
  s.klasyStrony.assign(w.punkty.size(), "");
  s.znakiStrony.assign(w.punkty.size(), "");
  s.klasyStrony[i] = " najlepszy";
  s.znakiStrony[i] = " &#9733;";
  s.znacznik =
      ZnacznikSekcji{n.miara, i,
                     wypelnij(bezKontekstu(tr("study|best: point {0}")),
                              {std::to_string(i + 1)})};
}

}  // namespace

BadanieNajlepszego::BadanieNajlepszego(std::size_t p,
                                       const ZadanieNajlepszego& z)
    : punkty(p), zadanie(z) {
  assert(!bladZadania(z, p));
}

std::vector<bool> BadanieNajlepszego::przeprowadz(const Warsztat& w) {
  Wykonanie przezWybor = w.wykonanie;
  // przez() creates the chooser, so this has to come before wybor->wybor() is used below.
  przezWybor.odbiorca = przez(w.wykonanie.odbiorca);
  Postep postep(0, w.bledy);
  PostepWyboru pokaz;
  if (w.postep) pokaz = [&](const StanWyboru& s) { postep.pokaz(s); };
  przeprowadzDoNajlepszego(wybor->wybor(), w.plan, w.zestawienie.bazowy(),
                           przezWybor, pokaz);
  postep.zakoncz();
  return {};
}

Odbiorca BadanieNajlepszego::przez(Odbiorca dalej) {
  // A second call starts over with a fresh chooser.
  wybor.emplace(punkty, zadanie);
  return wybor->przez(std::move(dalej));
}

void BadanieNajlepszego::podsumuj(const Wyniki& /*eksperyment*/) {
  // Without a chooser `wynik` stays as it is, and while it is empty oddaj() adds nothing.
  if (wybor) wynik = wybor->wynik();
}

void BadanieNajlepszego::oddaj(const Wyniki& w, const Podsumowanie& p,
                               Sekcje& s) const {
  if (wynik) sekcjeNajlepszego(w, p, *wynik, s);
}

void sekcjeNajlepszego(const Wyniki& w, const Podsumowanie& p,
                       const WynikNajlepszego& n, Sekcje& s) {
  std::ostringstream tabela;
  wypiszNajlepszego(tabela, w, n, p.ufnosc);
  s.tabelaPo = tabela.str();
  s.json["najlepszy"] = raportNajlepszego(w, n, p.ufnosc);
  s.sekcjaStrony = sekcjaNajlepszego(w, n);
  wybrany(w, n, s);
}

}  // namespace lotnisko
