/*
 * Builds the page's section on the best point as one HTML string. sekcjaNajlepszego joins the
 * parts in the order they are shown, and a missing paired difference adds an empty string.
 * Escaping is split: opisKonca() returns plain text that the caller escapes, while the other
 * helpers return finished HTML. Passing their results through html() again would show the markup
 * as text.
 */
#include "badania/najlepszy/strona_najlepszego.h"

#include "miary/miary.h"
#include "plan/plan_czynnikowy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

// The chooser's promise and its conditions.
constexpr const char* WARUNKI_NAJLEPSZEGO =
    N_("When the best point leads every other by at least the zone, the "
       "procedure chooses it with a probability of at least the confidence, "
       "provided the means of batches of runs are roughly normal; without a "
       "guarantee it chooses the best mean and says why.");

// "punkt 5 (pasy=2,bramy=5)".
std::string punkt(const Wyniki& w, std::size_t i) {
  // The description is escaped here, so callers insert the result as it is. The number is the
  // index plus one: index 4 reads as point 5.
  std::string opis = opisPunktu(w.plan, i);
  return wypelnij(bezKontekstu(tr("study|point {0}")),
                  {std::to_string(i + 1)}) +
         (opis.empty() ? "" : " (" + html(opis) + ")");
}

std::string opisKonca(Koniec k) {
  switch (k) {
    case Koniec::JedenZostal:
      return tr("the other points dropped out");
    case Koniec::Granica:
      return tr(
          "the procedure's bound closed: the rest are within the "
          "indifference zone");
    case Koniec::Maksimum:
      return tr("the largest number of runs reached");
    case Koniec::BrakWartosci:
      return tr("a run without a value of the figure");
    case Koniec::BezPartii:
      return tr(
          "without a guarantee: too few runs in which the points "
          "differ");
    default:
      return bezKontekstu(tr("study|unfinished"));
  }
}

std::string odpadniete(const Wyniki& w, const WynikWyboru& wybor) {
  std::string s = "<ol id=\"odpadniete\">";
  // Items keep the order of leaving, which the list's own numbers then show; trn picks singular or
  // plural by the count of runs.
  for (const Odpadniecie& o : wybor.odpadniete)
    s += "<li>" +
         wypelnij(
             trn("{0}: after {1} run", "{0}: after {1} runs", o.poPrzebiegach),
             {punkt(w, o.punkt), std::to_string(o.poPrzebiegach)}) +
         (o.doKonca ? tr(" (at the end, by the mean)") : "") + "</li>";
  return s + "</ol>";
}

std::string przebiegiPunktow(const WynikWyboru& wybor) {
  std::string s = "<table id=\"przebiegi-wyboru\"><tr><th>" +
                  html(bezKontekstu(tr("study|point"))) + "</th><th>" +
                  html(bezKontekstu(tr("study|runs"))) + "</th><th>" +
                  html(bezKontekstu(tr("study|mean"))) + "</th></tr>";
  // Rows follow the points' indexes, not the order of leaving. A mean missing from a shorter list
  // shows as a dash.
  for (std::size_t i = 0; i < wybor.przebiegi.size(); ++i)
    s += "<tr><td>" + std::to_string(i + 1) + "</td><td class=\"l\">" +
         std::to_string(wybor.przebiegi[i]) + "</td><td class=\"l\">" +
         (i < wybor.srednie.size() ? doCzytania(wybor.srednie[i]) : "-") +
         "</td></tr>";
  return s + "</table>";
}

std::string roznica(const WynikNajlepszego& n) {
  if (!n.wybor.roznica || !n.wybor.wzgledem) return "";
  const Statystyka& r = *n.wybor.roznica;
  // The filled sentence is escaped as a whole, so nothing put into it may hold markup. The sign
  // follows the subtraction: a chosen mean of 12 against 15 gives -3, the better side when the
  // smallest mean is sought.
  return "<p>" +
         html(wypelnij(
             tr("The chosen minus the runner-up (point {0}), run by "
                "run: {1} [{2}; {3}] {4}."),
             {std::to_string(*n.wybor.wzgledem + 1), doCzytania(r.srednia),
              doCzytania(r.dolna), doCzytania(r.gorna),
              opisMiary(miary()[n.miara]).jednostka})) +
         "</p>";
}

}  // namespace

std::string sekcjaNajlepszego(const Wyniki& w, const WynikNajlepszego& n) {
  std::string s =
      "<h2>" + html(tr("The best point")) + "</h2><p id=\"najlepszy\">";
  // This is already HTML, so the sentence below is not escaped as a whole; its other text value is
  // escaped on its own.
  std::string wybrany = n.wybor.wybrany
                            ? "<b>" + punkt(w, *n.wybor.wybrany) + "</b>"
                            : html(tr("none chosen"));
  s += wypelnij(n.kierunek == Kierunek::Min
                    ? tr("The smallest mean of {0}, indifference zone {1}: {2}")
                    : tr("The largest mean of {0}, indifference zone {1}: {2}"),
                {html(miary()[n.miara].klucz), doCzytania(n.strefa), wybrany});
  // N_ just marks the text of the conditions for translation; tr() looks it up here, at run time.
  s += " &mdash; " + html(opisKonca(n.wybor.koniec)) + ".</p><p>" +
       html(tr(WARUNKI_NAJLEPSZEGO)) + "</p>";
  s += "<p>" + html(tr("The order of dropping out:")) + "</p>" +
       odpadniete(w, n.wybor);
  return s + roznica(n) + przebiegiPunktow(n.wybor);
}

}  // namespace lotnisko
