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

// The words people read of one entry in one language: its unit, a few
// words for tables, axes and hover texts, and its definition.
struct OpisHasla {
  const char* jednostka;
  const char* krotko;
  const char* definicja;
};

// One word: its name as the output writes it, its unit, a few words for
// tables, axes and hover texts, and its definition (who is counted, in what
// unit, when), in Polish, and the same in English. The Polish texts are
// also the values the JSON report writes, a file format that never changes
// with the locale. Plain static text.
struct Haslo {
  Plik plik;
  const char* klucz;
  const char* jednostka;
  const char* krotko;
  const char* definicja;
  OpisHasla angielski;
};

// The language of a glossary page: SLOWNIK.md is Polish, GLOSSARY.md English.
enum class JezykSlownika { POLSKI, ANGIELSKI };

// The words of `h` in this language.
OpisHasla opisHasla(const Haslo& h, JezykSlownika jezyk);

// The words of `h` in the language the messages are in (poPolsku()).
OpisHasla opisHasla(const Haslo& h);

// Every word, in the order each output writes them. It is the only place
// the programs' figures and columns are defined.
std::span<const Haslo> slownik();

// The word of this output with this name, or nullptr.
const Haslo* znajdzHaslo(Plik plik, std::string_view klucz);

// The whole glossary as the Markdown page beside the sources (SLOWNIK.md,
// GLOSSARY.md).
std::string slownikMarkdown(JezykSlownika jezyk = JezykSlownika::POLSKI);

// The words of these outputs as the roff text of a man page section.
std::string slownikRoff(std::span<const Plik> pliki,
                        JezykSlownika jezyk = JezykSlownika::POLSKI);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_SLOWNIK_H_
