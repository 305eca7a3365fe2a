#ifndef LOTNISKO_WSPOLNE_USTAWIENIA_OPIS_ODMOWY_H_
#define LOTNISKO_WSPOLNE_USTAWIENIA_OPIS_ODMOWY_H_

#include <lotnisko/parametry.h>

#include <string>

namespace lotnisko {

// The core's refusal of a set-up as the programs print it: the sentence of
// its reason in the language in force, with the core's values in place;
// an empty text for no refusal. The core says nothing to people itself.
std::string opisOdmowy(const Odmowa& o);

// The refusal of odmowaWartosci and of odmowaParametrow, so worded.
std::string opisOdmowyWartosci(const Parametry& p);
std::string opisOdmowyParametrow(const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_USTAWIENIA_OPIS_ODMOWY_H_
