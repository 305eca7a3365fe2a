#include <lotnisko/lotnisko.h>
#include <lotnisko/przebieg.h>

#include <algorithm>

#include "model/pasy_startowe.h"
#include "swiat/petla_przebiegu.h"
#include "szybki/szybki_przebieg.h"

namespace lotnisko {

namespace {

// The airport as the run loop drives it.
class Model {
 public:
  Model(Lotnisko& l, StanPrzebiegu* s) : lotnisko(l), postep(s) {}
  void takt() {
    lotnisko.symulacja();
    lotnisko.status();
    maksOczekujacych =
        std::max(maksOczekujacych, lotnisko.liczbaOczekujacych());
    if (postep == nullptr) return;
    postep->czas.store(lotnisko.getCzasTeraz(), std::memory_order_relaxed);
    postep->startow.store(lotnisko.wystartowanych(), std::memory_order_relaxed);
  }
  bool sprawny() const { return lotnisko.sladSprawny(); }
  float czas() const { return lotnisko.getCzasTeraz(); }
  const LicznikiRaportu& liczniki() const { return lotnisko.licznikiRaportu(); }
  StanLotniska stan() const {
    return {lotnisko.pasyStartowe().iloscZajetychPasow(),
            lotnisko.getZajeteBramy(),
            lotnisko.getZajeteMiejsca(),
            maksOczekujacych,
            static_cast<int>(lotnisko.samolotyNaLiscie().size()),
            lotnisko.getCzasTeraz()};
  }

 private:
  Lotnisko& lotnisko;
  StanPrzebiegu* postep;
  int maksOczekujacych = 0;
};

void wypiszBaner(std::ostream* slad, const char* tekst) {
  if (slad != nullptr) *slad << tekst << std::endl;
}

}  // namespace

const char* const BANER_STARTU = "--- ROZPOCZECIE SYMULACJI ---";
const char* const BANER_LADOWAN = "--- SAMOLOTY CZEKAJA NA LADOWANIE ---";

SiewPrzebiegu::SiewPrzebiegu(std::uint32_t numer) { Crand::ustalZegar(numer); }

SiewPrzebiegu::~SiewPrzebiegu() { Crand::przywrocZegar(); }

WynikPrzebiegu przeprowadzPrzebieg(Lotnisko& lotnisko, const Parametry& p,
                                   const std::atomic<bool>* stop,
                                   StanPrzebiegu* stan) {
  // A set-up that cannot be simulated (say, a time limit that is not a
  // number) could loop for ever: it does not start.
  if (!bladParametrow(p).empty()) return WynikPrzebiegu{};
  std::ostream* slad = lotnisko.getSlad();
  wypiszBaner(slad, BANER_STARTU);
  lotnisko.dodajSamoloty(0);
  wypiszBaner(slad, BANER_LADOWAN);
  Model model(lotnisko, stan);
  WynikPrzebiegu w = przebiegSilnikiem(model, p, stop);
  if (lotnisko.sladSprawny()) lotnisko.statystykiKonca(w.sumaStartow);
  return w;
}

WynikPrzebiegu przebiegNumer(const Parametry& p, std::uint32_t numer,
                             std::ostream* slad, const std::atomic<bool>* stop,
                             Obserwator* obserwator) {
  if (slad == nullptr && obserwator == nullptr) {
    // With nobody to see its steps, the engine built for quiet runs gives
    // the same figures several times faster.
    thread_local SzybkiPrzebieg silnik;
    return silnik.przebieg(p, numer, stop);
  }
  SiewPrzebiegu siew(numer);
  Lotnisko lotnisko(p, slad);
  lotnisko.ustawObserwatora(obserwator);
  return przeprowadzPrzebieg(lotnisko, p, stop);
}

}  // namespace lotnisko
