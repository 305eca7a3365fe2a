// Both engines of a run without a trace, side by side on the same run
// numbers: the airport itself (Lotnisko, the model) and SzybkiPrzebieg,
// which gives the same figures; and beside them the floor of such a run,
// what any engine must at least do. One iteration is a whole batch of runs;
// the counter us_na_przebieg is the time of one run.
#include <benchmark/benchmark.h>
#include <lotnisko/crand.h>
#include <lotnisko/lotnisko.h>
#include <lotnisko/obserwator.h>
#include <lotnisko/parametry.h>
#include <lotnisko/po_godzinach.h>
#include <lotnisko/przebieg.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "swiat/proces_przylotow.h"
#include "szybki/losowania_samolotow.h"
#include "szybki/szybki_przebieg.h"

namespace lotnisko {

namespace {

WynikPrzebiegu model(const Parametry& p, std::uint32_t numer) {
  Crand::ustalZegar(numer);
  Lotnisko lotnisko(p);
  WynikPrzebiegu w = przeprowadzPrzebieg(lotnisko, p);
  Crand::przywrocZegar();
  return w;
}

struct Model {
  WynikPrzebiegu operator()(const Parametry& p, std::uint32_t numer) {
    return model(p, numer);
  }
};

struct Szybki {
  SzybkiPrzebieg silnik;
  WynikPrzebiegu operator()(const Parametry& p, std::uint32_t numer) {
    return silnik.przebieg(p, numer);
  }
};

// A calendar of whole ticks: a ring of one bucket a tick, longer than any
// step of an aircraft's life; the events of one tick come out in the order
// they went in. No comparison of keys at all, so the cheapest calendar.
class KalendarzTaktow {
 public:
  void push(std::uint64_t z) {
    kubelki[(z >> 32) % ROZMIAR].push_back(z);
    ++ile;
  }
  bool empty() const { return ile == 0; }
  std::uint64_t top() {
    while (czytane == kubelki[teraz % ROZMIAR].size()) {
      kubelki[teraz++ % ROZMIAR].clear();
      czytane = 0;
    }
    return kubelki[teraz % ROZMIAR][czytane];
  }
  void pop() {
    ++czytane;
    --ile;
  }

 private:
  static constexpr std::size_t ROZMIAR = 4096;
  std::array<std::vector<std::uint64_t>, ROZMIAR> kubelki{};
  std::size_t teraz = 0, czytane = 0, ile = 0;
};

using KalendarzKopca =
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>,
                        std::greater<>>;

// The floor of a quiet run: the draws of its aircraft and of their
// arrivals, the same vector draws the engine makes, and a calendar of the
// events of their lives (each change of phase, from the arrival to the
// departure), pushed and popped in the order of their times: a heap, or
// the ring of ticks above. No rule of the airport is applied: nobody waits
// for a runway, a gate or a stand.
template <class Kalendarz>
class Podloga {
 public:
  // Each run's number of aircraft, as the engine counts them.
  explicit Podloga(const Parametry& ustawienia, std::uint32_t n)
      : p(ustawienia) {
    SzybkiPrzebieg silnik;
    for (std::uint32_t numer = 1; numer <= n; ++numer)
      samolotow.push_back(silnik.przebieg(p, numer).dodanoSamolotow);
  }

  std::uint64_t operator()(const Parametry&, std::uint32_t numer) {
    losowania.zacznij(numer);
    stanPrzylotow = Crand::ZIARNO_ZEGAROWE;
    samoloty.resize(static_cast<std::size_t>(samolotow[numer - 1]));
    czasPrzylotu = static_cast<float>(przerwa());
    kalendarz.push(klucz(przylotW(), 0, PRZYLOT));
    std::uint64_t suma = 0;
    while (!kalendarz.empty()) suma += nastepne();
    return suma;
  }

 private:
  // The steps of an aircraft's life, each the change to its next phase.
  enum Krok : std::uint32_t {
    PRZYLOT,
    LADOWANIE,
    KONIEC_ROZBIEGU,
    W_BRAMIE,
    OBSLUGA,
    KONIEC_OBSLUGI,
    KOLOWANIE,
    KONIEC_KOLOWANIA,
    START,
    WYSTARTOWAL,
    KROKOW
  };
  // An event is one integer, ordered by its tick first: the calendar's
  // comparisons are those of plain numbers.
  static std::uint64_t klucz(std::uint32_t takt, std::uint32_t samolot,
                             std::uint32_t krok) {
    return (std::uint64_t{takt} << 32) | (samolot << 4) | krok;
  }
  std::uint32_t przylotW() const {
    return static_cast<std::uint32_t>(czasPrzylotu) + 1;
  }

