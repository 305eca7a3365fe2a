#ifndef LOTNISKO_SZYBKI_PRZEBIEG_H_
#define LOTNISKO_SZYBKI_PRZEBIEG_H_

#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/wynik_przebiegu.h>

#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "swiat/okno_katastrof.h"
#include "swiat/petla_przebiegu.h"
#include "swiat/proces_przylotow.h"
#include "swiat/rozklad_przylotow.h"
#include "swiat/zamkniecia_pasow.h"
#include "szybki/kopiec.h"
#include "szybki/losowania_samolotow.h"

namespace lotnisko {

// The engine of runs without a trace, private to the library: przebiegNumer
// chooses it when nobody watches. It must give exactly the WynikPrzebiegu
// that przeprowadzPrzebieg gives with a Lotnisko of the same set-up and run
// number, every field to the last bit: the test
// tests/szybki_przebieg_test.cpp runs both on a table of set-ups and
// compares them. Lotnisko stays the model, traced and checked step by step;
// this engine only takes a shorter road through the ten steps of a tick,
// in the same run loop and with the same counters.
//
// It walks nobody who cannot move: every phase keeps its own list, ordered
// as the airport serves it (holding aircraft by the minute their fuel runs
// out, then by arrival; gate services by their end; the others by arrival
// or by the tick their step ends), and fuel is counted from the arrival tick
// instead of minute by minute. The engine owns the records of its aircraft
// and reuses them, with its lists, from run to run, so a warm engine
// allocates nothing. One engine serves one thread at a time.
class SzybkiPrzebieg {
 public:
  SzybkiPrzebieg() = default;
  // Its draws in the registers `w`: the tests and benchmarks choose each.
  explicit SzybkiPrzebieg(LosowaniaSamolotow::Wektory w) : losowania(w) {}
  // Run number `numer` of the set-up `p`, as przebiegNumer without a trace.
  // `godziny`, if given, is filled with the run's figures by period.
  WynikPrzebiegu przebieg(const Parametry& p, std::uint32_t numer,
                          const std::atomic<bool>* stop = nullptr,
                          PoGodzinach* godziny = nullptr);

  // The engine as the run loop drives it. The tick is inlined in each of
  // the loop's two forms (with figures by period and without), which the
  // compiler would otherwise not do for a body this long called twice.
  [[gnu::always_inline]] inline void takt();
  static constexpr bool sprawny() { return true; }
  float czas() const { return czasTeraz; }
  const LicznikiRaportu& liczniki() const { return licz; }
  int oczekujacych() const { return static_cast<int>(wPowietrzu.size()); }
  StanLotniska stan() const {
    return {zajetePasy,       zajeteBramy, zajeteMiejsca,
            maksOczekujacych, naLiscie(),  czasTeraz};
  }

 private:
  struct Rekord {
    LosowaniaSamolotu losy;
    int numer = 0;
    int przylot = 0;  // the tick it arrived in
    int czekal = 0;   // minutes it held in the air, known once it lands
  };
  // A holding aircraft: `termin` is the last tick it still has fuel after.
  struct Oczekujacy {
    int termin;
    int numer;
    std::uint32_t rekord;
  };
  // A step that ends in a known tick: a landing roll or a taxi.
  struct Krok {
    int koniec;
    std::uint32_t rekord;
  };
  // An aircraft in a list kept in arrival order.
  struct Pozycja {
    int numer;
    std::uint32_t rekord;
  };
  // A gate service; equal ends come out in the order the services began.
  struct Obsluga {
    float koniec;
    std::uint32_t kolejna;
    std::uint32_t rekord;
  };
  // The orders of the heaps: the least fuel, then the earlier arrival; the
  // earlier end; the earlier arrival; the earlier end, then the earlier
  // start.
  struct PierwszyDoLadowania {
    bool operator()(Oczekujacy a, Oczekujacy b) const {
      return a.termin != b.termin ? a.termin < b.termin : a.numer < b.numer;
    }
  };
  struct WczesniejszyKoniec {
    bool operator()(Krok a, Krok b) const { return a.koniec < b.koniec; }
    bool operator()(int a, int b) const { return a < b; }
    bool operator()(Obsluga a, Obsluga b) const {
      return a.koniec != b.koniec ? a.koniec < b.koniec : a.kolejna < b.kolejna;
    }
  };
  struct WczesniejszyPrzylot {
    bool operator()(Pozycja a, Pozycja b) const { return a.numer < b.numer; }
  };

  // A list that loses elements at its head: they are only stepped over,
  // and the storage is compacted once they are the larger part, so taking
  // the first ones moves nothing. Indices count from the head.
  template <class T>
  class Kolejka {
   public:
    using value_type = T;
    bool empty() const { return glowa == el.size(); }
    std::size_t size() const { return el.size() - glowa; }
    T& operator[](std::size_t i) { return el[glowa + i]; }
    T& front() {
      assert(!empty());
      return el[glowa];
    }
    T& back() { return el.back(); }
    void push_back(T x) { el.push_back(x); }
    void assign(std::size_t n, T x) {
      el.assign(n, x);
      glowa = 0;
    }
    void clear() { assign(0, T{}); }
    void usunPierwsze(std::size_t ile) {
      assert(ile <= size());
      glowa += ile;
      if (glowa >= 16 && 2 * glowa >= el.size()) {
        el.erase(el.begin(), el.begin() + static_cast<std::ptrdiff_t>(glowa));
        glowa = 0;
      }
    }

