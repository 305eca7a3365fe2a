#include "szybki/szybki_przebieg.h"

#include <lotnisko/crand.h>

#include <algorithm>
#include <limits>

#include "swiat/stale.h"

namespace lotnisko {

namespace {

// The end of the step that closes each list of ends: it never comes, so
// the next end can be compared with the clock without asking whether the
// list is empty, one branch fewer in every tick.
constexpr int NIGDY = 2147483647;
constexpr float NIGDY_CZAS = std::numeric_limits<float>::infinity();
constexpr double NIGDY_CZAS_ZMIANY = std::numeric_limits<double>::infinity();
constexpr std::uint32_t NIGDY_KOLEJNA =
    std::numeric_limits<std::uint32_t>::max();

}  // namespace

WynikPrzebiegu SzybkiPrzebieg::przebieg(const Parametry& ustawienia,
                                        std::uint32_t numer,
                                        const std::atomic<bool>* stop,
                                        PoGodzinach* godziny) {
  if (!przyjmij(ustawienia)) return WynikPrzebiegu{};
  losowania.zacznij(numer);
  zacznij();
  WynikPrzebiegu w = przebiegSilnikiem(*this, p, stop, godziny);
  // The thread's generators are left on the wall clock, as after the model.
  Crand::przywrocZegar();
  return w;
}

// A set-up equal to the last one taken is known good: runs of one set-up
// skip its check and its copy, which cost more than comparing it.
bool SzybkiPrzebieg::przyjmij(const Parametry& ustawienia) {
  if (przyjete && ustawienia == p) return true;
  if (!bladParametrow(ustawienia).empty()) return false;
  p = ustawienia;
  przyjete = true;
  return true;
}

void SzybkiPrzebieg::zacznij() {
  rekordy.clear();
  wolneRekordy.clear();
  poLadowaniu.clear();
  wBramie.clear();
  naPlacu.clear();
  przedStartem.clear();
  zaladowane.clear();
  wPowietrzu.clear();
  rozbiegi.clear();
  rozbiegi.push({NIGDY, 0});
  obslugi.clear();
  obslugi.push({NIGDY_CZAS, NIGDY_KOLEJNA, 0});
  obslugZaczetych = 0;
  kolujace.assign(1, {NIGDY, 0});
  starty.clear();
  starty.push(NIGDY);
  poLadowaniuNaPasie = 0;
  teraz = 0;
  zajetePasy = zajeteBramy = zajeteMiejsca = 0;
  licz = licznikiNaStart(p);
  okno.zacznij(p);
  maksOczekujacych = 0;
  czasTeraz = 0.0f;
  przyloty.zacznij(p);
  zamkniecia.zacznij(p);
  otwartePasy = p.liczbaPasow;
  otwarteBramy = p.liczbaBram;
  zmianaZamkniec = zamkniecia.sa() ? -NIGDY_CZAS_ZMIANY : NIGDY_CZAS_ZMIANY;
  stanPrzylotow = Crand::ZIARNO_ZEGAROWE;
  if (p.rozklad.empty()) return nastepnyPrzylot(czasTeraz);
  rozklad.zacznij(p, losowania.ziarnoOsobne(Crand::STRUMIEN_OPOZNIEN));
  czasNowegoSamolotu = rozklad.nastepny();
}

// The airport's ten steps, in their order; landings and their rolls are
// the ninth.
// A step whose lists hold nobody it could move is not entered.
inline void SzybkiPrzebieg::takt() {
  ++teraz;
  okno.nowyTakt();
  if (static_cast<double>(czasTeraz) >= zmianaZamkniec) [[unlikely]]
    zamknijWedlugPory();
  if (!wPowietrzu.empty()) {
    zuzyjPaliwo();
    if (wolnePasy() > 0 && ktosLaduje(true)) laduj(true);
    odmowaMiejsc(true);
  }
  if (starty.top() == teraz) usunWystartowane();
  if (!przedStartem.empty()) naPasyStartowe();
  if (kolujace.front().koniec <= teraz) koniecKolowania();
  if (!zaladowane.empty()) zaladowaneNaPasy();
  if (!wBramie.empty()) rozladunek();
  if (!naPlacu.empty()) zPlacuDoBram();
  if (!poLadowaniu.empty()) poWyladowaniu();
  if (wolnePasy() > 0 && ktosLaduje(false)) laduj(false);
  odmowaMiejsc(false);
  if (rozbiegi.top().koniec <= teraz) koniecRozbiegow();
  warunkiCzasowe();
}

// Works close runways and gates from one time to another: the count open
// is read again only when the clock has passed a closure's bound.
void SzybkiPrzebieg::zamknijWedlugPory() {
  ZamknieciaPasow::Zamkniete z = zamkniecia.w(czasTeraz);
  otwartePasy = p.liczbaPasow - z.pasow;
  otwarteBramy = std::max(p.liczbaBram - z.bram, 0);
  zmianaZamkniec = zamkniecia.zmianaPo(czasTeraz);
}

// --- Fuel and landings -----------------------------------------------------

// Every holding aircraft burns a minute; those whose fuel ran out at the
// last tick crash now, with a minute of holding counted.
inline void SzybkiPrzebieg::zuzyjPaliwo() {
  licz.ktosCzekal = true;
  licz.sumaCzekania += static_cast<std::int64_t>(wPowietrzu.size());
  bool rozbity = false;
  while (!wPowietrzu.empty() && wPowietrzu.top().termin < teraz) {
    rozbil(wPowietrzu.top().rekord);
    wPowietrzu.pop();
    rozbity = true;
  }
  int najmniej = rozbity ? 0 : wPowietrzu.top().termin - teraz;
  licz.minimalnePaliwo = std::min(licz.minimalnePaliwo, najmniej);
}

// It held every tick from the one after its arrival to the last one.
inline void SzybkiPrzebieg::rozbil(std::uint32_t r) {
  int czekal = teraz - 1 - rekordy[r].przylot;
  ++licz.katastrofy;
  ++licz.katastrofyPrzez[static_cast<std::size_t>(okno.przyczyna(czekal))];
  licz.maksCzekaniaWszystkich = std::max(licz.maksCzekaniaWszystkich, czekal);
  zwolnij(r);
}

// Free runways are counted once; each goes to the least fuel, and when that
// aircraft cannot land nobody else is tried.
void SzybkiPrzebieg::laduj(bool pilnie) {
  int n = wolnePasy();
  for (int i = 0; i < n && ktosLaduje(pilnie); ++i) {
    wyladuj();
    ++(pilnie ? licz.sumaPilnych : licz.sumaWyladowanych);
  }
}

inline bool SzybkiPrzebieg::ktosLaduje(bool pilnie) const {
  if (wPowietrzu.empty()) return false;
  if (pilnie && wPowietrzu.top().termin - teraz > p.progPilny) return false;
  return zajeteMiejsca < p.liczbaMiejsc;
}

// Somebody would land on a free runway, but every stand is taken.
inline void SzybkiPrzebieg::odmowaMiejsc(bool pilnie) {
  if (wolnePasy() <= 0 || wPowietrzu.empty()) return;
  if (pilnie && wPowietrzu.top().termin - teraz > p.progPilny) return;
  if (zajeteMiejsca >= p.liczbaMiejsc) okno.odmowaMiejsc();
}

void SzybkiPrzebieg::wyladuj() {
  std::uint32_t r = wPowietrzu.top().rekord;
  wPowietrzu.pop();
  Rekord& s = rekordy[r];
  s.czekal = teraz - s.przylot;
  licz.sumaCzekaniaWyladowanych += s.czekal;
  licz.maksCzekaniaWszystkich = std::max(licz.maksCzekaniaWszystkich, s.czekal);
  okno.ladowanie();
  // A countdown of c minutes steps in this tick's ninth step already and
  // ends on its (c + 1)-th step, c ticks from now.
  rozbiegi.push({teraz + rozbieg(s, LADOWANIE), r});
  ++zajetePasy;
}

// A roll ends in the ninth step; its aircraft keeps the runway until the
// eighth step of the next tick.
inline void SzybkiPrzebieg::koniecRozbiegow() {
  while (rozbiegi.top().koniec <= teraz) {
    std::uint32_t r = rozbiegi.top().rekord;
    rozbiegi.pop();
    poLadowaniu.push({rekordy[r].numer, r});
    ++poLadowaniuNaPasie;
  }
}

// --- Gates and parking stands ----------------------------------------------

inline void SzybkiPrzebieg::rozladunek() {
  for (Pozycja brama : wBramie) {
    std::uint32_t r = brama.rekord;
    int a = porcjaObslugi(rekordy[r], PORCJA_1);
    double x = static_cast<double>(a) + static_cast<double>(czasTeraz) +
               p.obslugaStala;
    int b = porcjaObslugi(rekordy[r], PORCJA_2);
    float koniec = static_cast<float>(b + x);
    obslugi.push({koniec, obslugZaczetych++, r});
  }
  wBramie.clear();
}

inline void SzybkiPrzebieg::zPlacuDoBram() {
  int wolne = std::max(otwarteBramy - zajeteBramy, 0);
  auto n = std::min(static_cast<std::size_t>(wolne), naPlacu.size());
  for (std::size_t i = 0; i < n; ++i) {
    wstawOdKonca(wBramie, naPlacu.top());
    naPlacu.pop();
  }
  zajeteBramy += static_cast<int>(n);
  zajeteMiejsca -= static_cast<int>(n);
}

// Off the runway to a gate, else to a stand, else nowhere yet; the runway
// is released in any case. In arrival order: once neither a gate nor a
// stand is free, everybody later stays.
inline void SzybkiPrzebieg::poWyladowaniu() {
  while (!poLadowaniu.empty()) {
    Pozycja x = poLadowaniu.top();
    if (zajeteBramy < otwarteBramy) {
      ++zajeteBramy;
      licz.maksCzekania = std::max(licz.maksCzekania, rekordy[x.rekord].czekal);
      wstawOdKonca(wBramie, x);
    } else if (zajeteMiejsca < p.liczbaMiejsc) {
      ++zajeteMiejsca;
      naPlacu.push(x);
    } else {
      break;
    }
    poLadowaniu.pop();
  }
  zajetePasy -= poLadowaniuNaPasie;
  poLadowaniuNaPasie = 0;
}

// --- Departures ------------------------------------------------------------

inline void SzybkiPrzebieg::usunWystartowane() {
  while (starty.top() == teraz) {
    starty.pop();
    ++licz.sumaStartow;
    --zajetePasy;
  }
}

// The first in arrival order take the free runways.
inline void SzybkiPrzebieg::naPasyStartowe() {
  auto wolne = static_cast<std::size_t>(std::max(wolnePasy(), 0));
  auto n = std::min(wolne, przedStartem.size());
  for (std::size_t i = 0; i < n; ++i) {
    std::uint32_t r = przedStartem.top().rekord;
    przedStartem.pop();
    // Its countdown of c steps from the next tick's third step on, then a
    // tick departed but still on the runway.
    starty.push(teraz + rozbieg(rekordy[r], START) + 2);
    ++zajetePasy;
    okno.start();
    zwolnij(r);
  }
}

// Taxis that end now join the queue, to ask for a runway next tick; they
// end in the order they started.
inline void SzybkiPrzebieg::koniecKolowania() {
  std::size_t n = 0;
  for (; kolujace[n].koniec <= teraz; ++n) {
    std::uint32_t r = kolujace[n].rekord;
    przedStartem.push({rekordy[r].numer, r});
  }
  kolujace.usunPierwsze(n);
}

// A taxi counts down from the next tick's fourth step and ends on its
// (c + 1)-th step.
inline void SzybkiPrzebieg::zaladowaneNaPasy() {
  int koniec = teraz + p.kolowanie + 1;
  // Behind the others, ahead of the step that never ends.
  for (std::uint32_t r : zaladowane) {
    kolujace.push_back(kolujace.back());
    kolujace[kolujace.size() - 2] = {koniec, r};
  }
  zajeteBramy -= static_cast<int>(zaladowane.size());
  zaladowane.clear();
}

// --- Clock, arrivals and gate timers ---------------------------------------

inline void SzybkiPrzebieg::warunkiCzasowe() {
  przesunCzas();
  // Only a tick with an arrival due asks whose rule brings it.
  if (czasTeraz >= czasNowegoSamolotu) {
    if (rozklad.jest()) {
      przylotyZRozkladu();
    } else if (p.wszystkiePrzyloty) {
      while (czasTeraz >= czasNowegoSamolotu) {
        czasNowegoSamolotu = przyloty.poPrzylocie(czasNowegoSamolotu,
                                                  losowania.rnd(stanPrzylotow));
        przylot();
      }
    } else {
      nastepnyPrzylot(czasTeraz);
      przylot();
    }
  }
  while (czasTeraz > obslugi.top().koniec) {
    zaladowane.push_back(obslugi.top().rekord);
    obslugi.pop();
  }
  // The airport adds the minute in double and rounds to float; the sum is
  // exact in double, so one float addition rounds it the same way, sooner.
  czasTeraz += 1.0f;
}

// When every aircraft is only waiting for its gate service, the clock jumps
// to the first service end or the next arrival, whichever comes first.
inline void SzybkiPrzebieg::przesunCzas() {
  auto wObsludze = static_cast<int>(obslugi.size()) - 1;
  if (wObsludze == 0 || wObsludze != naLiscie()) return;
  float zasieg = static_cast<float>(static_cast<double>(czasTeraz) +
                                    ZASIEG_SZUKANIA_OBSLUGI);
  float najblizszy = obslugi.top().koniec;
  if (!(najblizszy < zasieg)) return;
  float cel = std::min(najblizszy, czasNowegoSamolotu);
  if (cel > czasTeraz) czasTeraz = cel;
}

// The aircraft's draws are taken even when the schedule gives its fuel,
// as the airport's aircraft takes them.
void SzybkiPrzebieg::przylot(int paliwo) {
  std::uint32_t r = nowyRekord();
  Rekord& s = rekordy[r];
  s.losy = losowania.nowySamolot();
  s.numer = ++licz.dodanoSamolotow;
  s.przylot = teraz;
  if (paliwo < 0)
    paliwo = Crand::calkowityZ(s.losy.paliwo, p.paliwoOd, p.paliwoDo);
  int termin = teraz + paliwo;
  wPowietrzu.push({termin, s.numer, r});
  maksOczekujacych =
      std::max(maksOczekujacych, static_cast<int>(wPowietrzu.size()));
}

void SzybkiPrzebieg::przylotyZRozkladu() {
  while (czasTeraz >= czasNowegoSamolotu) {
    int paliwo = rozklad.wez().paliwo;
    czasNowegoSamolotu = rozklad.nastepny();
    przylot(paliwo);
  }
}

inline int SzybkiPrzebieg::rozbieg(Rekord& s, Suma ktora) {
  double suma = losowania.suma(s.losy, ktora);
  return Crand::obetnij(
      Crand::normZSumy(suma, p.rozbiegSrednia, p.rozbiegOdchylenie),
      p.rozbiegMin);
}

inline int SzybkiPrzebieg::porcjaObslugi(Rekord& s, Suma ktora) {
  double suma = losowania.suma(s.losy, ktora);
  return Crand::obetnij(
      Crand::normZSumy(suma, p.obslugaSrednia, p.obslugaOdchylenie),
      p.obslugaMin);
}

inline void SzybkiPrzebieg::nastepnyPrzylot(float od) {
  czasNowegoSamolotu = przyloty.nastepny(od, losowania.rnd(stanPrzylotow));
}

// --- Records and lists -----------------------------------------------------

std::uint32_t SzybkiPrzebieg::nowyRekord() {
  if (wolneRekordy.empty()) {
    rekordy.emplace_back();
    return static_cast<std::uint32_t>(rekordy.size() - 1);
  }
  std::uint32_t r = wolneRekordy.back();
  wolneRekordy.pop_back();
  return r;
}

// The short lists take a new element behind every one that goes first, as
// `przed` orders them. Most steps place one element in a list of one or
// two, so the placing is written in place.
template <class Lista>
[[gnu::always_inline]] inline void SzybkiPrzebieg::wstawOdKonca(
    Lista& lista, typename Lista::value_type x) {
  lista.push_back(x);
  std::size_t i = lista.size() - 1;
  for (; i > 0 && przed(x, lista[i - 1]); --i) lista[i] = lista[i - 1];
  lista[i] = x;
}

}  // namespace lotnisko
