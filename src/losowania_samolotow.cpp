#include <lotnisko/crand.h>
#include <lotnisko/losowania_samolotow.h>

namespace lotnisko {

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
  if (!policzona || k < pierwszy || k - pierwszy >= PARTIA) policzPartie(k);
  return partia[k - pierwszy];
}

double LosowaniaSamolotow::rnd(std::int32_t& stan) {
  if (stan == Crand::ZIARNO_ZEGAROWE) stan = ziarno();
  stan = Crand::krok(stan);
  return Crand::ulamek(stan);
}

// The aircraft of seedings k .. k + 7, as if each of them seeded now and
// met no clock-seeding state; those that do meet it are marked.
void LosowaniaSamolotow::policzPartie(std::uint64_t k) {
  pierwszy = k;
  policzona = true;
  std::array<std::int32_t, PARTIA> x;
  for (std::size_t l = 0; l < PARTIA; ++l) {
    x[l] = Crand::krok(ziarnoK(k + l));
    partia[l].paliwo = Crand::ulamek(x[l]);
    partia[l].stan = x[l];
  }
  bool zegarowy = false;
  for (std::size_t s = 0; s < 4; ++s) {
    std::array<double, PARTIA> suma{};
    for (int i = 0; i < W_SUMIE; ++i)
      for (std::size_t l = 0; l < PARTIA; ++l) {
        zegarowy |= x[l] == Crand::ZIARNO_ZEGAROWE;
        x[l] = Crand::krok(x[l]);
        suma[l] += Crand::ulamek(x[l]);
      }
    for (std::size_t l = 0; l < PARTIA; ++l) partia[l].sumy[s] = suma[l];
  }
  for (LosowaniaSamolotu& s : partia) {
    s.poKolei = false;
    if (zegarowy) sprawdzPoKolei(s);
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
