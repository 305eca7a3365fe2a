#ifndef LOTNISKO_WSPOLNE_JEZYK_H_
#define LOTNISKO_WSPOLNE_JEZYK_H_

#include <initializer_list>
#include <string>

// The language the programs speak to people: Polish under a Polish locale,
// English under any other, "C" and an unset locale included. What people
// read is written in English in the source, marked with tr() (or N_() in a
// table read later through tr()), and its Polish text lives in po/pl.po;
// gettext picks it by the usual LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
// The trace and the report of `lotnisko` are an output format, not a
// message, and are never marked.

namespace lotnisko {

// Chooses the language from the environment and finds the catalogues:
// beside the program (../share/locale), else where they were installed, or
// in `katalog` when given (the tests, from the build tree). Call once at
// the start of a program, before any thread.
void ustawJezyk(const char* katalog = nullptr);

// The text of `angielski` in the language in force.
const char* tr(const char* angielski);

// The text for a count: `jeden` for 1, `wiele` otherwise in English, and
// Polish's three forms ("1 przebieg", "2 przebiegi", "5 przebiegow").
const char* trn(const char* jeden, const char* wiele, unsigned long ile);

// `wzor` with each {0}..{9} replaced by that value, so that a translation
// may put the values in its own order: wypelnij(tr("option {0}: {1}"),
// {opcja, powod}). A brace not followed by a digit and } stays as it is.
std::string wypelnij(const std::string& wzor,
                     std::initializer_list<std::string> wartosci);

// Whether the messages come out in Polish: the order of names in the help.
bool poPolsku();

}  // namespace lotnisko

// Marks a text for translation where it cannot be translated yet (a table
// built before the language is chosen); it is read through tr() later.
#define N_(tekst) tekst

#endif  // LOTNISKO_WSPOLNE_JEZYK_H_
