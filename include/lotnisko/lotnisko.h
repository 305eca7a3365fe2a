#ifndef LOTNISKO_LOTNISKO_H_
#define LOTNISKO_LOTNISKO_H_

#include <lotnisko/crand.h>
#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>
#include <lotnisko/wynik_przebiegu.h>

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <ostream>
#include <vector>

namespace lotnisko {

// Parts of the airport that live in the library only: this header knows
// them by name, so a program that drives the ticks needs none of them.
class LicznikFaz;
class OknoKatastrof;
class PasyStartowe;
class ProcesPrzylotow;
class RozkladPrzylotow;
class Samolot;
class ZamknieciaPasow;

// The airport: its set-up, counters, runways and every aircraft in the
// system. One tick, symulacja(), is ten steps in a fixed order; the order
// decides how many ticks each move of an aircraft takes.
//
// The airport owns its aircraft (created on arrival, destroyed after
// take-off; crashed ones stay) and its runway set, which only refers to
// them. Each step walks only the aircraft in the phases it can move, in
// arrival order, from the airport's index of phases; the least fuel and the
// earliest end of service are read from it, and holding aircraft burn their
// fuel all at once. A tick costs what moves in it, so a crowd that waits
// (crashed aircraft, departures waiting for a runway in an overload) costs
// nothing. It writes its trace and report to the
// stream it is given, one flushed line at a time; without a stream it formats
// nothing. It tells the observer it is given, if any, about every event;
// without one it builds none.
class Lotnisko {
 public:
  explicit Lotnisko(const Parametry& p = Parametry{},
                    std::ostream* slad = nullptr);
  ~Lotnisko();
  Lotnisko(const Lotnisko&) = delete;
  Lotnisko& operator=(const Lotnisko&) = delete;

  void symulacja();
  void status() {}
  int wystartowanych() const { return liczniki.sumaStartow; }
  void statystykiKonca(int wystartowalo);

  int dodajSamolot(std::unique_ptr<Samolot> s);
  void dodajSamolot();
  void dodajSamoloty(int n);

  // The ten steps of a tick, in their order.
  void zuzyjPaliwo();
  void pilneLadowania();
  void usunWystartowaneSamoloty();
  void kolujaceNaPasyStartowe();
  void zaladowaneNaPasyStartowe();
  void rozladunekWbramie();
  void przejscieDoBramy();
  void przejscieDoBramyPoWyladowaniu();
  void ladujOczekujacymi();
  int warunkiCzasowe();

  int przesunCzas();
  Samolot* czasNajblizszyDowolny();
  Samolot* czasNajblizszy();
  Samolot* minPaliwo();
  int ladujSamolotem(Samolot* s);

  // What the airport looks like now. The aircraft and the runways are
  // read through the library's own headers (src/model/), as its tests do.
  using ListaSamolotow = std::list<std::unique_ptr<Samolot>>;
  const ListaSamolotow& samolotyNaLiscie() const { return samoloty; }
  const PasyStartowe& pasyStartowe() const { return pasy; }
  int liczbaOczekujacych() const;
  int getZajeteBramy() const { return zajeteBramy; }
  int getZajeteMiejsca() const { return zajeteMiejsca; }
  int getLiczbaBram() const { return liczbaBram; }
  int getLiczbaMiejsc() const { return liczbaMiejsc; }
  // The counters of the end report, as they stand.
  const LicznikiRaportu& licznikiRaportu() const { return liczniki; }
  int getKatastrofy() const { return liczniki.katastrofy; }
  int getMinimalnePaliwo() const { return liczniki.minimalnePaliwo; }
  // Some aircraft held in the air: getMinimalnePaliwo() is a fuel it had.
  bool getKtosCzekal() const { return liczniki.ktosCzekal; }
  int getNumerNastepnego() const { return liczniki.dodanoSamolotow + 1; }
  int getMaksCzekania() const { return liczniki.maksCzekania; }
  std::int64_t getSumaCzekania() const { return liczniki.sumaCzekania; }
  int getSumaWyladowanych() const { return liczniki.sumaWyladowanych; }
  int getSumaPilnych() const { return liczniki.sumaPilnych; }
  float getCzasTeraz() const { return czasTeraz; }
  float getCzasNowegoSamolotu() const { return czasNowegoSamolotu; }
  int dodanoSamolotow() const { return liczniki.dodanoSamolotow; }
  double sredniCzasOczekiwania() const;
  // The trace is given and could be written so far (or there is none).
  bool sladSprawny() const { return slad == nullptr || slad->good(); }
  std::ostream* getSlad() const { return slad; }
  // Where the trace and the report go from now on (nowhere: nullptr). A
  // run made quietly can still print its report at the end.
  void ustawSlad(std::ostream* s) { slad = s; }
  // From now on `o` (if not null) hears of every event; it must outlive the
  // airport's run.
  void ustawObserwatora(Obserwator* o);

 private:
  friend class LotniskoTest;

