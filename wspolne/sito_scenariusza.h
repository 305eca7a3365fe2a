#ifndef LOTNISKO_WSPOLNE_SITO_SCENARIUSZA_H_
#define LOTNISKO_WSPOLNE_SITO_SCENARIUSZA_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace lotnisko {

// What a scenario's text must not be when the TOML parser reads it, looked
// for first. The parser descends once per dotted part and bracket, so a
// long enough chain takes its stack, and a letter that is not ASCII outside
// a comment may reach a point it takes for unreachable. The sieve reads strings
// ("...", '...', """...""", '''...''') and comments as TOML does, so a '#',
// a dot or a bracket in quotes counts for nothing. It only reads the text
// and the name, which the caller owns and keeps while it runs.
class SitoScenariusza {
 public:
  SitoScenariusza(std::string_view tekst, const std::string& nazwa);

  // Throws BladWejscia "NAZWA:LINIA: reason" at the first line with more
  // dotted parts or open brackets than a scenario has, or with a byte that
  // is not printable ASCII or white space outside comments, and at the few
  // places where the parser's own assertions would fail (a table with no
  // name, a '}' for a value, a date or a time).
  void przesiej();

 private:
  void krok();
  void znak(char z);
  void naglowek();
  void data(char z);
  void bezWartosci();
  void komentarz();
  void napis(char cudzyslow);
  bool koniecNapisu(char cudzyslow, bool wieloliniowy);
  void znakNapisu(char cudzyslow, bool wieloliniowy);
  [[noreturn]] void odmowa(const std::string& powod) const;

  std::string_view tekst_;
  const std::string& nazwa_;
  std::size_t i_ = 0;
  int linia_ = 1;
  int kropki_ = 0;         // on this line, outside strings
  int otwarte_ = 0;        // brackets and braces open, across lines
  char poprzedni_ = '\n';  // the last outside strings, not a space
  char ostatni_ = '\n';    // the same across lines
};

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_SITO_SCENARIUSZA_H_
