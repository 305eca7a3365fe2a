#include "samolot.h"

#include "licznik_faz.h"

namespace lotnisko {

namespace {

const Parametry DOMYSLNE_REGULY;

}  // namespace

Samolot::Samolot(int nr) : Samolot(nr, DOMYSLNE_REGULY) {}

Samolot::Samolot(int nr, const Parametry& r) : reguly(&r) {
  ustaw_zmienne(generator.uniformCalkowity(r.paliwoOd, r.paliwoDo), nr);
  status();
}

Samolot::~Samolot() { policz(-1); }

void Samolot::dolaczDo(LicznikFaz* l) {
  utrwal();
  policz(-1);
  licznik = l;
  if (l != nullptr) {
    miejsce = l->nastepneMiejsce();
    odMinuty = l->minutWPowietrzu();
    odKroku = l->krokowWFazie(biezacaFaza);
  }
  policz(+1);
}

void Samolot::policz(int ile) {
  if (licznik == nullptr) return;
  if (ile > 0)
    licznik->wpisz(this);
  else
    licznik->wypisz(this);
}

// Only a holding aircraft of an airport burns with the airport's minutes.
int Samolot::uplynelo() const {
  if (licznik == nullptr || biezacaFaza != W_POWIETRZU || !wLocie) return 0;
  return static_cast<int>(licznik->minutWPowietrzu() - odMinuty);
}

int Samolot::odliczonych() const {
  if (licznik == nullptr || !LicznikFaz::odliczana(biezacaFaza)) return 0;
  return static_cast<int>(licznik->krokowWFazie(biezacaFaza) - odKroku);
}

// Leaves the ends of the fuel and of the countdown where they are: each
// pair moves by the same minutes.
void Samolot::utrwal() {
  int minut = uplynelo();
  zapasPaliwa -= minut;
  minutCzekania += minut;
  odliczanie -= odliczonych();
  if (licznik == nullptr) return;
  odMinuty = licznik->minutWPowietrzu();
  odKroku = licznik->krokowWFazie(biezacaFaza);
}

void Samolot::zmienFaze(int faza) {
  utrwal();
  policz(-1);
  biezacaFaza = faza;
  policz(+1);
}

void Samolot::zmienCzas(bool jest) {
  policz(-1);
  maCzas = jest;
  policz(+1);
}

void Samolot::ustaw_zmienne(int paliwo, int nr) {
  policz(-1);
  zapasPaliwa = paliwo;
  numer = nr;
  wLocie = true;
  biezacaFaza = W_POWIETRZU;
  minutCzekania = 0;
  if (licznik != nullptr) odMinuty = licznik->minutWPowietrzu();
  odliczanie = 5;
  policz(+1);
}

int Samolot::minelaMinuta() {
  if (!wLocie) return 0;
  if (ileMinutZostalo() > 0) {
    utrwal();
    policz(-1);
    --zapasPaliwa;
    ++minutCzekania;
    policz(+1);
    return 1;
  }
  zmienFaze(KATASTROFA);
  wLocie = false;
  return 2;
}

void Samolot::wyladowal() {
  if (biezacaFaza == LADOWANIE) return;
  zacznijOdliczanie(LADOWANIE, rozbieg());
}

void Samolot::wystartuj() {
  if (biezacaFaza == START) return;
  zacznijOdliczanie(START, rozbieg());
}

void Samolot::rozpocznijKolowanie() {
  if (biezacaFaza == KOLOWANIE) return;
  zacznijOdliczanie(KOLOWANIE, reguly->kolowanie);
}

void Samolot::zacznijOdliczanie(int faza, int minut) {
  utrwal();
  policz(-1);
  biezacaFaza = faza;
  odliczanie = minut;
  if (licznik != nullptr) odKroku = licznik->krokowWFazie(faza);
  policz(+1);
}

void Samolot::odliczaj(int nastepna) {
  if (getOdliczanie() <= 0) {
    zmienFaze(nastepna);
    return;
  }
  utrwal();
  policz(-1);
  --odliczanie;
  policz(+1);
}

// The three checks run one after another, but no step's end can start a
// later one, so a call moves the aircraft by one step at most.
void Samolot::oczekujNaZakonczenieLadowaniaLubStartu() {
  if (biezacaFaza == LADOWANIE) odliczaj(PO_LADOWANIU);
  if (biezacaFaza == START) odliczaj(WYSTARTOWAL);
  if (biezacaFaza == KOLOWANIE) odliczaj(PRZED_STARTEM);
}

int Samolot::rozbieg() {
  const Parametry& r = *reguly;
  return generator.normObciety(r.rozbiegSrednia, r.rozbiegOdchylenie,
                               r.rozbiegMin);
}

int Samolot::porcjaObslugi() {
  const Parametry& r = *reguly;
  return generator.normObciety(r.obslugaSrednia, r.obslugaOdchylenie,
                               r.obslugaMin);
}

// Service lasts two drawn portions plus a fixed part (five minutes).
int Samolot::rozpocznijProcedurePrzybramowa(float teraz) {
  int a = porcjaObslugi();
  double x = static_cast<double>(a) + static_cast<double>(teraz) +
             reguly->obslugaStala;
  int b = porcjaObslugi();
  setCzas(static_cast<float>(b + x));
  zmienFaze(OBSLUGA_W_BRAMIE);
  return 0;
}

int Samolot::setCzas(float t) {
  policz(-1);
  czasZakonczenia = t;
  maCzas = true;
  policz(+1);
  return 0;
}

void Samolot::ustawNaZaladowany() {
  zmienFaze(ZALADOWANY);
  clearCzas();
}

}  // namespace lotnisko
