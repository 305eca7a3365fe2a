#include <lotnisko/przebieg.h>
#include <lotnisko/szybki_przebieg.h>

#include <algorithm>

namespace lotnisko {

namespace {

// Occupancy summed over simulated minutes, for the time averages.
struct Obciazenie {
  double pasy = 0.0;
  double bramy = 0.0;
  double miejsca = 0.0;
  int maksOczekujacych = 0;

  // The state at the end of a tick holds for the minutes the tick moved on.
  void dodaj(const Lotnisko& l, double minut) {
    pasy += l.pasyStartowe().iloscZajetychPasow() * minut;
    bramy += l.getZajeteBramy() * minut;
    miejsca += l.getZajeteMiejsca() * minut;
    maksOczekujacych = std::max(maksOczekujacych, l.liczbaOczekujacych());
  }
};

WynikPrzebiegu wynik(const Lotnisko& l, const Obciazenie& o, bool ukonczony) {
  WynikPrzebiegu w;
  w.ukonczony = ukonczony;
  w.katastrofy = l.getKatastrofy();
  w.minimalnePaliwo = l.getMinimalnePaliwo();
  w.ktosCzekal = l.getKtosCzekal();
  w.maksCzekania = l.getMaksCzekania();
  w.sumaCzekania = l.getSumaCzekania();
  w.dodanoSamolotow = l.dodanoSamolotow();
  w.sredniCzasOczekiwania = l.sredniCzasOczekiwania();
  w.sumaWyladowanych = l.getSumaWyladowanych();
  w.sumaStartow = l.wystartowanych();
  w.sumaPilnych = l.getSumaPilnych();
  w.samolotowNaLiscie = static_cast<int>(l.samolotyNaLiscie().size());
  w.zajetePasy = l.pasyStartowe().iloscZajetychPasow();
  w.zajeteBramy = l.getZajeteBramy();
  w.zajeteMiejsca = l.getZajeteMiejsca();
  w.czasKonca = l.getCzasTeraz();
  w.maksOczekujacych = o.maksOczekujacych;
  double t = static_cast<double>(l.getCzasTeraz());
  if (t > 0.0) {
    w.srednioZajetychPasow = o.pasy / t;
    w.srednioZajetychBram = o.bramy / t;
    w.srednioZajetychMiejsc = o.miejsca / t;
  }
  return w;
}

void wypiszBaner(std::ostream* slad, const char* tekst) {
  if (slad != nullptr) *slad << tekst << std::endl;
}

}  // namespace

const char* const BANER_STARTU = "--- ROZPOCZECIE SYMULACJI ---";
const char* const BANER_LADOWAN = "--- SAMOLOTY CZEKAJA NA LADOWANIE ---";

SiewPrzebiegu::SiewPrzebiegu(std::uint32_t numer) { Crand::ustalZegar(numer); }

SiewPrzebiegu::~SiewPrzebiegu() { Crand::przywrocZegar(); }

WynikPrzebiegu przeprowadzPrzebieg(Lotnisko& lotnisko, const Parametry& p,
                                   const std::atomic<bool>* stop) {
  // A set-up that cannot be simulated (say, a time limit that is not a
  // number) could loop for ever: it does not start.
  if (!bladParametrow(p).empty()) return WynikPrzebiegu{};
  std::ostream* slad = lotnisko.getSlad();
  wypiszBaner(slad, BANER_STARTU);
  lotnisko.dodajSamoloty(0);
  wypiszBaner(slad, BANER_LADOWAN);
  Obciazenie obciazenie;
  int licznik = 0;
  while (licznik < p.startowDoKonca && lotnisko.sladSprawny()) {
    float przed = lotnisko.getCzasTeraz();
    if (static_cast<double>(przed) >= p.limitCzasu) break;
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) break;
    licznik = lotnisko.wystartowanych();
    lotnisko.symulacja();
    lotnisko.status();
    obciazenie.dodaj(lotnisko,
                     static_cast<double>(lotnisko.getCzasTeraz() - przed));
  }
  if (lotnisko.sladSprawny()) lotnisko.statystykiKonca(licznik);
  return wynik(lotnisko, obciazenie, licznik >= p.startowDoKonca);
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
