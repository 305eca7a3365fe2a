#ifndef LOTNISKO_WSPOLNE_SLOWNIK_H_
#define LOTNISKO_WSPOLNE_SLOWNIK_H_

#include <span>
#include <string>
#include <string_view>

namespace lotnisko {

// Where a word of the glossary appears: a line of lotnisko's report, a
// figure of lotnisko-eksperyment (CSV column, JSON key, table row), a
// column of the event log or of the aircraft file, a reason of a crash, a
// column of the figures by hour.
enum class Plik {
  RAPORT,
  WYNIKI,
  ZDARZENIA,
  SAMOLOTY,
  PRZYCZYNY,
  PODSUMOWANIA,
  GODZINY
};

// One word: its name as the output writes it, its unit, a few words for
// tables, axes and hover texts, and its definition (who is counted, in what
// unit, when). Plain static text.
struct Haslo {
  Plik plik;
  const char* klucz;
  const char* jednostka;
  const char* krotko;
  const char* definicja;
};

// Every word, in the order each output writes them. It is the only place
// the programs' figures and columns are defined.
std::span<const Haslo> slownik();

// The word of this output with this name, or nullptr.
const Haslo* znajdzHaslo(Plik plik, std::string_view klucz);

// The whole glossary as the Markdown page beside the sources (SLOWNIK.md).
std::string slownikMarkdown();

// The words of these outputs as the roff text of a man page section.
std::string slownikRoff(std::span<const Plik> pliki);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_SLOWNIK_H_
