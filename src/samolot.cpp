#include <lotnisko/samolot.h>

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
  policz(-1);
  licznik = l;
  policz(+1);
}

void Samolot::policz(int ile) {
  if (licznik == nullptr) return;
  licznik->wFazie[static_cast<std::size_t>(biezacaFaza)] += ile;
  if (!maCzas) return;
  licznik->zCzasem += ile;
  if (ile > 0 && czasZakonczenia < licznik->najwczesniejszyKoniec)
    licznik->najwczesniejszyKoniec = czasZakonczenia;
}

void Samolot::zmienFaze(int faza) {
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
  zapasPaliwa = paliwo;
  numer = nr;
  wLocie = true;
  zmienFaze(W_POWIETRZU);
  minutCzekania = 0;
  odliczanie = 5;
}

int Samolot::minelaMinuta() {
  if (!wLocie) return 0;
  if (zapasPaliwa > 0) {
    --zapasPaliwa;
    ++minutCzekania;
    return 1;
  }
  zmienFaze(KATASTROFA);
  wLocie = false;
  return 2;
}

void Samolot::wyladowal() {
  if (biezacaFaza == LADOWANIE) return;
  zmienFaze(LADOWANIE);
  odliczanie = rozbieg();
}

void Samolot::wystartuj() {
  if (biezacaFaza == START) return;
  zmienFaze(START);
  odliczanie = rozbieg();
}

void Samolot::rozpocznijKolowanie() {
  if (biezacaFaza == KOLOWANIE) return;
  zmienFaze(KOLOWANIE);
  odliczanie = reguly->kolowanie;
}

void Samolot::odliczaj(int nastepna) {
  if (odliczanie > 0)
    --odliczanie;
  else
    zmienFaze(nastepna);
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
  czasZakonczenia = t;
  zmienCzas(true);
  return 0;
}

void Samolot::ustawNaZaladowany() {
  zmienFaze(ZALADOWANY);
  clearCzas();
}

}  // namespace lotnisko