  // One event: the next of its aircraft is put in the calendar, and an
  // arrival brings the next arrival too.
  std::uint64_t nastepne() {
    std::uint64_t z = kalendarz.top();
    kalendarz.pop();
    auto takt = static_cast<std::uint32_t>(z >> 32);
    auto samolot = static_cast<std::uint32_t>(z) >> 4;
    std::uint32_t krok = z & 15u;
    if (krok == PRZYLOT) przylot(samolot);
    if (krok + 1 < KROKOW)
      kalendarz.push(klucz(takt + samoloty[samolot][krok], samolot, krok + 1));
    return z;
  }

  // The aircraft's draws, and the length of each step of its life. It lands
  // the tick after it arrives: its fuel is drawn, as the engine draws it,
  // but it never runs short.
  void przylot(std::uint32_t samolot) {
    LosowaniaSamolotu s = losowania.nowySamolot();
    std::array<std::uint32_t, KROKOW>& t = samoloty[samolot];
    t.fill(1);
    t[PRZYLOT] =
        Crand::calkowityZ(s.paliwo, p.paliwoOd, p.paliwoDo) > 0 ? 1 : 2;
    t[LADOWANIE] = static_cast<std::uint32_t>(rozbieg(s, 0));
    t[OBSLUGA] = static_cast<std::uint32_t>(porcja(s, 1) + porcja(s, 2) +
                                            p.obslugaStala);
    t[KOLOWANIE] = static_cast<std::uint32_t>(p.kolowanie);
    t[START] = static_cast<std::uint32_t>(rozbieg(s, 3) + 1);
    if (samolot + 1 < samoloty.size()) {
      czasPrzylotu += static_cast<float>(przerwa());
      kalendarz.push(klucz(przylotW(), samolot + 1, PRZYLOT));
    }
  }

  int rozbieg(LosowaniaSamolotu& s, std::size_t ktora) {
    return Crand::obetnij(
        Crand::normZSumy(losowania.suma(s, ktora), p.rozbiegSrednia,
                         p.rozbiegOdchylenie),
        p.rozbiegMin);
  }
  int porcja(LosowaniaSamolotu& s, std::size_t ktora) {
    return Crand::obetnij(
        Crand::normZSumy(losowania.suma(s, ktora), p.obslugaSrednia,
                         p.obslugaOdchylenie),
        p.obslugaMin);
  }
  double przerwa() {
    double lambda = static_cast<double>(p.samolotowNaGodzine) / 60.0;
    return Crand::poPrzerwieZ(losowania.rnd(stanPrzylotow), lambda);
  }

