#include <lotnisko/lotnisko.h>
#include <lotnisko/raport_konca.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

#include "model/licznik_faz.h"
#include "model/pasy_startowe.h"
#include "model/samolot.h"
#include "swiat/okno_katastrof.h"
#include "swiat/petla_przebiegu.h"
#include "swiat/proces_przylotow.h"
#include "swiat/rozklad_przylotow.h"
#include "swiat/stale.h"
#include "swiat/zamkniecia_pasow.h"

namespace lotnisko {

Lotnisko::Lotnisko(const Parametry& p, std::ostream* wyjscie)
    : wlasnyLicznik(std::make_unique<LicznikFaz>()),
      wlasnePasy(std::make_unique<PasyStartowe>(p.liczbaPasow)),
      okno(std::make_unique<OknoKatastrof>()),
      przyloty(std::make_unique<ProcesPrzylotow>()),
      zamkniecia(std::make_unique<ZamknieciaPasow>()),
      rozklad(std::make_unique<RozkladPrzylotow>()),
      slad(wyjscie) {
  ustawParametry(p);
}

Lotnisko::~Lotnisko() = default;

void Lotnisko::ustawParametry(const Parametry& p) {
  liczbaPasow = p.liczbaPasow;
  liczbaBram = p.liczbaBram;
  otwarteBramy = liczbaBram;
  zajeteBramy = 0;
  liczbaMiejsc = p.liczbaMiejsc;
  zajeteMiejsca = 0;
  samolotowNaGodzine = p.samolotowNaGodzine;
  reguly = p;
  liczniki = licznikiNaStart(p);
  okno->zacznij(p);
  przyloty->zacznij(p);
  zamkniecia->zacznij(p);
  lotySamolotow.clear();
  if (p.rozklad.empty()) return nastepnyPrzylot(czasTeraz);
  // A schedule draws nothing of the airport's generator.
  rozklad->zacznij(p, Crand::ziarnoOsobne(Crand::STRUMIEN_OPOZNIEN));
  czasNowegoSamolotu = rozklad->nastepny();
}

// Arrivals are a Poisson stream drawn by the airport's generator.
void Lotnisko::nastepnyPrzylot(float od) {
  czasNowegoSamolotu = przyloty->nastepny(od, generator.rnd());
}

void Lotnisko::symulacja() {
  okno->nowyTakt();
  ZamknieciaPasow::Zamkniete z = zamkniecia->w(czasTeraz);
  pasy.zamknij(z.pasow);
  if (zamkniecia->sa()) otwarteBramy = std::max(liczbaBram - z.bram, 0);
  zuzyjPaliwo();
  pilneLadowania();
  usunWystartowaneSamoloty();
  kolujaceNaPasyStartowe();
  zaladowaneNaPasyStartowe();
  rozladunekWbramie();
  przejscieDoBramy();
  przejscieDoBramyPoWyladowaniu();
  ladujOczekujacymi();
  warunkiCzasowe();
}

int Lotnisko::dodajSamolot(std::unique_ptr<Samolot> s) {
  s->dolaczDo(&licznik);
  Samolot* samolot = s.get();
  samoloty.push_back(std::move(s));
  naLiscie.push_back(std::prev(samoloty.end()));
  if (samolot->getFaza() == Samolot::KATASTROFA) rozbityNaLiscie(samolot);
  return static_cast<int>(samoloty.size());
}

Lotnisko::ListaSamolotow::iterator& Lotnisko::miejsceNaLiscie(
    const Samolot* s) {
  auto i = static_cast<std::size_t>(s->miejsceNaLiscie() - pierwszeNaLiscie);
  return naLiscie[i];
}

void Lotnisko::rozbityNaLiscie(const Samolot* s) {
  miejsceNaLiscie(s) = samoloty.end();
  zapomnijMiejsca();
}

void Lotnisko::usunZListy(const Samolot* s) {
  ListaSamolotow::iterator& miejsce = miejsceNaLiscie(s);
  samoloty.erase(miejsce);
  miejsce = samoloty.end();
  zapomnijMiejsca();
}

// The places of the first aircraft in list order are forgotten as soon as
// none of them can depart, so the record of places stays short.
void Lotnisko::zapomnijMiejsca() {
  while (!naLiscie.empty() && naLiscie.front() == samoloty.end()) {
    naLiscie.pop_front();
    ++pierwszeNaLiscie;
  }
}

void Lotnisko::dodajSamolot() {
  auto s = std::make_unique<Samolot>(++liczniki.dodanoSamolotow, reguly);
  zglos(RodzajZdarzenia::PRZYLOT, s.get());
  dodajSamolot(std::move(s));
}

void Lotnisko::dodajSamoloty(int n) {
  for (int i = 0; i < n; ++i) dodajSamolot();
}

double Lotnisko::sredniCzasOczekiwania() const {
  int n = dodanoSamolotow();
  return n == 0 ? 0.0 : static_cast<double>(liczniki.sumaCzekania) / n;
}

// --- Fuel and landings -----------------------------------------------------

// Every holding aircraft burns a minute; one that has none left crashes,
// and still counts the minute. Those with no fuel are the first by fuel,
// in list order; the others burn together.
int Lotnisko::liczbaOczekujacych() const {
  return licznik.ileWFazie(Samolot::W_POWIETRZU);
}

bool Lotnisko::ktosWFazie(int faza) const {
  return licznik.ileWFazie(faza) > 0;
}

void Lotnisko::zglosNaPasie(RodzajZdarzenia rodzaj, const Samolot* samolot) {
  if (obserwator != nullptr) powiadom(rodzaj, samolot, pasy.numerPasa(samolot));
}

template <class Dzialanie>
void Lotnisko::dlaFazy(int faza, Dzialanie dzialanie) {
  const LicznikFaz::Zbior& zbior = licznik.wFazie(faza);
  for (auto it = zbior.begin(); it != zbior.end();) {
    Samolot* s = it++->samolot;
    dzialanie(s);
  }
}

template <class Dalej, class Dzialanie>
void Lotnisko::dlaFazyDopoki(int faza, Dalej dalej, Dzialanie dzialanie) {
  const LicznikFaz::Zbior& zbior = licznik.wFazie(faza);
  for (auto it = zbior.begin(); it != zbior.end() && dalej();) {
    Samolot* s = it++->samolot;
    dzialanie(s);
  }
}

template <class Koniec>
void Lotnisko::odliczajWFazie(int faza, Koniec koniec) {
  while (Samolot* s = licznik.pierwszyKonczacy(faza)) {
    if (s->getOdliczanie() > 0) break;
    koniec(s);
  }
  licznik.krokWFazie(faza);
}

void Lotnisko::zuzyjPaliwo() {
  if (!ktosWFazie(Samolot::W_POWIETRZU)) return;
  liczniki.ktosCzekal = true;
  liczniki.sumaCzekania += licznik.ileWFazie(Samolot::W_POWIETRZU);
  while (Samolot* s = licznik.najmniejPaliwa()) {
    if (s->ileMinutZostalo() > 0) break;
    s->minelaMinuta();
    rozbityNaLiscie(s);
    rozbil(s);
    liczniki.minimalnePaliwo = 0;
  }
  licznik.minelaMinutaWPowietrzu();
  if (Samolot* s = licznik.najmniejPaliwa())
    liczniki.minimalnePaliwo =
        std::min(liczniki.minimalnePaliwo, s->ileMinutZostalo());
}

void Lotnisko::rozbil(const Samolot* s) {
  ++liczniki.katastrofy;
  PrzyczynaKatastrofy p = okno->przyczyna(s->ileCzekalWpowietrzu());
  ++liczniki.katastrofyPrzez[static_cast<std::size_t>(p)];
  czekalWPowietrzu(s);
  if (obserwator != nullptr) powiadom(RodzajZdarzenia::KATASTROFA, s, 0, p);
}

// Minutes in the air, counted when an aircraft leaves it.
void Lotnisko::czekalWPowietrzu(const Samolot* s) {
  liczniki.maksCzekaniaWszystkich =
      std::max(liczniki.maksCzekaniaWszystkich, s->ileCzekalWpowietrzu());
}

void Lotnisko::wyladowal(const Samolot* s) {
  liczniki.sumaCzekaniaWyladowanych += s->ileCzekalWpowietrzu();
  czekalWPowietrzu(s);
  okno->ladowanie();
}

// The holding aircraft with the least fuel; ties go to the earlier arrival.
Samolot* Lotnisko::minPaliwo() { return licznik.najmniejPaliwa(); }

// Nobody lands while every parking stand is taken: a landed aircraft
// might find no gate and would have nowhere to go.
int Lotnisko::ladujSamolotem(Samolot* s) {
  if (zajeteMiejsca >= liczbaMiejsc) {
    if (pasy.iloscWolnychPasow() > 0) okno->odmowaMiejsc();
    return -1;
  }
  if (pasy.wyladujSamolotem(s) != 0) return -1;
  wyladowal(s);
  return 0;
}

// Aircraft short of fuel (14 minutes or less by default) take the runways
// that are free when the tick begins; a runway freed later in the tick goes
// to departures first. Each free runway goes to the least fuel; if that one
// cannot land, nothing has changed and every later try would fail the same way.
void Lotnisko::pilneLadowania() {
  int n = pasy.iloscWolnychPasow();
  for (int i = 0; i < n; ++i) {
    Samolot* s = minPaliwo();
    if (s == nullptr || s->ileMinutZostalo() > reguly.progPilny ||
        ladujSamolotem(s) != 0)
      return;
    ++liczniki.sumaPilnych;
    zglosNaPasie(RodzajZdarzenia::LADOWANIE_PILNE, s);
  }
}

void Lotnisko::ladujOczekujacymi() {
  int n = pasy.iloscWolnychPasow();
  for (int i = 0; i < n; ++i) {
    Samolot* s = minPaliwo();
    if (s == nullptr || ladujSamolotem(s) != 0) break;
    ++liczniki.sumaWyladowanych;
    zglosNaPasie(RodzajZdarzenia::LADOWANIE, s);
  }
  odliczajWFazie(Samolot::LADOWANIE,
                 [this](Samolot* s) { oczekujDoZakonczeniaLadowania(s); });
}

void Lotnisko::oczekujDoZakonczeniaLadowania(Samolot* s) {
  pasy.oczekujNaZakonczenieLadowaniaLubStartu(s);
}

// --- Gates and parking stands ----------------------------------------------

void Lotnisko::rozladunekWbramie() {
  dlaFazy(Samolot::W_BRAMIE,
          [this](Samolot* s) { rozpocznijProcedurePrzybramowa(s); });
}

// Aircraft on the stands take freed gates in the order they arrived.
void Lotnisko::przejscieDoBramy() {
  dlaFazyDopoki(
      Samolot::NA_PLACU, [this] { return zajeteBramy < otwarteBramy; },
      [this](Samolot* s) {
        przejdzDoBramy(s);
        --zajeteMiejsca;
      });
}

// The runway is released even when neither a gate nor a stand is free: the
// aircraft waits off the runway and is offered a place again next tick.
void Lotnisko::przejscieDoBramyPoWyladowaniu() {
  dlaFazy(Samolot::PO_LADOWANIU, [this](Samolot* s) {
    if (obserwator != nullptr && pasy.numerPasa(s) != 0)
      zglosNaPasie(RodzajZdarzenia::ZJAZD_Z_PASA, s);
    if (zajeteBramy < otwarteBramy) {
      przejdzDoBramy(s);
      sprawzCzyNieCzekalWiecej(s);
    } else {
      przejdzDoPlacuPostojowego(s);
    }
    pasy.usunSamolot(s);
  });
}

void Lotnisko::przejdzDoBramy(Samolot* s) {
  if (s->getFaza() > Samolot::NA_PLACU) return;
  ++zajeteBramy;
  s->przejdzDoBramy();
  zglos(RodzajZdarzenia::BRAMA, s);
}

void Lotnisko::przejdzDoPlacuPostojowego(Samolot* s) {
  if (zajeteMiejsca >= liczbaMiejsc) return;
  s->przejdzDoPlacu();
  ++zajeteMiejsca;
  zglos(RodzajZdarzenia::PLAC, s);
}

void Lotnisko::sprawzCzyNieCzekalWiecej(const Samolot* s) {
  liczniki.maksCzekania =
      std::max(liczniki.maksCzekania, s->ileCzekalWpowietrzu());
}

void Lotnisko::rozpocznijProcedurePrzybramowa(Samolot* s) {
  s->rozpocznijProcedurePrzybramowa(czasTeraz);
}

// --- Departures ------------------------------------------------------------

// Departed aircraft leave in one walk, each examined once; then take-off
// rolls advance. An aircraft that departs now keeps its runway a tick.
void Lotnisko::usunWystartowaneSamoloty() {
  dlaFazy(Samolot::WYSTARTOWAL, [this](Samolot* s) {
    zglosNaPasie(RodzajZdarzenia::WYSTARTOWAL, s);
    usunWystartowanySamolot(s);
    ++liczniki.sumaStartow;
    usunZListy(s);
  });
  odliczajWFazie(Samolot::START, [this](Samolot* s) {
    oczekujDoZakonczeniaProceduryStartowej(s);
  });
}

// Aircraft at the runway take a free one in list order; taxis advance.
// A refused aircraft stays where it is and asks again next tick.
void Lotnisko::kolujaceNaPasyStartowe() {
  dlaFazyDopoki(
      Samolot::PRZED_STARTEM, [this] { return pasy.iloscWolnychPasow() > 0; },
      [this](Samolot* s) { ustawPozycjeStartowa(s); });
  odliczajWFazie(Samolot::KOLOWANIE, [this](Samolot* s) {
    oczekujDoZakonczeniaProceduryStartowej(s);
    zglos(RodzajZdarzenia::PRZED_STARTEM, s);
  });
}

// A serviced aircraft gives its gate back and starts its taxi.
void Lotnisko::zaladowaneNaPasyStartowe() {
  dlaFazy(Samolot::ZALADOWANY, [this](Samolot* s) {
    --zajeteBramy;
    rozpocznijProcedureKolowania(s);
  });
}

void Lotnisko::rozpocznijProcedureKolowania(Samolot* s) {
  s->rozpocznijKolowanie();
  zglos(RodzajZdarzenia::KOLOWANIE, s);
}

int Lotnisko::ustawPozycjeStartowa(Samolot* s) {
  int wynik = pasy.ustawNaPasieStartowym(s);
  if (wynik != 0) return wynik;
  okno->start();
  zglosNaPasie(RodzajZdarzenia::START, s);
  return wynik;
}

void Lotnisko::oczekujDoZakonczeniaProceduryStartowej(Samolot* s) {
  pasy.oczekujNaZakonczenieLadowaniaLubStartu(s);
}

void Lotnisko::usunWystartowanySamolot(Samolot* s) { pasy.usunSamolot(s); }

// --- Clock, arrivals and gate timers ---------------------------------------

// The trace shows every aircraft that lowers the running minimum, in list
// order; without a trace the index knows the earliest at once.
Samolot* Lotnisko::czasNajblizszyDowolny() {
  float granica = static_cast<float>(static_cast<double>(czasTeraz) +
                                     ZASIEG_SZUKANIA_OBSLUGI);
  if (slad == nullptr) {
    Samolot* s = licznik.najwczesniejszyKoniec();
    return s != nullptr && s->getCzas() < granica ? s : nullptr;
  }
  Samolot* wynik = nullptr;
  // Only aircraft in gate service have a completion time.
  for (const auto& wpis : licznik.wFazie(Samolot::OBSLUGA_W_BRAMIE)) {
    Samolot* s = wpis.samolot;
    if (!s->czyJestTrybCzasowy() || !(s->getCzas() < granica)) continue;
    piszLinie("CZAS_NAJBL ", s->getCzas());
    wynik = s;
    granica = s->getCzas();
  }
  return wynik;
}

// The earliest completion only once the clock has passed it.
Samolot* Lotnisko::czasNajblizszy() {
  Samolot* s = czasNajblizszyDowolny();
  if (s == nullptr || !(czasTeraz > s->getCzas())) return nullptr;
  return s;
}

// When every aircraft is only waiting for its gate service, nothing can
// happen before the first service ends or the next aircraft arrives.
int Lotnisko::przesunCzas() {
  if (licznik.ileWFazie(Samolot::OBSLUGA_W_BRAMIE) != std::ssize(samoloty))
    return -1;
  Samolot* s = czasNajblizszyDowolny();
  if (s == nullptr) return -3;
  float cel = std::min(s->getCzas(), czasNowegoSamolotu);
  if (cel > czasTeraz) {
    piszLinie("L(C): ** SKOK CZASOWY ** do ", cel);
    czasTeraz = cel;
    zglos(RodzajZdarzenia::SKOK_CZASU, nullptr);
  }
  return 0;
}

int Lotnisko::warunkiCzasowe() {
  przesunCzas();
  piszLinie("L(C): czas teraz ", czasTeraz);
  piszLinie("L(C): czasNowegoSamolotu ", czasNowegoSamolotu);
  if (rozklad->jest()) {
    przylotyZRozkladu();
  } else if (reguly.wszystkiePrzyloty) {
    while (czasTeraz >= czasNowegoSamolotu) {
      czasNowegoSamolotu =
          przyloty->poPrzylocie(czasNowegoSamolotu, generator.rnd());
      dodajSamolot();
    }
  } else if (czasTeraz >= czasNowegoSamolotu) {
    nastepnyPrzylot(czasTeraz);
    dodajSamolot();
  }
  if (slad != nullptr)
    piszLinie("L(C): czasNajblizszy ", static_cast<void*>(czasNajblizszy()));
  zwolnijSerwisowane();
  czasTeraz = static_cast<float>(static_cast<double>(czasTeraz) + 1.0);
  return 0;
}

// Every flight due by now comes, in the order of its time; its aircraft
// draws its fuel as any other, and a fuel the schedule gives replaces it.
void Lotnisko::przylotyZRozkladu() {
  while (czasTeraz >= czasNowegoSamolotu) {
    RozkladPrzylotow::Przylot lot = rozklad->wez();
    czasNowegoSamolotu = rozklad->nastepny();
    auto s = std::make_unique<Samolot>(++liczniki.dodanoSamolotow, reguly);
    if (lot.paliwo >= 0) s->ustaw_zmienne(lot.paliwo, s->getNumer());
    lotySamolotow.resize(static_cast<std::size_t>(s->getNumer()), -1);
    lotySamolotow.back() = lot.lot;
    zglos(RodzajZdarzenia::PRZYLOT, s.get());
    dodajSamolot(std::move(s));
  }
}

// Overdue gate services end earliest first, one per pass. Each pass
// searches twice, as the trace shows; the second finds the same aircraft,
// so a run without a trace skips it.
void Lotnisko::zwolnijSerwisowane() {
  while (Samolot* s = czasNajblizszy()) {
    if (slad != nullptr) s = czasNajblizszy();
    if (s != nullptr && s->getFaza() == Samolot::OBSLUGA_W_BRAMIE) {
      s->ustawNaZaladowany();
      zglos(RodzajZdarzenia::OBSLUGA_KONIEC, s);
    }
  }
}

// Only a watched run names its runways.
void Lotnisko::ustawObserwatora(Obserwator* o) {
  obserwator = o;
  if (o != nullptr) pasy.numeruj();
}

void Lotnisko::powiadom(RodzajZdarzenia r, const Samolot* s, int pas,
                        PrzyczynaKatastrofy przyczyna) {
  Zdarzenie z;
  z.rodzaj = r;
  z.przyczyna = przyczyna;
  z.czas = czasTeraz;
  z.pas = pas;
  if (s != nullptr) {
    z.samolot = s->getNumer();
    z.paliwo = s->ileMinutZostalo();
    auto i = static_cast<std::size_t>(z.samolot - 1);
    if (i < lotySamolotow.size()) z.lot = lotySamolotow[i];
  }
  obserwator->zdarzenie(z);
}

void Lotnisko::piszCzesc(std::ostream& o, double x) {
  char tekst[32];
  auto wynik = std::to_chars(tekst, tekst + sizeof tekst, x,
                             std::chars_format::general, 6);
  o.write(tekst, wynik.ptr - tekst);
}

// --- End-of-run report -----------------------------------------------------

void Lotnisko::statystykiKonca(int /*wystartowalo*/) {
  if (slad == nullptr) return;
  WynikPrzebiegu w;
  static_cast<LicznikiRaportu&>(w) = liczniki;
  w.sredniCzasOczekiwania = sredniCzasOczekiwania();
  w.samolotowNaLiscie = static_cast<int>(samoloty.size());
  w.zajetePasy = pasy.iloscZajetychPasow();
  w.zajeteBramy = zajeteBramy;
  w.zajeteMiejsca = zajeteMiejsca;
  Parametry p = reguly;
  p.liczbaPasow = pasy.iloscPasow();
  p.liczbaBram = liczbaBram;
  p.liczbaMiejsc = liczbaMiejsc;
  wypiszRaportKonca(*slad, w, p);
}

}  // namespace lotnisko
