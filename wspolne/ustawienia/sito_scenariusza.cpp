#include "wspolne/ustawienia/sito_scenariusza.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"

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

// Where the parser ends a bare value: white space, a closing bracket, a
// comma or a comment.
constexpr std::string_view KONIEC_WARTOSCI = " \t\r\n\f\v,]}#";

// 1 when w starts with a sign, else 0.
std::size_t znakLiczby(std::string_view w, std::size_t i = 0) {
  return i < w.size() && (w[i] == '+' || w[i] == '-') ? 1 : 0;
}

bool cyfry(std::string_view w, std::string_view alfabet) {
  return !w.empty() && w.find_first_not_of(alfabet) == std::string_view::npos;
}

// A group of digits starts with a digit; underscores between them are the
// parser's to judge.
std::size_t grupaCyfr(std::string_view w, std::size_t i) {
  if (i >= w.size() || !cyfra(w[i])) return std::string_view::npos;
  return std::min(w.find_first_not_of("0123456789_", i), w.size());
}

// 12, -3_000, 1.5, 2e-3, +6.02E23.
bool dziesietna(std::string_view w) {
  std::size_t i = grupaCyfr(w, znakLiczby(w));
  if (i < w.size() && w[i] == '.') i = grupaCyfr(w, i + 1);
  if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
    i = grupaCyfr(w, i + 1 + znakLiczby(w, i + 1));
  }
  return i == w.size();
}

// What a bare value of TOML may be but a date or a time: a number in any
// base, inf or nan with their signs, true or false. The parser reads
// anything else that starts with a digit or a sign as a date it cannot
// end, against its own assertion.
bool ksztaltWartosci(std::string_view w) {
  std::string_view bez = w.substr(znakLiczby(w));
  if (w == "true" || w == "false" || bez == "inf" || bez == "nan") return true;
  if (w.substr(0, 2) == "0x")
    return cyfry(w.substr(2), "0123456789abcdefABCDEF_");
  if (w.substr(0, 2) == "0o") return cyfry(w.substr(2), "01234567_");
  if (w.substr(0, 2) == "0b") return cyfry(w.substr(2), "01_");
  return dziesietna(w);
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
  if (wartoscOd_ != std::string_view::npos) sprawdzWartosc();
}

void SitoScenariusza::krok() {
  if (wartoscOd_ != std::string_view::npos && i_ >= wartoscDo_)
    sprawdzWartosc();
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
    struktura(z);
    return;
  }
  if (!dozwolony(z))
    odmowa(wypelnij(tr("byte {0} outside a string and a comment (a "
                       "scenario's keys and numbers are written in ASCII)"),
                    {szesnastkowo(z)}));
  if (!poczatekKlucza(z) && SKLADNIA.find(z) == std::string_view::npos)
    odmowa(wypelnij(tr("character '{0}' outside a string (TOML does not know "
                       "it there)"),
                    {std::string(1, z)}));
  if (z == '[' && poprzedni_ == '\n' && otwarte_ == 0) naglowek();
  if (z == '}' && (ostatni_ == '[' || ostatni_ == ',')) bezWartosci();
  if (z == '-' || z == ':') data(z);
  struktura(z);
  if (z != ' ' && z != '\t' && z != '\r') poprzedni_ = ostatni_ = z;
  kropki_ += z == '.';
  otwarte_ += (z == '[' || z == '{') - (z == ']' || z == '}');
  otwarte_ = std::max(otwarte_, 0);
  if (kropki_ > NAJWIECEJ_POZIOMOW || otwarte_ > NAJWIECEJ_POZIOMOW)
    odmowa(
        tr("too many levels of keys or brackets (a scenario has one "
           "level of keys)"));
}

// A table's name starts right after its brackets; anything else there
// the parser takes for a key all the same, against its own assertion.
void SitoScenariusza::naglowek() {
  std::size_t j = i_ + (tekst_.substr(i_, 1) == "[");
  while (j < tekst_.size() && (tekst_[j] == ' ' || tekst_[j] == '\t')) ++j;
  if (j < tekst_.size() && !poczatekKlucza(tekst_[j]))
    odmowa(tr("a table header with no name"));
}

// A '}' where an array's value or a key must come the parser takes for
// that value, against its own assertion.
void SitoScenariusza::bezWartosci() {
  odmowa(wypelnij(tr("'}' right after '{0}'"), {std::string(1, ostatni_)}));
}

// Follows where values are due: after '=', at the start of an array and
// after its commas. Inside a bare value nothing is structure.
void SitoScenariusza::struktura(char z) {
  if (wartoscOd_ != std::string_view::npos) return;
  if (z == ' ' || z == '\t' || z == '\r') return;
  if (z == '\n') {
    oczekiwana_ = oczekiwana_ && !nawiasy_.empty();
    return;
  }
  if (oczekiwana_) return poczatekWartosci(z);
  if (z == '=' || (z == ',' && !nawiasy_.empty() && nawiasy_.back() == '['))
    oczekiwana_ = true;
  if (z == '[' || z == '{') nawiasy_ += z == '[' ? 't' : '{';
  if ((z == ']' || z == '}') && !nawiasy_.empty()) nawiasy_.pop_back();
}

// A value that is no string, array or inline table is read whole later,
// when the loop has checked each of its bytes, and its line is kept.
void SitoScenariusza::poczatekWartosci(char z) {
  oczekiwana_ = z == '[';
  if (z == '[' || z == '{') {
    nawiasy_ += z;
    return;
  }
  if (z == ']' || z == '}' || z == ',') {
    oczekiwana_ = z == ',';
    if (z != ',' && !nawiasy_.empty()) nawiasy_.pop_back();
    return;
  }
  wartoscOd_ = i_ - 1;
  wartoscDo_ =
      std::min(tekst_.find_first_of(KONIEC_WARTOSCI, i_), tekst_.size());
  wartoscLinia_ = linia_;
}

void SitoScenariusza::sprawdzWartosc() {
  std::string_view w = tekst_.substr(wartoscOd_, wartoscDo_ - wartoscOd_);
  wartoscOd_ = std::string_view::npos;
  if (ksztaltWartosci(w)) return;
  linia_ = wartoscLinia_;
  std::string pokaz(w.substr(0, 24));
  odmowa(wypelnij(tr("value '{0}' is no number, true or false (a string, "
                     "an array and a table begin with \", ', [ and {)"),
                  {pokaz + (w.size() > 24 ? "..." : "")}));
}

// A date or a time is no value of a scenario, and the parser reads their
// shapes against assertions a bad one fails: refused at a '-' right after
// a digit (a year, or a key no scenario has) or at any ':'.
void SitoScenariusza::data(char z) {
  bool poCyfrze = i_ >= 2 && cyfra(tekst_[i_ - 2]);
  if (z == ':' || poCyfrze)
    odmowa(tr("a date or a time (a scenario has numbers only)"));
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
  if (wartoscOd_ == std::string_view::npos) oczekiwana_ = false;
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
    odmowa(wypelnij(tr("byte {0} in a string (a scenario has its keys and "
                       "numbers in ASCII; other letters only in comments)"),
                    {szesnastkowo(z)}));
}

void SitoScenariusza::odmowa(const std::string& powod) const {
  throw BladWejscia(nazwa_ + ":" + std::to_string(linia_) + ": " + powod);
}

}  // namespace lotnisko
