#ifndef LOTNISKO_CRAND_H_
#define LOTNISKO_CRAND_H_

#include <cassert>
#include <cstdint>

namespace lotnisko {

// The airport's source of randomness: the minimal standard generator
// (multiplier 16807, modulus 2^31 - 1) and the draws built on it.
// A small value class; every owner keeps its own instance. A generator whose
// state is ZIARNO_ZEGAROWE seeds itself from the clock on its next draw.
//
// Clock seedings are counted per thread (k = 0, 1, 2, ...) and mixed with
// the clock reading through splitmix64, so generators seeded in the same
// millisecond still differ. A thread can fix the reading to a number of its
// choice, which makes a whole run reproducible.
class Crand {
 public:
  static constexpr std::int32_t ZIARNO_ZEGAROWE = 11;

  explicit Crand(long ziarno);

  // The next integer of the sequence; a state of ZIARNO_ZEGAROWE seeds
  // from the clock first, wherever the sequence meets it.
  int rnd_int() {
    if (ziarno == ZIARNO_ZEGAROWE) ziarno = ziarnoZZegara();
    ziarno = krok(ziarno);
    return ziarno;
  }
  // One step, 16807 x mod (2^31 - 1), for a state x in 0 .. 2^31 - 1.
  // As 2^31 is 1 modulo 2^31 - 1, the bits of the product above the 31st
  // fold onto the lower ones: exact, with no division.
  static constexpr std::int32_t krok(std::int32_t stan) {
    assert(stan >= 0);
    std::uint64_t iloczyn = 16807u * static_cast<std::uint64_t>(stan);
    std::uint64_t r = (iloczyn & 0x7FFFFFFFu) + (iloczyn >> 31);
    if (r >= 0x7FFFFFFFu) r -= 0x7FFFFFFFu;
    return static_cast<std::int32_t>(r);
  }
  // In (0, 1): the state over the modulus, made without a division.
  double rnd() { return ulamekBezDzielenia(rnd_int()); }
  // The draw that rnd makes of the state x.
  static double ulamek(std::int32_t x) { return x / 2147483647.0; }
  // The same draw, bit for bit, without a division, which costs as much as
  // several multiplications. q = x / M within an ulp; as q * 2^31 is exact
  // and near x, e = (x - q * 2^31) + q = x - q * M comes out exact, and
  // q + e / M rounds to the nearest double: no x / M lies near enough to a
  // midpoint between two doubles for the error of e / M to matter. A test
  // checks it on every state.
  static double ulamekBezDzielenia(std::int32_t x) {
    double d = x;
    double q = d * ODWROTNOSC_MODULU;
    double e = (d - q * 2147483648.0) + q;
    return q + e * ODWROTNOSC_MODULU;
  }
  static constexpr double ODWROTNOSC_MODULU = 1.0 / 2147483647.0;
  double uniform(double a, double b);
  double norm(double a, double b);  // sum of twelve uniforms
  int norm2();                      // roll on a runway, at least 4 minutes
  int norm_ladowanie();             // portion of gate service, at least 5
  int uniform_zapas_paliwa();       // fuel reserve, 15 .. 119 minutes
  // norm(a, b) truncated toward zero, raised to `minimum`; one draw of norm
  // whatever the values.
  int normObciety(double a, double b, int minimum);
  // uniform(od, po) truncated toward zero: od .. po - 1 for od < po.
  int uniformCalkowity(int od, int po);
  double nowySamolotPo(double lambda);  // minutes to the next arrival

  // What norm, normObciety, uniformCalkowity and nowySamolotPo make of
  // their draws, for an engine that draws ahead of time.
  static double normZSumy(double suma, double a, double b) {
    return (suma - 6.0) * b + a;
  }
  static int obetnij(double x, int minimum) {
    int n = static_cast<int>(x);
    return n < minimum ? minimum : n;
  }
  static int calkowityZ(double u, int od, int po) {
    double d = static_cast<double>(po) - od;
    return static_cast<int>(od + u * d);
  }
  static double poPrzerwieZ(double u, double lambda);

  std::int32_t stan() const { return ziarno; }

  // From now on, on this thread, every clock seeding reads `odczyt` in place
  // of the millisecond, and the count k restarts at 0.
  static void ustalZegar(std::uint32_t odczyt);
  // Back to the wall clock on this thread; k restarts at 0.
  static void przywrocZegar();
  // The state that the next clock seeding on this thread would give, for
  // the reading m: 1 + splitmix64(k * 2^32 + m) mod (2^31 - 2).
  static std::int32_t ziarnoZOdczytu(std::uint64_t k, std::uint32_t m);
  // The seeding k of this thread's reading (the fixed one, else the clock's),
  // without counting it: a stream of its own for k beyond any count a run
  // reaches.
  static std::int32_t ziarnoOsobne(std::uint64_t k);
  // The k of the stream of a schedule's delays.
  static constexpr std::uint64_t STRUMIEN_OPOZNIEN = 0xFFFFFFFFu;

 private:
  static std::int32_t ziarnoZZegara();

  std::int32_t ziarno;
};

}  // namespace lotnisko

#endif  // LOTNISKO_CRAND_H_
