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

bool cyfra(char z) { return z >= '0' && z <= '9'; }

// What may follow '[' or "[[" that opens a table: a key, or the ']' that
// the parser refuses itself.
bool poczatekKlucza(char z) {
  return cyfra(z) || (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') ||
         std::string_view("_-\"']").find(z) != std::string_view::npos;
}

// Outside strings and comments TOML has keys, numbers and these alone;
// anything else there the parser reads into a bad value, against its own
// assertions.
constexpr std::string_view SKLADNIA = " \t\r=.,[]{}+:";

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
    poprzedni_ = z;
    return;
  }
  if (!dozwolony(z))
    odmowa("bajt " + szesnastkowo(z) +
           " poza napisem i komentarzem (klucze i liczby scenariusza pisze "
           "sie w ASCII)");
  if (!poczatekKlucza(z) && SKLADNIA.find(z) == std::string_view::npos)
    odmowa(std::string("znak '") + z + "' poza napisem (TOML go tam nie zna)");
  if (z == '[' && poprzedni_ == '\n' && otwarte_ == 0) naglowek();
  if (z == '}' && (ostatni_ == '[' || ostatni_ == ',')) bezWartosci();
  if (z == '-' || z == ':') data(z);
  if (z != ' ' && z != '\t' && z != '\r') poprzedni_ = ostatni_ = z;
  kropki_ += z == '.';
  otwarte_ += (z == '[' || z == '{') - (z == ']' || z == '}');
  otwarte_ = std::max(otwarte_, 0);
  if (kropki_ > NAJWIECEJ_POZIOMOW || otwarte_ > NAJWIECEJ_POZIOMOW)
    odmowa(
        "za duzo poziomow kluczy lub nawiasow (scenariusz ma jeden poziom "
        "kluczy)");
}

// A table's name starts right after its brackets; anything else there
// the parser takes for a key all the same, against its own assertion.
void SitoScenariusza::naglowek() {
  std::size_t j = i_ + (tekst_.substr(i_, 1) == "[");
  while (j < tekst_.size() && (tekst_[j] == ' ' || tekst_[j] == '\t')) ++j;
  if (j < tekst_.size() && !poczatekKlucza(tekst_[j]))
    odmowa("naglowek tabeli bez nazwy");
}

// A '}' where an array's value or a key must come the parser takes for
// that value, against its own assertion.
void SitoScenariusza::bezWartosci() {
  odmowa(std::string("'}' zaraz po '") + ostatni_ + "'");
}

// A date or a time is no value of a scenario, and the parser reads their
// shapes against assertions a bad one fails: refused at a '-' right after
// a digit (a year, or a key no scenario has) or at any ':'.
void SitoScenariusza::data(char z) {
  bool poCyfrze = i_ >= 2 && cyfra(tekst_[i_ - 2]);
  if (z == ':' || poCyfrze)
    odmowa("data lub godzina (scenariusz ma same liczby)");
}

// Up to the end of the line, which is read as any other.
void SitoScenariusza::komentarz() {
  i_ = std::min(tekst_.find('\n', i_), tekst_.size());
}

// The parser asks whether some letters in strings are white space (in a
// table's name, after a backslash) and has no answer for many that are
// not ASCII, Polish ones among them; a scenario's strings are keys alone,
// so they are kept to ASCII, and comments take any letter. A one-line string
// ends at its quote or, unclosed, at the end of its line, where the parser
// refuses it; a multi-line one at three quotes (with the one or two more it may
// end with).
void SitoScenariusza::napis(char cudzyslow) {
  bool wieloliniowy = tekst_.substr(i_, 3) == std::string(3, cudzyslow);
  poprzedni_ = ostatni_ = cudzyslow;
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
  if (z != '\n' && !dozwolony(z))
    odmowa("bajt " + szesnastkowo(z) +
           " w napisie (scenariusz ma klucze i liczby w ASCII; inne litery "
           "tylko w komentarzach)");
}

void SitoScenariusza::odmowa(const std::string& powod) const {
  throw BladWejscia(nazwa_ + ":" + std::to_string(linia_) + ": " + powod);
}

}  // namespace lotnisko
