#ifndef LOTNISKO_SAMOLOT_H_
#define LOTNISKO_SAMOLOT_H_

#include <lotnisko/crand.h>
#include <lotnisko/parametry.h>

#include <cstdint>

namespace lotnisko {

class LicznikFaz;

// One aircraft's record: its fuel clock, its phase in the visit (0..11), the
// countdown of its timed step on a runway or taxiway, and the completion time
// of its gate service. The airport decides when an aircraft moves on; the
// aircraft only records the move. It owns its own generator, and reports
// its phase to the index of the airport it belongs to, if any; while it
// holds in such an airport its fuel is read from the minutes the airport has
// burnt since it began to hold, so holding costs nothing minute by minute;
// so are its countdowns on a runway or a taxiway. Its
// fuel and durations follow the rules of a set-up it refers to, which must
// outlive it (the airport's own copy, or the defaults).
class Samolot {
 public:
  // Phases, stored and compared as plain integers.
  static constexpr int W_POWIETRZU = 0;
  static constexpr int KATASTROFA = 1;
  static constexpr int LADOWANIE = 2;
  static constexpr int PO_LADOWANIU = 3;
  static constexpr int NA_PLACU = 4;
  static constexpr int W_BRAMIE = 5;
  static constexpr int OBSLUGA_W_BRAMIE = 6;
  static constexpr int ZALADOWANY = 7;
  static constexpr int KOLOWANIE = 8;
  static constexpr int PRZED_STARTEM = 9;
  static constexpr int START = 10;
  static constexpr int WYSTARTOWAL = 11;

  // With the default rules.
  explicit Samolot(int numer);
  Samolot(int numer, const Parametry& reguly);
  ~Samolot();
  Samolot(const Samolot&) = delete;
  Samolot& operator=(const Samolot&) = delete;

  // From now on the aircraft counts itself in `licznik`, which must outlive
  // it, in list order behind every aircraft the index took before.
  void dolaczDo(LicznikFaz* licznik);
  std::int64_t miejsceNaLiscie() const { return miejsce; }
  // The airport's holding minute at which the fuel runs out: it stays the
  // same while the aircraft holds, whatever minute it is now.
  std::int64_t koniecPaliwa() const { return zapasPaliwa + odMinuty; }

  void ustaw_zmienne(int paliwo, int numer);
  void status() {}

  // One minute of holding: 1 fuel burnt, 2 crashed just now, 0 no effect.
  int minelaMinuta();
  int ileMinutZostalo() const { return zapasPaliwa - uplynelo(); }
  int ileCzekalWpowietrzu() const { return minutCzekania + uplynelo(); }
  int getFaza() const { return biezacaFaza; }
  int getNumer() const { return numer; }
  int getOdliczanie() const { return odliczanie - odliczonych(); }
  // The airport's step of this phase's countdowns at which this one ends:
  // it stays the same while the countdown runs.
  std::int64_t koniecOdliczania() const { return odliczanie + odKroku; }

  void wyladowal();
  void wystartuj();
  void rozpocznijKolowanie();
  void oczekujNaZakonczenieLadowaniaLubStartu();
  void przejdzDoPlacu() { zmienFaze(NA_PLACU); }
  void przejdzDoBramy() { zmienFaze(W_BRAMIE); }

  int rozpocznijProcedurePrzybramowa(float teraz);
  int setCzas(float t);
  void clearCzas() { zmienCzas(false); }
  float getCzas() const { return maCzas ? czasZakonczenia : -1.0f; }
  bool czyJestTrybCzasowy() const { return maCzas; }
  void ustawNaZaladowany();

 private:
  // Advances a countdown; at zero the step ends and `nastepna` begins.
  void odliczaj(int nastepna);
  void zmienFaze(int faza);
  void zmienCzas(bool jest);
  void policz(int ile);
  // Minutes the airport burnt since the fuel and the holding time were
  // last written down, steps it made of this phase's countdowns since the
  // countdown was; then both written down as they are now.
  int uplynelo() const;
  int odliczonych() const;
  void utrwal();
  void zacznijOdliczanie(int faza, int minut);
  // A roll on a runway and a portion of gate service, by the rules.
  int rozbieg();
  int porcjaObslugi();

  int zapasPaliwa = 0;
  bool wLocie = true;
  int biezacaFaza = W_POWIETRZU;
  int odliczanie = 5;
  Crand generator{Crand::ZIARNO_ZEGAROWE};
  const Parametry* reguly;
  int numer = 0;
  int minutCzekania = 0;
  std::int64_t odMinuty = 0;  // the airport's holding minute of those two
  std::int64_t odKroku = 0;   // the airport's step of the countdown
  std::int64_t miejsce = 0;
  bool maCzas = false;
  float czasZakonczenia = 0.0f;
  LicznikFaz* licznik = nullptr;
};

}  // namespace lotnisko

#endif  // LOTNISKO_SAMOLOT_H_
