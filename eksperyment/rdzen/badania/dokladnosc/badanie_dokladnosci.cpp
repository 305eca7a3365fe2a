/*
 * Connects the precision study to the program: przeprowadz() runs the batches through
 * przeprowadzDoDokladnosci() and returns which points got there, and oddaj() passes the same
 * criterion to the report sections.
 */
#include "badania/dokladnosc/badanie_dokladnosci.h"

#include "badania/dokladnosc/do_dokladnosci.h"
#include "badania/dokladnosc/sekcje_dokladnosci.h"
#include "przebiegi/postep.h"

namespace lotnisko {

BadanieDokladnosci::BadanieDokladnosci(const Dokladnosc& d) : kryterium(d) {}

std::vector<bool> BadanieDokladnosci::przeprowadz(const Warsztat& w) {
  Postep postep(0, w.bledy);
  PostepDokladnosci pokaz;
  // Without a progress display `pokaz` stays an empty function. The lambda holds `postep` by
  // reference, so `postep` must outlive the batches.
  if (w.postep) pokaz = [&](const StanDokladnosci& s) { postep.pokaz(s); };
  std::vector<bool> dokladne = przeprowadzDoDokladnosci(
      kryterium, w.plan, w.zestawienie, w.wykonanie, pokaz);
  postep.zakoncz();
  return dokladne;
}

void BadanieDokladnosci::oddaj(const Wyniki& /*eksperyment*/,
                               const Podsumowanie& podsumowanie,
                               Sekcje& sekcje) const {
  oddajDokladnosc(kryterium, podsumowanie, sekcje);
}

}  // namespace lotnisko