   private:
    std::vector<T> el;
    std::size_t glowa = 0;
  };

  bool przyjmij(const Parametry& ustawienia);
  void zacznij();
  // The steps of the tick, and what they call in every tick, are inlined
  // wherever the tick is: once each was called from one place, but the
  // tick now has two, and the compiler would leave them out of line.
  [[gnu::noinline]] void zamknijWedlugPory();
  [[gnu::always_inline]] inline void zuzyjPaliwo();
  void laduj(bool pilnie);
  [[gnu::always_inline]] inline bool ktosLaduje(bool pilnie) const;
  [[gnu::always_inline]] inline void odmowaMiejsc(bool pilnie);
  [[gnu::always_inline]] inline void rozbil(std::uint32_t r);
  void wyladuj();
  [[gnu::always_inline]] inline void usunWystartowane();
  [[gnu::always_inline]] inline void naPasyStartowe();
  [[gnu::always_inline]] inline void koniecKolowania();
  [[gnu::always_inline]] inline void zaladowaneNaPasy();
  [[gnu::always_inline]] inline void rozladunek();
  [[gnu::always_inline]] inline void zPlacuDoBram();
  [[gnu::always_inline]] inline void poWyladowaniu();
  [[gnu::always_inline]] inline void koniecRozbiegow();
  [[gnu::always_inline]] inline void warunkiCzasowe();
  [[gnu::always_inline]] inline void przesunCzas();
  void przylot(int paliwo = -1);
  // Out of line: a day without a schedule never calls it.
  [[gnu::noinline]] void przylotyZRozkladu();
  [[gnu::always_inline]] inline void nastepnyPrzylot(float od);
  // The normal draws of an aircraft, from its sums in their order.
  enum Suma : std::size_t { LADOWANIE, PORCJA_1, PORCJA_2, START };
  [[gnu::always_inline]] inline int rozbieg(Rekord& s, Suma ktora);
  [[gnu::always_inline]] inline int porcjaObslugi(Rekord& s, Suma ktora);

  std::uint32_t nowyRekord();
  void zwolnij(std::uint32_t r) { wolneRekordy.push_back(r); }
  // Which of two elements of a short list goes first: the earlier arrival.
  static bool przed(Pozycja a, Pozycja b) { return a.numer < b.numer; }
  template <class Lista>
  void wstawOdKonca(Lista& lista, typename Lista::value_type x);
  int wolnePasy() const { return otwartePasy - zajetePasy; }
  int naLiscie() const { return licz.dodanoSamolotow - licz.sumaStartow; }

  Parametry p;
  bool przyjete = false;  // p holds a set-up checked good
  std::vector<Rekord> rekordy;
  std::vector<std::uint32_t> wolneRekordy;

  // The lists of the phases. Those filled in any order are heaps, so a
  // crowd of any size costs O(log n) an aircraft; each heap of ends holds
  // a step that never ends, so that it is never empty. The lists filled in
  // the order they are served (`kolujace`) is a queue.
  // Each heap is given an element that goes before any aircraft.
  static constexpr int ZAWSZE_PRZED = std::numeric_limits<int>::min();
  Kopiec<Oczekujacy, PierwszyDoLadowania> wPowietrzu{
      {ZAWSZE_PRZED, ZAWSZE_PRZED, 0}};
  Kopiec<Krok, WczesniejszyKoniec> rozbiegi{{ZAWSZE_PRZED, 0}};  // rolls
  Kopiec<Pozycja, WczesniejszyPrzylot> poLadowaniu{{ZAWSZE_PRZED, 0}};
  int poLadowaniuNaPasie = 0;  // of those, still on their runway
  Kopiec<Pozycja, WczesniejszyPrzylot> naPlacu{{ZAWSZE_PRZED, 0}};
  std::vector<Pozycja> wBramie;  // in arrival order
  Kopiec<Obsluga, WczesniejszyKoniec> obslugi{
      {-std::numeric_limits<float>::infinity(), 0, 0}};
  std::uint32_t obslugZaczetych = 0;
  std::vector<std::uint32_t> zaladowane;
  Kolejka<Krok> kolujace;  // in the order they started, and end
  Kopiec<Pozycja, WczesniejszyPrzylot> przedStartem{{ZAWSZE_PRZED, 0}};
  // The tick each take-off leaves its runway.
  Kopiec<int, WczesniejszyKoniec> starty{ZAWSZE_PRZED};

  LosowaniaSamolotow losowania;
  std::int32_t stanPrzylotow = 0;  // the generator of the arrivals
  int teraz = 0;                   // ticks so far, the one in progress included
  float czasTeraz = 0.0f;
  float czasNowegoSamolotu = 0.0f;
  ProcesPrzylotow przyloty;
  ZamknieciaPasow zamkniecia;
  int otwartePasy = 0;          // runways not closed in the tick in progress
  int otwarteBramy = 0;         // and gates
  double zmianaZamkniec = 0.0;  // when they are to be counted again
  int zajetePasy = 0;
  int zajeteBramy = 0;
  int zajeteMiejsca = 0;
  int maksOczekujacych = 0;  // counted on arrival, the only way in
  LicznikiRaportu licz;
  OknoKatastrof okno;
  RozkladPrzylotow rozklad;  // last: a day without one never reads it
};

}  // namespace lotnisko

#endif  // LOTNISKO_SZYBKI_PRZEBIEG_H_
