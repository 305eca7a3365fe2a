#include "zrodla/zrodlo_przebiegow.h"

#include <utility>

#include "badania/cele/do_celow.h"
#include "badania/dokladnosc/do_dokladnosci.h"
#include "badania/najlepszy/do_najlepszego.h"
#include "przebiegi/postep.h"
#include "przebiegi/wykonawca.h"
#include "wspolne/przerwanie.h"
#include "wspolne/ustawienia.h"

namespace lotnisko {

namespace {

// One warning for the points whose set-up does not run as written.
void ostrzez(std::ostream& bledy, const Plan& plan) {
  for (const Parametry& p : plan.punkty) {
    std::string ostrzezenie = ostrzezenieUstawien(p);
    if (ostrzezenie.empty()) continue;
    bledy << "lotnisko-eksperyment: uwaga: " << ostrzezenie << "\n";
    return;
  }
}

}  // namespace

ZrodloPrzebiegow::ZrodloPrzebiegow(Przebiegi przebiegi, Wznowienie w,
                                   std::ostream& wy, std::ostream& bl)
    : p(std::move(przebiegi)),
      wznowienie(std::move(w)),
      wyjscie(wy),
      bledy(bl) {}

std::vector<bool> ZrodloPrzebiegow::oddaj(const Zestawienie& zestawienie,
                                          const Odbiorca& odbiorca) {
  ostrzez(bledy, p.plan);
  wyjscie << p.naglowek << std::flush;
  Wykonawca wykonawca(p.watki);
  Wykonanie wykonanie{wykonawca, odbiorca, &przerwano(),
                      wznowienie.zachowane(&przerwano()), p.csv};
  // Said at once, so that whoever pressed Ctrl-C knows why nothing ends
  // yet, and what a second one would cost.
  wykonanie.przyDokanczaniu = [this] {
    bledy << (p.postep ? "\n" : "")
          << "lotnisko-eksperyment: przerwano; przebiegi w toku maja chwile "
             "na koniec (ponowne przerwanie konczy od razu, bez nich)\n"
          << std::flush;
  };
  std::vector<bool> dokladne;
  if (p.cele)
    doCelow(wykonanie);
  else if (p.najlepszy)
    doNajlepszego(zestawienie, wykonanie);
  else
    dokladne = p.dokladnosc ? doDokladnosci(zestawienie, wykonanie)
                            : wszystkie(wykonanie);
  sprawdzPrzerwanie();
  wznowienie.sprawdzKoniec();
  return dokladne;
}

std::vector<bool> ZrodloPrzebiegow::doDokladnosci(
    const Zestawienie& zestawienie, const Wykonanie& wykonanie) {
  Postep postep(0, bledy);
  PostepDokladnosci pokaz;
  if (p.postep) pokaz = [&](const StanDokladnosci& s) { postep.pokaz(s); };
  std::vector<bool> dokladne = przeprowadzDoDokladnosci(
      *p.dokladnosc, p.plan, zestawienie, wykonanie, pokaz);
  postep.zakoncz();
  return dokladne;
}

void ZrodloPrzebiegow::doCelow(const Wykonanie& wykonanie) {
  Postep postep(0, bledy);
  PostepDokladnosci pokaz;
  if (p.postep) pokaz = [&](const StanDokladnosci& s) { postep.pokaz(s); };
  przeprowadzDoCelow(*p.cele, p.plan, wykonanie, pokaz);
  postep.zakoncz();
}

void ZrodloPrzebiegow::doNajlepszego(const Zestawienie& zestawienie,
                                     const Wykonanie& wykonanie) {
  wybor.emplace(p.plan.punkty.size(), *p.najlepszy);
  Wykonanie przezWybor = wykonanie;
  przezWybor.odbiorca = wybor->przez(wykonanie.odbiorca);
  Postep postep(0, bledy);
  PostepWyboru pokaz;
  if (p.postep) pokaz = [&](const StanWyboru& s) { postep.pokaz(s); };
  przeprowadzDoNajlepszego(wybor->wybor(), p.plan, zestawienie.bazowy(),
                           przezWybor, pokaz);
  postep.zakoncz();
}

std::optional<WynikNajlepszego> ZrodloPrzebiegow::najlepszy() const {
  if (!wybor) return {};
  return wybor->wynik();
}

std::vector<bool> ZrodloPrzebiegow::wszystkie(const Wykonanie& wykonanie) {
  std::size_t punkty = p.plan.punkty.size();
  Postep postep(punkty * p.plan.przebiegi, bledy);
  Wykonawca::Postep pokaz;
  if (p.postep) pokaz = [&](std::size_t n) { postep.pokaz(n * punkty); };
  przeprowadz(p.plan, wykonanie, pokaz);
  postep.zakoncz();
  return {};
}

std::optional<WynikCelow> ZrodloPrzebiegow::cele() const {
  if (!p.cele) return {};
  return p.cele->wynik(p.eksperyment.plan);
}

std::string ZrodloPrzebiegow::poPrzerwaniu(ZapisPliku* csv,
                                           const Oddane& oddane) const {
  return wznowienie.poPrzerwaniu(csv, oddane);
}

void ZrodloPrzebiegow::poZakonczeniu() const {
  wznowienie.poZakonczeniu(bledy);
}

}  // namespace lotnisko
