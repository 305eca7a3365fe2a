#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_TABELA_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_TABELA_CELOW_H_

#include <ostream>
#include <string_view>

#include "badania/cele/cel.h"
#include "badania/cele/wynik_celow.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// A verdict as the table and the report write it: "spelnia",
// "nie_spelnia", "nierozstrzygniety".
std::string_view tekstWerdyktu(Werdykt w);

// The targets' table for people: the targets and the confidence of the
// whole answer, one line a point (its factor values, verdict, runs, and
// each target's mean and the one-sided bound its verdict rests on), then
// for each combination of the other factors the smallest value of the
// first one that meets every target, or "zaden".
void wypiszCele(std::ostream& wyjscie, const Wyniki& wyniki,
                const Podsumowanie& podsumowanie, const WynikCelow& cele);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_TABELA_CELOW_H_
