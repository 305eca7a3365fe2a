#ifndef LOTNISKO_EKSPERYMENT_CLI_SEKCJE_WSPOLNE_H_
#define LOTNISKO_EKSPERYMENT_CLI_SEKCJE_WSPOLNE_H_

#include "wyniki/podsumowanie.h"
#include "wyniki/sekcje.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

// The parts every experiment's outputs have beside the summaries,
// whatever its study (each a room under rdzen/badania/ and a row of the
// table in sekcje_wspolne.cpp), in the order they are shown, before the
// study's own.
Sekcje sekcjeWspolne(const Wyniki& w, const Podsumowanie& p);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_SEKCJE_WSPOLNE_H_
