/*
 * Builds the HTML of the targets: header cells, one row's cells, and a section with the targets,
 * the conditions of the confidence and the answers. naglowekCelow() and komorkiCelow() must
 * produce their columns in the same order, the point's verdict first and then one column per
 * target, since the page joins them into one table. The target list is read from the first point,
 * so each public function that builds a piece returns an empty string when there are no points.
 */
#include "badania/cele/strona_celow.h"

#include "plan/plan_czynnikowy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

// What the verdicts rest on, so that a reader of the page knows when they
// hold.
constexpr const char* WARUNKI_CELOW = N_(
    "The confidence is that of the whole answer: Bonferroni's correction over "
    "points x targets x looks, whatever the dependence between them. A share "
    "of runs and a 0/1 figure have the exact Clopper-Pearson bound; the mean "
    "of another figure has Hall's bound with a correction for skewness, "
    "approximate, given from 100 runs and 10 runs with a value other than 0 "
    "(without them the point stays undecided).");

std::string tekstCelu(const Cel& c) {
  return c.miara + std::string(tekstWarunku(c.warunek)) + tekstLiczby(c.prog);
}

std::string slowoWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::Spelnia:
      return bezKontekstu(tr("study|meets"));
    case Werdykt::NieSpelnia:
      return bezKontekstu(tr("study|does not meet"));
    default:
      return bezKontekstu(tr("study|undecided"));
  }
}

std::string komorkaWerdyktu(Werdykt w, const std::string& tresc) {
  return std::string("<td class=\"l ") + klasaWerdyktu(w) + "\">" + tresc +
         "</td>";
}

// Writes one list item, such as "pasy=3: the smallest bramki = 5" for factors bramki and pasy.
// With a single factor there is no other value to name, and the prefix with its colon is left out.
std::string odpowiedz(const Wyniki& w, const Odpowiedz& o) {
  std::string inne;
  // `o.czynniki` leaves out the first factor, so the value of plan factor k is at k - 1.
  for (std::size_t k = 1; k < w.plan.czynniki.size(); ++k)
    inne += (k == 1 ? "" : ", ") + nazwaPrzegladu(w.plan.czynniki[k]) + "=" +
            tekstLiczby(o.czynniki[k - 1]);
  // front() needs at least one factor; sekcjaCelow() returns before its list when the plan has
  // none.
  std::string pierwszy = nazwaPrzegladu(w.plan.czynniki.front());
  std::string s = "<li>" + (inne.empty() ? "" : html(inne) + ": ");
  s += o.najmniejsza ? wypelnij(tr("the smallest {0} = {1}"),
                                {html(pierwszy), tekstLiczby(*o.najmniejsza)})
                     : wypelnij(tr("no value of {0} meets the targets"),
                                {html(pierwszy)});
  std::string nr;
  for (double x : o.nierozstrzygniete)
    nr += (nr.empty() ? "" : ", ") + tekstLiczby(x);
  if (!nr.empty()) s += wypelnij(tr(" (undecided smaller values: {0})"), {nr});
  return s + "</li>";
}

}  // namespace

// The hyphen in "nie-spelnia" differs from the underscore that tekstWerdyktu() writes for the same
// verdict, so the two strings are not interchangeable.
const char* klasaWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::Spelnia:
      return "spelnia";
    case Werdykt::NieSpelnia:
      return "nie-spelnia";
    default:
      return "nierozstrzygniety";
  }
}

std::string naglowekCelow(const WynikCelow& wynik) {
  if (wynik.punkty.empty()) return "";
  std::string s = "<th>" + html(bezKontekstu(tr("study|verdict"))) + "</th>";
  for (const WerdyktCelu& c : wynik.punkty.front().cele)
    s += "<th>" + html(tekstCelu(c.cel)) + "<br><small>" +
         html(tr("mean / bound")) + "</small></th>";
  return s;
}

std::string komorkiCelow(const WynikCelow& wynik, std::size_t i) {
  if (wynik.punkty.empty()) return "";
  if (i >= wynik.punkty.size()) return "<td>-</td>";
  const WerdyktPunktu& w = wynik.punkty[i];
  std::string s = komorkaWerdyktu(w.werdykt, slowoWerdyktu(w.werdykt));
  // The cell takes the class of this target's verdict, not the point's: in a failing point, a
  // target that meets still shows as meeting.
  for (const WerdyktCelu& c : w.cele)
    s += komorkaWerdyktu(c.werdykt,
                         doCzytania(c.srednia) + " / " + doCzytania(c.granica));
  return s;
}

std::string sekcjaCelow(const Wyniki& w, const WynikCelow& wynik) {
  if (wynik.punkty.empty()) return "";
  std::string cele;
  for (const WerdyktCelu& c : wynik.punkty.front().cele)
    cele += (cele.empty() ? "" : ", ") + tekstCelu(c.cel);
  // The targets are filled in before html() runs, so a condition such as "<" is escaped together
  // with the sentence. In odpowiedz() the factor's name is escaped first and the filled sentence
  // is not escaped again.
  std::string s =
      "<h2>" + html(tr("Targets")) + "</h2><p>" +
      html(wypelnij(tr("{0} (the error of each decision at most {1})"),
                    {cele, doCzytania(wynik.bladDecyzji)})) +
      "</p><p>" + html(tr(WARUNKI_CELOW)) + "</p>";
  // Without factors there are no combinations to answer for, so the section ends after the
  // conditions.
  if (w.plan.czynniki.empty()) return s;
  s += "<ul id=\"odpowiedz\">";
  for (const Odpowiedz& o : wynik.odpowiedz) s += odpowiedz(w, o);
  return s + "</ul>";
}

}  // namespace lotnisko
