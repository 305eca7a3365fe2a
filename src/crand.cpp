#include <lotnisko/crand.h>

#include <cassert>
#include <chrono>
#include <cmath>

namespace lotnisko {

namespace {

constexpr std::int32_t MODUL = 2147483647;  // 2^31 - 1

// Clock seedings of this thread: how many so far, and the fixed reading
// that replaces the clock, if any. Per thread, so parallel runs never meet.
struct SiewZegarowy {
  std::uint64_t k = 0;
  bool ustalony = false;
  std::uint32_t odczyt = 0;
};
thread_local SiewZegarowy siew;

std::uint32_t milisekundaZegara() {
  auto teraz = std::chrono::system_clock::now().time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(teraz);
  return static_cast<std::uint32_t>(ms.count() % 1000);
}

std::uint64_t splitmix64(std::uint64_t x) {
  std::uint64_t z = x + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

Crand::Crand(long poczatek) : ziarno(static_cast<std::int32_t>(poczatek)) {}

void Crand::ustalZegar(std::uint32_t odczyt) { siew = {0, true, odczyt}; }

void Crand::przywrocZegar() { siew = {}; }

std::int32_t Crand::ziarnoZOdczytu(std::uint64_t k, std::uint32_t m) {
  std::uint64_t z = splitmix64((k << 32) + m);
  return static_cast<std::int32_t>(1 + z % (MODUL - 1));
}

std::int32_t Crand::ziarnoZZegara() {
  std::uint32_t m = siew.ustalony ? siew.odczyt : milisekundaZegara();
  return ziarnoZOdczytu(siew.k++, m);
}

std::int32_t Crand::ziarnoOsobne(std::uint64_t k) {
  return ziarnoZOdczytu(k, siew.ustalony ? siew.odczyt : milisekundaZegara());
}

double Crand::uniform(double a, double b) {
  double d = b - a;
  return a + rnd() * d;
}

double Crand::norm(double a, double b) {
  double suma = 0.0;
  for (int i = 0; i < 12; ++i) suma += rnd();
  return normZSumy(suma, a, b);
}

int Crand::norm2() { return normObciety(7.0, 1.0, 4); }

int Crand::norm_ladowanie() { return normObciety(10.0, 2.0, 5); }

int Crand::uniform_zapas_paliwa() { return uniformCalkowity(15, 120); }

int Crand::normObciety(double a, double b, int minimum) {
  return obetnij(norm(a, b), minimum);
}

int Crand::uniformCalkowity(int od, int po) {
  assert(od < po);
  return calkowityZ(rnd(), od, po);
}

double Crand::nowySamolotPo(double lambda) {
  return poPrzerwieZ(rnd(), lambda);
}

double Crand::poPrzerwieZ(double u, double lambda) {
  double c = -1.0 / lambda;
  return std::log(u) * c;
}

}  // namespace lotnisko
