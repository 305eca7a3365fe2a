#ifndef LOTNISKO_LOSOWANIA_SAMOLOTOW_H_
#define LOTNISKO_LOSOWANIA_SAMOLOTOW_H_

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace lotnisko {

// What one aircraft draws in its life, in its order: the fuel on arrival,
// then four sums of twelve draws (the landing roll, the two portions of the
// gate service, the take-off roll), from which Crand's normal draws are made.
struct LosowaniaSamolotu {
  double paliwo = 0.0;  // the draw behind the fuel
  std::array<double, 4> sumy{};
  // An aircraft whose generator meets the clock-seeding state before its
  // last draw seeds again in the middle of the run, when it gets there: its
  // sums are then drawn one by one, from `stan`, as they are needed.
  bool poKolei = false;
  std::int32_t stan = 0;
};

// The clock seedings and the draws of one run of SzybkiPrzebieg: the same
// numbers that Crand's generators, seeded from a fixed clock reading, give
// to the airport and its aircraft. The k-th clock seeding of the run is
// Crand::ziarnoZOdczytu(k, reading), so the draws of the next aircraft are
// known before they arrive; they are computed eight aircraft at a time
// (sixteen with AVX-512), as independent chains that the processor steps
// side by side.
// Owned by the engine, reused from run to run; private to the library.
class LosowaniaSamolotow {
 public:
  // The most aircraft of a batch; the narrower paths fill the first eight.
  static constexpr std::size_t PARTIA = 16;
  static constexpr int W_SUMIE = 12;
  // The states of the chains of a batch, and a sum of each.
  using Stany = std::array<std::int32_t, PARTIA>;
  using Sumy = std::array<double, PARTIA>;

  // How the chains are stepped: eight one after another, eight side by
  // side in SSE2 or AVX2 registers, or sixteen in AVX-512 registers. Each
  // gives the same numbers to the last bit; the widest one the processor
  // has is the default, and the tests choose each in turn.
  enum class Wektory { BRAK, SSE2, AVX2, AVX512 };
  static bool dostepne(Wektory w);
  static Wektory najszersze();
  // The aircraft of one batch of `w`.
  static constexpr std::size_t wPartii(Wektory w) {
    return w == Wektory::AVX512 ? PARTIA : PARTIA / 2;
  }

  explicit LosowaniaSamolotow(Wektory w = najszersze())
      : wektory(w), szerokosc(wPartii(w)) {
    assert(dostepne(w));
  }

  // A new run whose clock seedings read `odczyt`.
  void zacznij(std::uint32_t odczyt);
  // The next clock seeding.
  std::int32_t ziarno() { return ziarnoK(zasiewow++); }
  // The seeding k, without counting it, as Crand::ziarnoOsobne.
  std::int32_t ziarnoOsobne(std::uint64_t k) const { return ziarnoK(k); }
  // The draws of an aircraft that seeds from the clock now.
  const LosowaniaSamolotu& nowySamolot();
  // Sum number `ktora` of `losowania`, as Crand's norm adds its twelve draws.
  double suma(LosowaniaSamolotu& losowania, std::size_t ktora) {
    assert(losowania.poKolei || ktora < losowania.sumy.size());
    return losowania.poKolei ? sumaPoKolei(losowania.stan)
                             : losowania.sumy[ktora];
  }
  // One draw of a generator whose state is `stan`, as Crand::rnd.
  double rnd(std::int32_t& stan);

 private:
  std::int32_t ziarnoK(std::uint64_t k) const;
  // Once a batch: kept out of line, away from the tick.
  [[gnu::noinline]] void policzPartie(std::uint64_t k);
  void sprawdzPoKolei(LosowaniaSamolotu& s) const;
  double sumaPoKolei(std::int32_t& stan);

  Wektory wektory;
  std::size_t szerokosc;  // the aircraft of a batch
  std::uint32_t odczyt = 0;
  std::uint64_t zasiewow = 0;
  // The draws of the seedings pierwszy .. pierwszy + szerokosc - 1.
  std::uint64_t pierwszy = 0;
  bool policzona = false;
  std::array<LosowaniaSamolotu, PARTIA> partia{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_LOSOWANIA_SAMOLOTOW_H_
