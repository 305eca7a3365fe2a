/*
 * Prints the targets as plain text for a terminal: a line of targets, aligned columns with one row
 * per point, a note when some point is undecided, and the answer. wypiszCele() drives the rest and
 * returns at once when there are no points, which the helpers rely on when they read the first
 * point's targets. naglowek() and wiersz() build their cells under the same conditions and in the
 * same order, so a column added to one must be added to the other.
 */
#include "badania/cele/tabela_celow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

using Wiersz = std::vector<std::string>;

// Six significant digits: 0.00012345678 prints as 0.000123457. Even with a sign and a three-digit
// exponent the text fits well within the buffer.
std::string liczba(double x) {
  if (std::isnan(x)) return "-";
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

std::string tekstCelu(const Cel& c) {
  return c.miara + std::string(tekstWarunku(c.warunek)) + tekstLiczby(c.prog);
}

// The bound a verdict rests on, with its side: an upper bound below the
// threshold meets "<", a lower bound at or above it fails it.
std::string granica(const WerdyktCelu& w) {
  if (std::isnan(w.granica)) return "-";
  bool odGory = w.cel.warunek == Warunek::Mniejsze ||
                w.cel.warunek == Warunek::NieWieksze;
  // A failing verdict rests on the opposite side from a meeting or undecided one, hence the flip.
  // For a target "< 5", meeting with bound 4.2 shows "<=4.2" and failing with bound 5.3 shows
  // ">=5.3"; for "> 5" the signs swap.
  bool gorna = odGory != (w.werdykt == Werdykt::NieSpelnia);
  return (gorna ? "<=" : ">=") + liczba(w.granica);
}

// A verdict as the table shows it; the JSON keeps tekstWerdyktu().
std::string slowoWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::Spelnia:
      return bezKontekstu(tr("study|meets"));
    case Werdykt::NieSpelnia:
      return bezKontekstu(tr("study|fails"));
    case Werdykt::Nierozstrzygniety:
      return bezKontekstu(tr("study|undecided"));
  }
  return "";
}

// The name column appears when the plan has named points and the cost column when there are costs.
// The "point" heading stands in when neither a name nor a factor identifies the row.
Wiersz naglowek(const Wyniki& w, const WynikCelow& c) {
  Wiersz k;
  if (!w.plan.nazwane.empty()) k.push_back(bezKontekstu(tr("study|name")));
  for (const Przeglad& p : w.plan.czynniki) k.push_back(nazwaPrzegladu(p));
  if (k.empty()) k.push_back(bezKontekstu(tr("study|point")));
  if (!w.koszty.empty()) k.push_back(bezKontekstu(tr("study|cost")));
  k.insert(k.end(),
           {bezKontekstu(tr("study|verdict")), bezKontekstu(tr("study|runs"))});
  for (const WerdyktCelu& wc : c.punkty.front().cele) {
    k.insert(k.end(), {wypelnij(bezKontekstu(tr("study|{0}: mean")),
                                {tekstCelu(wc.cel)}),
                       bezKontekstu(tr("study|bound"))});
    // With a single target the point's verdict already says the same, so the column is left out
    // here and in wiersz().
    if (c.punkty.front().cele.size() > 1)
      k.push_back(bezKontekstu(tr("study|verdict")));
  }
  return k;
}

Wiersz wiersz(const Wyniki& w, const WynikCelow& c, std::size_t i) {
  Wiersz k;
  if (!w.plan.nazwane.empty()) k.push_back(w.plan.nazwaPunktu(i));
  for (double x : w.plan.wartosci(i)) k.push_back(tekstLiczby(x));
  // Points are numbered from 1 for the reader, so index 0 shows as "1".
  if (k.empty()) k.push_back(std::to_string(i + 1));
  if (!w.koszty.empty()) k.push_back(tekstLiczby(w.koszty[i]));
  const WerdyktPunktu& p = c.punkty[i];
  k.insert(k.end(), {slowoWerdyktu(p.werdykt), std::to_string(p.przebiegi)});
  for (const WerdyktCelu& wc : p.cele) {
    k.insert(k.end(), {liczba(wc.srednia), granica(wc)});
    if (p.cele.size() > 1) k.emplace_back(slowoWerdyktu(wc.werdykt));
  }
  return k;
}