  Parametry p;
  std::vector<int> samolotow;
  LosowaniaSamolotow losowania;
  std::int32_t stanPrzylotow = 0;
  float czasPrzylotu = 0.0f;
  std::vector<std::array<std::uint32_t, KROKOW>> samoloty;
  Kalendarz kalendarz;
};

// Runs 1 .. n of `p` through `silnik`, again and again.
template <class Silnik>
void partia(benchmark::State& state, Silnik& silnik, const Parametry& p,
            std::uint32_t n) {
  for (auto _ : state)
    for (std::uint32_t numer = 1; numer <= n; ++numer) {
      auto w = silnik(p, numer);
      benchmark::DoNotOptimize(w);
    }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["us_na_przebieg"] = benchmark::Counter(
      n * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                    benchmark::Counter::kInvert);
}

template <class Silnik>
void partia(benchmark::State& state, const Parametry& p, std::uint32_t n) {
  Silnik silnik;
  partia(state, silnik, p, n);
}

// The airport's own set-up, 8.4 arrivals an hour.
constexpr std::uint32_t PRZEBIEGOW_DOMYSLNYCH = 500;

void BM_ModelDomyslny(benchmark::State& state) {
  partia<Model>(state, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
}
void BM_SzybkiDomyslny(benchmark::State& state) {
  partia<Szybki>(state, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
}
void BM_PodlogaDomyslna(benchmark::State& state) {
  Podloga<KalendarzKopca> podloga(Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
  partia(state, podloga, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
}
void BM_PodlogaTaktowDomyslna(benchmark::State& state) {
  Podloga<KalendarzTaktow> podloga(Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
  partia(state, podloga, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
}
BENCHMARK(BM_ModelDomyslny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzybkiDomyslny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PodlogaDomyslna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PodlogaTaktowDomyslna)->Unit(benchmark::kMillisecond);

// --- The measured bound: the draws alone, and the events alone -----------
//
// Two parts that no engine of these runs can do without, each timed alone
// over the same 500 runs: every draw a run makes, and every event of the
// run handled in its order. Their sum is the bound the engine is held to;
// the engine on each path of the draws shows what the draws cost it.

using Wektory = LosowaniaSamolotow::Wektory;

// Each run's number of aircraft, as the engine counts them.
std::vector<int> samolotowPrzebiegow(const Parametry& p, std::uint32_t n) {
  SzybkiPrzebieg silnik;
  std::vector<int> samolotow;
  for (std::uint32_t numer = 1; numer <= n; ++numer)
    samolotow.push_back(silnik.przebieg(p, numer).dodanoSamolotow);
  return samolotow;
}

// Every draw of a quiet run, in the registers `w`, turned into what the
// run uses: each arrival's time, each aircraft's fuel, and its four normal
// draws in minutes (its rolls and the portions of its gate service). The
// engine makes no other draw; nothing else of the run is done.
class TylkoLosowania {
 public:
  TylkoLosowania(const Parametry& ustawienia, std::uint32_t n, Wektory w)
      : p(ustawienia), samolotow(samolotowPrzebiegow(p, n)), losowania(w) {
    przyloty.zacznij(p);
  }

  double operator()(const Parametry&, std::uint32_t numer) {
    losowania.zacznij(numer);
    std::int32_t stan = Crand::ZIARNO_ZEGAROWE;
    float czas = przyloty.nastepny(0.0f, losowania.rnd(stan));
    double suma = 0.0;
    for (int i = 0; i < samolotow[numer - 1]; ++i) {
      czas = przyloty.nastepny(czas, losowania.rnd(stan));
      suma += samolot() + static_cast<double>(czas);
    }
    return suma;
  }

 private:
  int samolot() {
    LosowaniaSamolotu s = losowania.nowySamolot();
    int minut = Crand::calkowityZ(s.paliwo, p.paliwoOd, p.paliwoDo);
    for (std::size_t k = 0; k < s.sumy.size(); ++k) {
      bool rozbieg = k == 0 || k == 3;
      minut += Crand::obetnij(
          Crand::normZSumy(losowania.suma(s, k),
                           rozbieg ? p.rozbiegSrednia : p.obslugaSrednia,
                           rozbieg ? p.rozbiegOdchylenie : p.obslugaOdchylenie),
          rozbieg ? p.rozbiegMin : p.obslugaMin);
    }
    return minut;
  }

  Parametry p;
  std::vector<int> samolotow;
  LosowaniaSamolotow losowania;
  ProcesPrzylotow przyloty;
};

// One event of a recorded run: what happened, to whom, and when.
struct ZapisaneZdarzenie {
  float czas;
  std::uint32_t samolot;
  RodzajZdarzenia rodzaj;
};

// Writes down every event the airport tells of.
class Zapisywacz : public Obserwator {
 public:
  explicit Zapisywacz(std::vector<ZapisaneZdarzenie>& dokad) : zapis(dokad) {}
  void zdarzenie(const Zdarzenie& z) override {
    zapis.push_back({z.czas, static_cast<std::uint32_t>(z.samolot), z.rodzaj});
  }

 private:
  std::vector<ZapisaneZdarzenie>& zapis;
};

// The events of real runs, recorded once from the airport, then handled in
// their order with one dispatch each: every aircraft's phase and the count
// of each phase kept, and what each kind of event adds to the figures
// (waiting, runways taken, take-offs, crashes). Nothing is drawn, nothing
// searched: the order is already known.
class TylkoZdarzenia {
 public:
  explicit TylkoZdarzenia(const Parametry& p, std::uint32_t n) {
    Zapisywacz zapisywacz(zdarzenia);
    for (std::uint32_t numer = 1; numer <= n; ++numer) {
      poczatki.push_back(zdarzenia.size());
      przebiegNumer(p, numer, nullptr, nullptr, &zapisywacz);
    }
    poczatki.push_back(zdarzenia.size());
    std::uint32_t najwiecej = 0;
    for (const ZapisaneZdarzenie& z : zdarzenia)
      najwiecej = std::max(najwiecej, z.samolot);
    faza.resize(najwiecej + 1);
    przylot.resize(najwiecej + 1);
  }

  double operator()(const Parametry&, std::uint32_t numer) {
    std::fill(faza.begin(), faza.end(), BEZ_FAZY);
    ile = {};
    wynik = {};
    for (std::size_t i = poczatki[numer - 1]; i < poczatki[numer]; ++i)
      obsluz(zdarzenia[i]);
    return wynik.czekanie + wynik.pasy + wynik.startow + wynik.katastrof +
           wynik.najwiecejWPowietrzu + static_cast<double>(wynik.teraz);
  }

  // Events a run, on average.
  double naPrzebieg() const {
    return static_cast<double>(zdarzenia.size()) /
           static_cast<double>(poczatki.size() - 1);
  }

 private:
  static constexpr std::size_t RODZAJOW =
      static_cast<std::size_t>(RodzajZdarzenia::SKOK_CZASU) + 1;
  static constexpr std::uint8_t BEZ_FAZY = RODZAJOW;

  void obsluz(const ZapisaneZdarzenie& z) {
    std::uint32_t s = z.samolot;
    auto r = static_cast<std::uint8_t>(z.rodzaj);
    --ile[faza[s]];
    faza[s] = r;
    ++ile[r];
    switch (z.rodzaj) {
      case RodzajZdarzenia::PRZYLOT:
        przylot[s] = z.czas;
        wynik.najwiecejWPowietrzu = std::max(wynik.najwiecejWPowietrzu, ile[r]);
        break;
      case RodzajZdarzenia::LADOWANIE:
      case RodzajZdarzenia::LADOWANIE_PILNE:
        wynik.czekanie += static_cast<double>(z.czas - przylot[s]);
        ++wynik.pasy;
        break;
      case RodzajZdarzenia::START:
        ++wynik.pasy;
        break;
      case RodzajZdarzenia::WYSTARTOWAL:
        ++wynik.startow;
        break;
      case RodzajZdarzenia::KATASTROFA:
        ++wynik.katastrof;
        break;
      case RodzajZdarzenia::SKOK_CZASU:
        wynik.teraz = z.czas;
        break;
      default:
        break;
    }
  }

  struct Wynik {
    double czekanie = 0.0;
    int pasy = 0, startow = 0, katastrof = 0, najwiecejWPowietrzu = 0;
    float teraz = 0.0f;
  };

  std::vector<ZapisaneZdarzenie> zdarzenia;
  std::vector<std::size_t> poczatki;  // of each run, and the end of the last
  std::vector<std::uint8_t> faza;     // each aircraft's last event
  std::vector<float> przylot;
  std::array<int, RODZAJOW + 1> ile{};  // aircraft in each phase
  Wynik wynik;
};

bool bezWektorow(benchmark::State& state, Wektory w) {
  if (LosowaniaSamolotow::dostepne(w)) return false;
  state.SkipWithError("this processor lacks the registers of this path");
  return true;
}

// The draws alone, on the widest path the processor has, and on each.
void BM_LosowaniaDomyslne(benchmark::State& state, Wektory w) {
  if (bezWektorow(state, w)) return;
  TylkoLosowania losowania(Parametry{}, PRZEBIEGOW_DOMYSLNYCH, w);
  partia(state, losowania, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
}
BENCHMARK_CAPTURE(BM_LosowaniaDomyslne, najszersze,
                  LosowaniaSamolotow::najszersze())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LosowaniaDomyslne, avx512, Wektory::AVX512)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LosowaniaDomyslne, avx2, Wektory::AVX2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LosowaniaDomyslne, sse2, Wektory::SSE2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LosowaniaDomyslne, po_kolei, Wektory::BRAK)
    ->Unit(benchmark::kMillisecond);

// The recorded events alone; zdarzen_na_przebieg is how many a run has.
void BM_ZdarzeniaDomyslne(benchmark::State& state) {
  TylkoZdarzenia zdarzenia(Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
  partia(state, zdarzenia, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
  state.counters["zdarzen_na_przebieg"] = zdarzenia.naPrzebieg();
}
BENCHMARK(BM_ZdarzeniaDomyslne)->Unit(benchmark::kMillisecond);

// The engine with its draws on each path: how much the path matters to a
// whole run.
void BM_SzybkiDomyslnyWektory(benchmark::State& state, Wektory w) {
  if (bezWektorow(state, w)) return;
  Szybki szybki{SzybkiPrzebieg(w)};
  partia(state, szybki, Parametry{}, PRZEBIEGOW_DOMYSLNYCH);
}
BENCHMARK_CAPTURE(BM_SzybkiDomyslnyWektory, avx512, Wektory::AVX512)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzybkiDomyslnyWektory, avx2, Wektory::AVX2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzybkiDomyslnyWektory, sse2, Wektory::SSE2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SzybkiDomyslnyWektory, po_kolei, Wektory::BRAK)
    ->Unit(benchmark::kMillisecond);

// A day of 18 hours, runs 1 .. 200: at one rate, and with the same mean
// demand in two banks and a runway closed for 90 minutes. us_na_samolot is
// the cost of one arrival, which the two must keep close.
constexpr std::uint32_t PRZEBIEGOW_DNIA = 200;

Parametry dzien(bool zProfilem) {
  Parametry p;
  p.startowDoKonca = std::numeric_limits<int>::max();
  p.koniecDnia = 18 * 60;
  p.samolotowNaGodzine = zProfilem ? 5.0f : 7.0f;
  if (zProfilem) {
    p.przyloty = {{60, 16.0}, {180, 5.0}, {720, 14.0}, {840, 5.0}};
    p.zamkniecia = {{540, 630, 1}};
  }
  return p;
}

// With `godzinami`, the run also counts its figures by hour.
void dzienSzybko(benchmark::State& state, bool zProfilem,
                 bool godzinami = false) {
  Parametry p = dzien(zProfilem);
  SzybkiPrzebieg silnik;
  PoGodzinach godziny;
  double samolotow = 0.0;
  for (auto _ : state)
    for (std::uint32_t numer = 1; numer <= PRZEBIEGOW_DNIA; ++numer) {
      WynikPrzebiegu w =
          silnik.przebieg(p, numer, nullptr, godzinami ? &godziny : nullptr);
      samolotow += w.dodanoSamolotow;
      benchmark::DoNotOptimize(w);
    }
  state.counters["us_na_samolot"] =
      benchmark::Counter(samolotow * 1e-6, benchmark::Counter::kIsRate |
                                               benchmark::Counter::kInvert);
}

void BM_SzybkiDzienStaly(benchmark::State& state) { dzienSzybko(state, false); }
void BM_SzybkiDzienZProfilem(benchmark::State& state) {
  dzienSzybko(state, true);
}
void BM_SzybkiDzienZGodzinami(benchmark::State& state) {
  dzienSzybko(state, true, true);
}
BENCHMARK(BM_SzybkiDzienStaly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzybkiDzienZProfilem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzybkiDzienZGodzinami)->Unit(benchmark::kMillisecond);

// Overload: 20 arrivals an hour, crashed aircraft piling up in the list.
constexpr std::uint32_t PRZEBIEGOW_W_PRZECIAZENIU = 50;

Parametry przeciazenie() {
  Parametry p;
  p.samolotowNaGodzine = 20.0f;
  return p;
}

void BM_ModelPrzeciazenie(benchmark::State& state) {
  partia<Model>(state, przeciazenie(), PRZEBIEGOW_W_PRZECIAZENIU);
}
void BM_SzybkiPrzeciazenie(benchmark::State& state) {
  partia<Szybki>(state, przeciazenie(), PRZEBIEGOW_W_PRZECIAZENIU);
}
BENCHMARK(BM_ModelPrzeciazenie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SzybkiPrzeciazenie)->Unit(benchmark::kMillisecond);

// 200 arrivals an hour until the time limit (the argument, in minutes): an
// arrival every minute, most of them crash. The time of a run must grow
// with its minutes alone; _BigO names the order that fits best.
template <class Silnik>
void dlugiePrzeciazenie(benchmark::State& state) {
  Parametry p;
  p.samolotowNaGodzine = 200.0f;
  p.startowDoKonca = std::numeric_limits<int>::max();
  p.limitCzasu = static_cast<double>(state.range(0));
  Silnik silnik;
  std::uint32_t numer = 1;
  for (auto _ : state) {
    WynikPrzebiegu w = silnik(p, numer++);
    benchmark::DoNotOptimize(w);
  }
  state.SetComplexityN(state.range(0));
}

void BM_SzybkiDlugiePrzeciazenie(benchmark::State& state) {
  dlugiePrzeciazenie<Szybki>(state);
}
BENCHMARK(BM_SzybkiDlugiePrzeciazenie)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Arg(80'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The model over the same road, shorter: its time grows with the square.
void BM_ModelDlugiePrzeciazenie(benchmark::State& state) {
  dlugiePrzeciazenie<Model>(state);
}
BENCHMARK(BM_ModelDlugiePrzeciazenie)
    ->Arg(2'500)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

}  // namespace lotnisko