  void ustawParametry(const Parametry& p);
  void nastepnyPrzylot(float od);
  void przylotyZRozkladu();
  void przejdzDoBramy(Samolot* s);
  void przejdzDoPlacuPostojowego(Samolot* s);
  void sprawzCzyNieCzekalWiecej(const Samolot* s);
  void rozpocznijProcedurePrzybramowa(Samolot* s);
  void rozpocznijProcedureKolowania(Samolot* s);
  int ustawPozycjeStartowa(Samolot* s);
  void oczekujDoZakonczeniaLadowania(Samolot* s);
  void oczekujDoZakonczeniaProceduryStartowej(Samolot* s);
  void usunWystartowanySamolot(Samolot* s);
  void zwolnijSerwisowane();
  ListaSamolotow::iterator& miejsceNaLiscie(const Samolot* s);
  // `s` has crashed: it stays in the list, but will never depart.
  void rozbityNaLiscie(const Samolot* s);
  // `s` leaves the list, and is destroyed.
  void usunZListy(const Samolot* s);
  void zapomnijMiejsca();
  // Tells the observer, if there is one, that `s` (or, without an
  // aircraft, the clock) had this event, on runway `pas` if not 0.
  void zglos(RodzajZdarzenia r, const Samolot* s, int pas = 0) {
    if (obserwator != nullptr) powiadom(r, s, pas);
  }
  void zglosNaPasie(RodzajZdarzenia rodzaj, const Samolot* samolot);
  void powiadom(RodzajZdarzenia r, const Samolot* s, int pas,
                PrzyczynaKatastrofy przyczyna = PrzyczynaKatastrofy::PASY);
  void rozbil(const Samolot* s);
  void wyladowal(const Samolot* s);
  void czekalWPowietrzu(const Samolot* s);
  bool ktosWFazie(int faza) const;

  // Calls `dzialanie` for each aircraft in `faza`, in list order. A step
  // moves only the aircraft it is given, and only on to a later phase, so
  // the walk meets each of them once.
  template <class Dzialanie>
  void dlaFazy(int faza, Dzialanie dzialanie);
  // The same while `dalej()` holds; once it does not, nobody later in the
  // walk could move either.
  template <class Dalej, class Dzialanie>
  void dlaFazyDopoki(int faza, Dalej dalej, Dzialanie dzialanie);

  // Every aircraft in the counting phase `faza` steps its countdown: those
  // at zero end their step by `koniec`, which moves them on, in list
  // order; the others count down a minute together.
  template <class Koniec>
  void odliczajWFazie(int faza, Koniec koniec);

  // One line of trace or report, flushed; nothing at all without a stream.
  template <class... T>
  void piszLinie(const T&... czesci) {
    if (slad == nullptr) return;
    (piszCzesc(*slad, czesci), ...);
    *slad << std::endl;
  }
  // Numbers come out as the stream's default format would write them (six
  // significant digits, no trailing zeros), but without its slow path.
  static void piszCzesc(std::ostream& o, double x);
  static void piszCzesc(std::ostream& o, float x) {
    piszCzesc(o, static_cast<double>(x));
  }
  template <class T>
  static void piszCzesc(std::ostream& o, const T& x) {
    o << x;
  }

  int liczbaPasow = 0;
  int liczbaMiejsc = 0;
  int zajeteMiejsca = 0;
  int liczbaBram = 0;
  int zajeteBramy = 0;
  float samolotowNaGodzine = 1.0f;
  Parametry reguly;  // the aircraft refer to it for their draws
  // The index and the runways live in the library only: owned here and
  // reached by the names below. The index outlives the aircraft, which
  // count themselves in it.
  std::unique_ptr<LicznikFaz> wlasnyLicznik;
  std::unique_ptr<PasyStartowe> wlasnePasy;
  LicznikFaz& licznik = *wlasnyLicznik;
  PasyStartowe& pasy = *wlasnePasy;
  ListaSamolotow samoloty;  // every aircraft, crashed ones too
  // Where each aircraft is in the list, by its place in list order, from
  // the first one that can still depart on; those that cannot (departed or
  // crashed) are marked by the end of the list.
  std::deque<ListaSamolotow::iterator> naLiscie;
  std::int64_t pierwszeNaLiscie = 0;
  Crand generator{Crand::ZIARNO_ZEGAROWE};
  LicznikiRaportu liczniki;
  // Lives in the library only: the public header knows it by name.
  std::unique_ptr<OknoKatastrof> okno;
  std::unique_ptr<ProcesPrzylotow> przyloty;
  std::unique_ptr<ZamknieciaPasow> zamkniecia;
  std::unique_ptr<RozkladPrzylotow> rozklad;
  int otwarteBramy = 0;  // gates not closed in the tick in progress
  // The flight of each aircraft of a schedule, by its number from 1.
  std::vector<int> lotySamolotow;
  float czasTeraz = 0.0f;
  float czasNowegoSamolotu = 0.0f;
  std::ostream* slad;
  Obserwator* obserwator = nullptr;
};

}  // namespace lotnisko

#endif  // LOTNISKO_LOTNISKO_H_
