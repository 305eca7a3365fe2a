#include "wspolne/sito_scenariusza.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "wspolne/bledy.h"

namespace lotnisko {

namespace {

// A scenario has one level of keys; a few levels more still give the
// parser's own refusal (a table, a dotted key), many more are no scenario.
constexpr int NAJWIECEJ_POZIOMOW = 8;

bool dozwolony(char z) {
  return (z >= 0x20 && z < 0x7f) || z == '\t' || z == '\r';
}

std::string szesnastkowo(char z) {
  char t[8];
  std::snprintf(t, sizeof t, "0x%02x", static_cast<unsigned char>(z));
  return t;
}

}  // namespace

SitoScenariusza::SitoScenariusza(std::string_view tekst,
                                 const std::string& nazwa)
    : tekst_(tekst), nazwa_(nazwa) {}

void SitoScenariusza::przesiej() {
  while (i_ < tekst_.size()) krok();
}

void SitoScenariusza::krok() {
  char z = tekst_[i_];
  if (z == '"' || z == '\'') return napis(z);
  if (z == '#') return komentarz();
  ++i_;
  znak(z);
}

void SitoScenariusza::znak(char z) {
  if (z == '\n') {
    ++linia_;
    kropki_ = 0;
    return;
  }
  if (!dozwolony(z))
    odmowa("bajt " + szesnastkowo(z) +
           " poza napisem i komentarzem (klucze i liczby scenariusza pisze "
           "sie w ASCII)");
  kropki_ += z == '.';
  otwarte_ += (z == '[' || z == '{') - (z == ']' || z == '}');
  otwarte_ = std::max(otwarte_, 0);
  if (kropki_ > NAJWIECEJ_POZIOMOW || otwarte_ > NAJWIECEJ_POZIOMOW)
    odmowa(
        "za duzo poziomow kluczy lub nawiasow (scenariusz ma jeden poziom "
        "kluczy)");
}

// Up to the end of the line, which is read as any other.
void SitoScenariusza::komentarz() {
  i_ = std::min(tekst_.find('\n', i_), tekst_.size());
}

// A one-line string ends at its quote or, unclosed, at the end of its line,
// where the parser refuses it; a multi-line one at three quotes (with the
// one or two more it may end with).
void SitoScenariusza::napis(char cudzyslow) {
  bool wieloliniowy = tekst_.substr(i_, 3) == std::string(3, cudzyslow);
  i_ += wieloliniowy ? 3 : 1;
  while (i_ < tekst_.size() && !koniecNapisu(cudzyslow, wieloliniowy))
    znakNapisu(cudzyslow, wieloliniowy);
}

bool SitoScenariusza::koniecNapisu(char cudzyslow, bool wieloliniowy) {
  if (tekst_[i_] == '\n') return !wieloliniowy;
  if (!wieloliniowy) {
    if (tekst_[i_] != cudzyslow) return false;
    ++i_;
    return true;
  }
  if (tekst_.substr(i_, 3) != std::string(3, cudzyslow)) return false;
  while (i_ < tekst_.size() && tekst_[i_] == cudzyslow) ++i_;
  return true;
}

// A backslash in a basic string takes the next character with it, so an
// escaped quote does not end the string; a line it continues still counts.
void SitoScenariusza::znakNapisu(char cudzyslow, bool wieloliniowy) {
  assert(i_ < tekst_.size());
  char z = tekst_[i_++];
  bool ucieczka = z == '\\' && cudzyslow == '"' && i_ < tekst_.size() &&
                  (wieloliniowy || tekst_[i_] != '\n');
  if (ucieczka) z = tekst_[i_++];
  if (z == '\n') ++linia_;
}

void SitoScenariusza::odmowa(const std::string& powod) const {
  throw BladWejscia(nazwa_ + ":" + std::to_string(linia_) + ": " + powod);
}

}  // namespace lotnisko
