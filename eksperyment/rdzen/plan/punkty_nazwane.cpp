/*
 * Reads named points from TOML, either one scenario per file or many [[punkt]] tables in one file.
 * Both ways lead to punkt, which takes out the key `nazwa` and gives the remaining lines to
 * czytajScenariusz over a copy of the base set-up. Lines are blanked, never removed, so that
 * errors point at the user's own line numbers. The readers do not compare points with each other;
 * sprawdzNazwane does that on a finished list.
 */
#include "plan/punkty_nazwane.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/ustawienia/ustawienia.h"

namespace lotnisko {

namespace {

constexpr std::size_t NAJDLUZSZA_NAZWA = 40;
constexpr std::uintmax_t NAJWIEKSZY_PLIK = 1 << 20;

[[noreturn]] void blad(const std::string& plik, std::size_t linia,
                       const std::string& powod) {
  throw BladWejscia(plik + ":" + std::to_string(linia) + ": " + powod);
}

// The file's text; a directory, a pipe or a huge file is not a design.
std::string tekstPliku(const std::string& sciezka) {
  std::error_code e;
  // With an error code these calls do not throw: a missing file is simply not regular, and a
  // failed file_size returns the largest value, which the limit below refuses.
  if (!std::filesystem::is_regular_file(sciezka, e))
    throw BladWejscia(wypelnij(tr("'{0}' is not a regular file"), {sciezka}));
  if (std::filesystem::file_size(sciezka, e) > NAJWIEKSZY_PLIK)
    throw BladWejscia(
        wypelnij(tr("'{0}' is larger than a megabyte"), {sciezka}));
  std::ifstream plik(sciezka, std::ios::binary);
  std::ostringstream tresc;
  tresc << plik.rdbuf();
  // Tests `plik`, which is in a failed state when it could not be opened. An empty file sets the
  // fail bit of `tresc` only, so it passes as an empty text.
  if (!plik) throw BladWejscia(wypelnij(tr("cannot read '{0}'"), {sciezka}));
  return tresc.str();
}

std::vector<std::string> linie(const std::string& tekst) {
  std::vector<std::string> l;
  std::istringstream s(tekst);
  for (std::string wiersz; std::getline(s, wiersz);) l.push_back(wiersz);
  return l;
}

// A name goes into CSV cells, --wzgledem and file names: no commas, no '='.
std::string bladNazwy(const std::string& n) {
  if (n.empty() || n.size() > NAJDLUZSZA_NAZWA)
    return tr("a point's name has from 1 to 40 characters");
  // The cast matters because isalnum is undefined for negative char values, which bytes outside
  // ASCII can be.
  auto dobry = [](char z) {
    return std::isalnum(static_cast<unsigned char>(z)) || z == '-' ||
           z == '_' || z == '.';
  };
  if (!std::all_of(n.begin(), n.end(), dobry))
    return wypelnij(tr("the point's name '{0}' has characters other than "
                       "letters, digits, - _ ."),
                    {n});
  return {};
}

// The table's `nazwa` taken out of its lines (they become blank, so that
// lines keep their numbers), or an empty text when there is none.
std::string wyjmijNazwe(std::vector<std::string>& l, const std::string& plik) {
  std::string tekst;
  for (const std::string& w : l) tekst += w + "\n";
  toml::table t;
  try {
    t = toml::parse(tekst, plik);
  } catch (const toml::parse_error&) {
    return {};  // the scenario's reader says what is wrong, and where
  }
  const toml::node* n = t.get("nazwa");
  if (n == nullptr) return {};
  // A multi-line string ends on a later line than it begins, so both ends are needed to blank all
  // of it.
  std::size_t od = n->source().begin.line, po = n->source().end.line;
  if (!n->is_string())
    blad(plik, od, tr("nazwa: wrong type: a text was expected"));
  std::string nazwa = n->as_string()->get();
  if (std::string b = bladNazwy(nazwa); !b.empty()) blad(plik, od, b);
  // Source lines count from 1 and the vector from 0. Blanking keeps `nazwa` from reaching the
  // scenario's reader.
  for (std::size_t i = od; i <= po && i <= l.size(); ++i) l[i - 1].clear();
  return nazwa;
}

PunktNazwany punkt(std::vector<std::string> l, const std::string& plik,
                   std::size_t linia, const Parametry& baza) {
  // wyjmijNazwe changes `l`, so it must run before the lines are joined below.
  PunktNazwany p{
      wyjmijNazwe(l, plik), baza, plik + ":" + std::to_string(linia), {}};
  std::string tekst;
  for (const std::string& w : l) tekst += w + "\n";
  czytajScenariusz(tekst, plik, p.ustawienia, &p.klucze);
  return p;
}

bool pusta(const std::string& w) {
  // The \r makes an empty line of a file with CRLF line ends count as blank, since getline leaves
  // it in.
  std::size_t z = w.find_first_not_of(" \t\r");
  return z == std::string::npos || w[z] == '#';
}

// "[[punkt]]" with a comment or spaces around it.
bool naglowekPunktu(const std::string& w) {
  // The comment is cut off before the spaces go, so "  [[ punkt ]]  # evening" still matches.
  std::string s = w.substr(0, w.find('#'));
  s.erase(std::remove_if(s.begin(), s.end(),
                         [](char z) {
                           return std::isspace(static_cast<unsigned char>(z));
                         }),
          s.end());
  return s == "[[punkt]]";
}

bool naglowekTabeli(const std::string& w) {
  std::size_t z = w.find_first_not_of(" \t");
  return z != std::string::npos && w[z] == '[';
}

// Where each table starts (line numbers from 1), checked: nothing outside.
std::vector<std::size_t> poczatki(const std::vector<std::string>& l,
                                  const std::string& plik) {
  std::vector<std::size_t> p;
  for (std::size_t i = 0; i < l.size(); ++i) {
    // The point's header must be tested first, because naglowekTabeli accepts any line that starts
    // with a bracket, this one too.
    if (naglowekPunktu(l[i]))
      p.push_back(i + 1);
    else if (naglowekTabeli(l[i]))
      blad(plik, i + 1, tr("a file of points has only [[punkt]] tables"));
    else if (p.empty() && !pusta(l[i]))
      blad(plik, i + 1, tr("a key outside a [[punkt]] table"));
  }
  if (p.empty()) blad(plik, 1, tr("the file has no [[punkt]] table"));
  return p;
}

}  // namespace

std::string bladNazwyPunktu(const std::string& nazwa) {
  return bladNazwy(nazwa);
}

std::vector<PunktNazwany> czytajScenariusze(
    const std::vector<std::string>& pliki, const Parametry& baza) {
  std::vector<PunktNazwany> punkty;
  for (const std::string& plik : pliki) {
    punkty.push_back(punkt(linie(tekstPliku(plik)), plik, 1, baza));
    if (punkty.back().nazwa.empty())
      punkty.back().nazwa = std::filesystem::path(plik).stem().string();
    // wyjmijNazwe has checked only a name written in the file; one taken from the file's name,
    // such as "plan a.toml" with its space, is first checked here.
    if (std::string b = bladNazwy(punkty.back().nazwa); !b.empty())
      blad(plik, 1, b + tr(" (give it with the key nazwa)"));
  }
  return punkty;
}

std::vector<PunktNazwany> czytajPunkty(const std::string& plik,
                                       const Parametry& baza) {
  std::vector<std::string> l = linie(tekstPliku(plik));
  std::vector<std::size_t> p = poczatki(l, plik);
  // An end mark one past the last line lets the last table be cut like the others.
  p.push_back(l.size() + 1);
  std::vector<PunktNazwany> punkty;
  for (std::size_t t = 0; t + 1 < p.size(); ++t) {
    std::vector<std::string> tabela(l.size());
    std::copy(l.begin() + static_cast<long>(p[t]),
              l.begin() + static_cast<long>(p[t + 1] - 1),
              tabela.begin() + static_cast<long>(p[t]));
    punkty.push_back(punkt(tabela, plik, p[t], baza));
    if (punkty.back().nazwa.empty())
      blad(plik, p[t], tr("the point has no key nazwa"));
  }
  return punkty;
}

void sprawdzNazwane(const std::vector<PunktNazwany>& punkty) {
  // Compares each point with all the earlier ones, so the message is placed at the later point and
  // refers back to the earlier.
  for (std::size_t i = 0; i < punkty.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) {
      const PunktNazwany &a = punkty[j], &b = punkty[i];
      if (a.nazwa == b.nazwa)
        throw BladWejscia(
            b.skad + ": " +
            wypelnij(tr("the point '{0}' has the name of the point from {1}"),
                     {b.nazwa, a.skad}));
      // The complete set-ups are compared, not the keys written, so a point that spells out a base
      // value equals one that leaves it out.
      if (a.ustawienia == b.ustawienia)
        throw BladWejscia(
            b.skad + ": " +
            wypelnij(tr("the point '{0}' has the same set-up as '{1}' ({2})"),
                     {b.nazwa, a.nazwa, a.skad}));
    }
}

}  // namespace lotnisko