// Columns left-aligned, two spaces apart.
void wypiszKolumny(std::ostream& s, const std::vector<Wiersz>& wiersze) {
  // The header row sets the number of columns; a longer row would write past the end of
  // `szerokosc`.
  std::vector<std::size_t> szerokosc(wiersze.front().size(), 0);
  for (const Wiersz& w : wiersze)
    for (std::size_t k = 0; k < w.size(); ++k)
      szerokosc[k] = std::max(szerokosc[k], w[k].size());
  for (const Wiersz& w : wiersze) {
    std::string linia;
    // Each cell is filled to its column's width plus two: a 2-character cell in a 5-character
    // column gets 5 spaces.
    for (std::size_t k = 0; k < w.size(); ++k)
      linia += w[k] + std::string(szerokosc[k] - w[k].size() + 2, ' ');
    // Cuts the padding after the last cell. On a blank line find_last_not_of() gives npos, and
    // npos + 1 wraps to 0, which leaves an empty line.
    s << linia.substr(0, linia.find_last_not_of(' ') + 1) << "\n";
  }
}

void wypiszNaglowek(std::ostream& s, const Podsumowanie& p,
                    const WynikCelow& c) {
  std::string cele;
  // Each target brings its own leading space, because the message has none after "targets:".
  for (const WerdyktCelu& wc : c.punkty.front().cele)
    cele += " " + tekstCelu(wc.cel);
  s << wypelnij(tr("targets:{0} (confidence of the whole answer {1}%: "
                   "Bonferroni's correction over points x targets x looks, "
                   "the error of one decision {2})"),
                {cele, tekstLiczby(p.ufnosc * 100), liczba(c.bladDecyzji)})
    << "\n";
}

std::string lista(const std::vector<double>& wartosci) {
  std::string t;
  for (double x : wartosci) t += (t.empty() ? "" : ", ") + tekstLiczby(x);
  return t;
}

// The undecided values follow the answer because they leave it open: "5 (undecided smaller values:
// 3, 4)" means that 3 or 4 might still meet. When no value meets, there is nothing to be smaller
// than, and the wording changes.
std::string tekstOdpowiedzi(const Odpowiedz& o) {
  std::string t = o.najmniejsza ? tekstLiczby(*o.najmniejsza)
                                : bezKontekstu(tr("study|none"));
  if (o.nierozstrzygniete.empty()) return t;
  return t + wypelnij(o.najmniejsza ? tr(" (undecided smaller values: {0})")
                                    : tr(" (undecided values: {0})"),
                      {lista(o.nierozstrzygniete)});
}

// "pasy = 3" for the other factors of one combination.
std::string inne(const Wyniki& w, const Odpowiedz& o) {
  std::string t;
  // The answer's values start at the plan's second factor, hence k + 1 for the name.
  for (std::size_t k = 0; k < o.czynniki.size(); ++k)
    t += (k == 0 ? "" : ", ") + nazwaPrzegladu(w.plan.czynniki[k + 1]) + " = " +
         tekstLiczby(o.czynniki[k]);
  return t;
}

void wypiszOdpowiedz(std::ostream& s, const Wyniki& w, const WynikCelow& c) {
  // odpowiedz() skips points without factors, so a plan without them gives an empty list;
  // returning here also keeps front() below from reading an empty factor list.
  if (c.odpowiedz.empty()) return;
  s << "\n"
    << wypelnij(tr("the smallest {0} that meets every target"),
                {nazwaPrzegladu(w.plan.czynniki.front())});
  // With one factor the points share the same empty combination, which makes a single answer; it
  // goes on the heading's line.
  if (w.plan.czynniki.size() == 1) {
    s << ": " << tekstOdpowiedzi(c.odpowiedz.front()) << "\n";
    return;
  }
  s << ":\n";
  for (const Odpowiedz& o : c.odpowiedz)
    s << "  " << inne(w, o) << ": " << tekstOdpowiedzi(o) << "\n";
}

bool saNierozstrzygniete(const WynikCelow& c) {
  return std::any_of(c.punkty.begin(), c.punkty.end(), [](const auto& p) {
    return p.werdykt == Werdykt::Nierozstrzygniety;
  });
}

}  // namespace

// These strings are not translated, unlike those of slowoWerdyktu(), so that they stay the same
// whatever the language of the table.
std::string_view tekstWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::Spelnia:
      return "spelnia";
    case Werdykt::NieSpelnia:
      return "nie_spelnia";
    case Werdykt::Nierozstrzygniety:
      return "nierozstrzygniety";
  }
  return "";
}

void wypiszCele(std::ostream& s, const Wyniki& w, const Podsumowanie& p,
                const WynikCelow& c) {
  if (c.punkty.empty()) return;
  s << "\n";
  wypiszNaglowek(s, p, c);
  std::vector<Wiersz> wiersze = {naglowek(w, c)};
  for (std::size_t i = 0; i < c.punkty.size(); ++i)
    wiersze.push_back(wiersz(w, c, i));
  wypiszKolumny(s, wiersze);
  if (saNierozstrzygniete(c))
    s << tr("undecided: the bound did not leave the threshold within "
            "--max-runs; more runs may decide")
      << "\n";
  wypiszOdpowiedz(s, w, c);
}

}  // namespace lotnisko
