/*
 * Makes an experiment's runs and passes their rows on, with rows kept by an earlier interrupt
 * standing in for their runs. The oddaj() method gathers the plan, the threads, the kept rows and
 * the interrupt flag, then leaves the work to Badanie. What follows an interrupt, a run number or
 * the end goes to the Wznowienie held here. A call to liczGodziny() has effect only before
 * oddaj(), which copies the pointer.
 */
#include "zrodla/zrodlo_przebiegow.h"

#include <utility>

#include "przebiegi/wykonawca.h"
#include "wspolne/jezyk.h"
#include "wspolne/przerwanie.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

// One warning for the points whose set-up does not run as written.
void ostrzez(std::ostream& bledy, const Plan& plan) {
  // Stops at the first point with a warning, so the text is that point's and later ones are not
  // looked at.
  for (const Parametry& p : plan.punkty) {
    std::string ostrzezenie = ostrzezenieUstawien(p);
    if (ostrzezenie.empty()) continue;
    bledy << wypelnij(tr("lotnisko-eksperyment: warning: {0}\n"),
                      {ostrzezenie});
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

std::vector<bool> ZrodloPrzebiegow::oddaj(Badanie& badanie,
                                          const Zestawienie& zestawienie,
                                          const Odbiorca& odbiorca) {
  ostrzez(bledy, p.plan);
  // Flushed so that the opening line is out before runs that may take long.
  wyjscie << p.naglowek << std::flush;
  Wykonawca wykonawca(p.watki);
  Wykonanie wykonanie{wykonawca, odbiorca, &przerwano(),
                      wznowienie.zachowane(&przerwano()), p.csv};
  wykonanie.godziny = godziny;
  // Said at once, so that whoever pressed Ctrl-C knows why nothing ends
  // yet, and what a second one would cost.
  wykonanie.przyDokanczaniu = [this] {
    // With a progress line on the terminal, the newline ends it so that the message starts on a
    // line of its own.
    bledy << (p.postep ? "\n" : "")
          << tr("lotnisko-eksperyment: interrupted; the runs under way "
                "have a moment to end (a second interrupt ends at once, "
                "without them)\n")
          << std::flush;
  };
  std::vector<bool> dokladne =
      badanie.przeprowadz({p.plan, zestawienie, wykonanie, bledy, p.postep});
  // Must come before sprawdzKoniec(): after an interrupt some runs were never reached, and their
  // kept rows would be reported as belonging to no run.
  sprawdzPrzerwanie();
  wznowienie.sprawdzKoniec();
  return dokladne;
}

std::string ZrodloPrzebiegow::poPrzerwaniu(ZapisPliku* csv,
                                           const Oddane& oddane) const {
  return wznowienie.poPrzerwaniu(csv, oddane);
}

void ZrodloPrzebiegow::poNumerze(ZapisPliku* csv, const Oddane& oddane) {
  wznowienie.poNumerze(csv, oddane, bledy);
}

void ZrodloPrzebiegow::poZakonczeniu() const {
  wznowienie.poZakonczeniu(bledy);
}

}  // namespace lotnisko
