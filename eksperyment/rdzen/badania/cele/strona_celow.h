#ifndef LOTNISKO_EKSPERYMENT_BADANIA_CELE_STRONA_CELOW_H_
#define LOTNISKO_EKSPERYMENT_BADANIA_CELE_STRONA_CELOW_H_

#include <cstddef>
#include <string>

#include "badania/cele/wynik_celow.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The targets' parts of the experiment's page, HTML pieces, escaped; each
// empty when no point has a verdict.

// "spelnia", "nie-spelnia", "nierozstrzygniety": the class a verdict is
// coloured by.
const char* klasaWerdyktu(Werdykt werdykt);

// The points table's columns of targets: the point's verdict, then each
// target's mean and one-sided bound in the colour of its verdict.
std::string naglowekCelow(const WynikCelow& wynik);
std::string komorkiCelow(const WynikCelow& wynik, std::size_t punkt);

// The targets and the answer: for each combination of the other factors,
// the smallest value of the first that meets them all.
std::string sekcjaCelow(const Wyniki& w, const WynikCelow& wynik);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_BADANIA_CELE_STRONA_CELOW_H_
