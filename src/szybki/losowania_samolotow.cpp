#include "szybki/losowania_samolotow.h"

#include <lotnisko/crand.h>

#include "szybki/losowania_x86.h"

namespace lotnisko {

namespace {

using Stany = LosowaniaSamolotow::Stany;
using Sumy = LosowaniaSamolotow::Sumy;

constexpr std::size_t OSIEM = LosowaniaSamolotow::PARTIA / 2;

// Twelve steps of the first eight generators `x`, each draw added to its
// sum as Crand::norm adds it; whether a state before a step seeds from the
// clock.
bool dwanascieKrokowPoKolei(Stany& x, Sumy& suma) {
  bool zegarowy = false;
  suma = {};
  for (int i = 0; i < LosowaniaSamolotow::W_SUMIE; ++i)
    for (std::size_t l = 0; l < OSIEM; ++l) {
      zegarowy |= x[l] == Crand::ZIARNO_ZEGAROWE;
      x[l] = Crand::krok(x[l]);
      suma[l] += Crand::ulamekBezDzielenia(x[l]);
    }
  return zegarowy;
}

// The four sums of the first eight aircraft, one after another.
template <class DwanascieKrokow>
bool sumaPoSumie(DwanascieKrokow kroki, Stany& x, std::array<Sumy, 4>& sumy) {
  bool zegarowy = false;
  for (Sumy& suma : sumy) zegarowy |= kroki(x, suma);
  return zegarowy;
}

// The four sums of the batch's aircraft whose states after the fuel are
// `x`, x left at the state after them; whether a state before a step seeds
// from the clock.
bool czterySumy([[maybe_unused]] LosowaniaSamolotow::Wektory w, Stany& x,
                std::array<Sumy, 4>& sumy) {
#if defined(LOTNISKO_X86)
  if (w == LosowaniaSamolotow::Wektory::AVX512)
    return czterySumyAvx512(x, sumy);
  if (w == LosowaniaSamolotow::Wektory::AVX2) return czterySumyAvx2(x, sumy);
  if (w == LosowaniaSamolotow::Wektory::SSE2)
    return sumaPoSumie(dwanascieKrokowSse2, x, sumy);
#endif
  return sumaPoSumie(dwanascieKrokowPoKolei, x, sumy);
}

}  // namespace

bool LosowaniaSamolotow::dostepne(Wektory w) {
#if defined(LOTNISKO_X86)
  if (w == Wektory::AVX512) return maAvx512();
  return w != Wektory::AVX2 || maAvx2();
#else
  return w == Wektory::BRAK;
#endif
}

LosowaniaSamolotow::Wektory LosowaniaSamolotow::najszersze() {
  for (Wektory w : {Wektory::AVX512, Wektory::AVX2, Wektory::SSE2})
    if (dostepne(w)) return w;
  return Wektory::BRAK;
}

void LosowaniaSamolotow::zacznij(std::uint32_t reading) {
  odczyt = reading;
  zasiewow = 0;
  policzona = false;
}

std::int32_t LosowaniaSamolotow::ziarnoK(std::uint64_t k) const {
  return Crand::ziarnoZOdczytu(k, odczyt);
}

const LosowaniaSamolotu& LosowaniaSamolotow::nowySamolot() {
  std::uint64_t k = zasiewow++;
  if (!policzona || k < pierwszy || k - pierwszy >= szerokosc) policzPartie(k);
  return partia[k - pierwszy];
}

double LosowaniaSamolotow::rnd(std::int32_t& stan) {
  if (stan == Crand::ZIARNO_ZEGAROWE) stan = ziarno();
  stan = Crand::krok(stan);
  return Crand::ulamekBezDzielenia(stan);
}

// The aircraft of seedings k .. k + szerokosc - 1, as if each of them
// seeded now and met no clock-seeding state; those that do meet it are
// marked.
void LosowaniaSamolotow::policzPartie(std::uint64_t k) {
  pierwszy = k;
  policzona = true;
  Stany x{};
  for (std::size_t l = 0; l < szerokosc; ++l) {
    x[l] = Crand::krok(ziarnoK(k + l));
    partia[l].paliwo = Crand::ulamekBezDzielenia(x[l]);
    partia[l].stan = x[l];
  }
  std::array<Sumy, 4> sumy;
  bool zegarowy = czterySumy(wektory, x, sumy);
  for (std::size_t l = 0; l < szerokosc; ++l) {
    for (std::size_t s = 0; s < 4; ++s) partia[l].sumy[s] = sumy[s][l];
    partia[l].poKolei = false;
    if (zegarowy) sprawdzPoKolei(partia[l]);
  }
}

// Whether a state before one of the 48 draws after the fuel is the one
// that seeds from the clock.
void LosowaniaSamolotow::sprawdzPoKolei(LosowaniaSamolotu& s) const {
  std::int32_t x = s.stan;
  for (int i = 1; i < 4 * W_SUMIE && x != Crand::ZIARNO_ZEGAROWE; ++i)
    x = Crand::krok(x);
  s.poKolei = x == Crand::ZIARNO_ZEGAROWE;
}

double LosowaniaSamolotow::sumaPoKolei(std::int32_t& stan) {
  double suma = 0.0;
  for (int i = 0; i < W_SUMIE; ++i) suma += rnd(stan);
  return suma;
}

}  // namespace lotnisko
