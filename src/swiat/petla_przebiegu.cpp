#include "swiat/petla_przebiegu.h"

#include <algorithm>

#include "swiat/stale.h"

namespace lotnisko {

LicznikiRaportu licznikiNaStart(const Parametry& p) {
  LicznikiRaportu l;
  l.minimalnePaliwo = std::max(MINIMALNE_PALIWO_NA_START, p.paliwoDo);
  return l;
}

namespace {

double naMinute(double suma, float czas) {
  double t = static_cast<double>(czas);
  return t > 0.0 ? suma / t : 0.0;
}

}  // namespace

WynikPrzebiegu wynikPrzebiegu(const LicznikiRaportu& liczniki,
                              const Obciazenie& obciazenie,
                              const StanLotniska& koniec, bool ukonczony) {
  WynikPrzebiegu w;
  static_cast<LicznikiRaportu&>(w) = liczniki;
  w.ukonczony = ukonczony;
  if (w.dodanoSamolotow > 0)
    w.sredniCzasOczekiwania =
        static_cast<double>(w.sumaCzekania) / w.dodanoSamolotow;
  w.samolotowNaLiscie = koniec.naLiscie;
  w.zajetePasy = koniec.zajetePasy;
  w.zajeteBramy = koniec.zajeteBramy;
  w.zajeteMiejsca = koniec.zajeteMiejsca;
  w.czasKonca = koniec.czas;
  w.maksOczekujacych = koniec.maksOczekujacych;
  w.srednioZajetychPasow = naMinute(obciazenie.pasy, koniec.czas);
  w.srednioZajetychBram = naMinute(obciazenie.bramy, koniec.czas);
  w.srednioZajetychMiejsc = naMinute(obciazenie.miejsca, koniec.czas);
  return w;
}

}  // namespace lotnisko
