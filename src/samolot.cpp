#include <lotnisko/samolot.h>

namespace lotnisko {

Samolot::Samolot(int nr) {
  ustaw_zmienne(generator.uniform_zapas_paliwa(), nr);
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
  odliczanie = generator.norm2();
}

void Samolot::wystartuj() {
  if (biezacaFaza == START) return;
  zmienFaze(START);
  odliczanie = generator.norm2();
}

void Samolot::rozpocznijKolowanie() {
  if (biezacaFaza == KOLOWANIE) return;
  zmienFaze(KOLOWANIE);
  odliczanie = 5;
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

// Service lasts two drawn portions plus a fixed five minutes.
int Samolot::rozpocznijProcedurePrzybramowa(float teraz) {
  int a = generator.norm_ladowanie();
  double x = static_cast<double>(a) + static_cast<double>(teraz) + 5.0;
  int b = generator.norm_ladowanie();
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
