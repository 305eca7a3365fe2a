/*
 * Runs a study that looks for the best point among those meeting the targets, and hands its
 * verdicts and choice to the output sections. Rows reach the procedure through the sink from
 * przez, which przeprowadz puts in front of the experiment's own receiver. podsumuj then stores
 * both results, and oddaj writes them out, targets first.
 */
#include "badania/spelniajacy/badanie_spelniajacego.h"

#include <utility>

#include "badania/cele/badanie_celow.h"
#include "badania/cele/cele_punktow.h"
#include "badania/spelniajacy/do_spelniajacego.h"
#include "badania/spelniajacy/raport_spelniajacego.h"
#include "miary/miary.h"
#include "przebiegi/postep.h"

namespace lotnisko {

BadanieSpelniajacego::BadanieSpelniajacego(std::vector<Cel> cele,
                                           std::size_t punkty, Harmonogram h,
                                           std::size_t miara,
                                           UstawieniaWyboru u)
    : procedura(std::move(cele), punkty, h, miara, u) {}

std::vector<bool> BadanieSpelniajacego::przeprowadz(const Warsztat& w) {
  // A copy, so that only this run's receiver is replaced and the workshop's own settings stay as
  // they were.
  Wykonanie przezWybor = w.wykonanie;
  przezWybor.odbiorca = przez(w.wykonanie.odbiorca);
  Postep postep(0, w.bledy);
  PostepDokladnosci pokaz;
  // Without w.postep the callback stays empty. It holds postep by reference, so postep must
  // outlive the run below.
  if (w.postep) pokaz = [&](const StanDokladnosci& s) { postep.pokaz(s); };
  przeprowadzDoSpelniajacego(procedura, w.plan, przezWybor, pokaz);
  postep.zakoncz();
  return {};
}

// Every row made goes on: the runner makes only what the procedure wants.
Odbiorca BadanieSpelniajacego::przez(Odbiorca dalej) {
  return [this, dalej = std::move(dalej)](
             std::uint32_t numer, std::span<const std::size_t> punkty,
             std::span<const double> wiersze,
             std::span<const std::string_view> csv) {
    const std::size_t m = miary().size();
    // Each point gets its whole row, not one figure: with m = 10, the point at i = 2 takes values
    // 20 to 29.
    for (std::size_t i = 0; i < punkty.size(); ++i)
      procedura.dodaj(punkty[i], wiersze.subspan(i * m, m));
    dalej(numer, punkty, wiersze, csv);
  };
}

void BadanieSpelniajacego::podsumuj(const Wyniki& eksperyment) {
  werdykty = wynikCelow(procedura.cele(), eksperyment.plan);
  wybor = procedura.wynik();
}

void BadanieSpelniajacego::oddaj(const Wyniki& w, const Podsumowanie& p,
                                 Sekcje& s) const {
  // Both results are set by podsumuj; until it has run, no section is added.
  if (!werdykty || !wybor) return;
  sekcjeCelow(w, p, *werdykty, s);
  sekcjeSpelniajacego(w, *wybor, p.ufnosc, s);
}

}  // namespace lotnisko
