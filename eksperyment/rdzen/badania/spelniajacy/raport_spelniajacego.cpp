/*
 * Turns the answer into four outputs: lines of the text table, a JSON object, a section of the
 * HTML page and a mark on the chosen point. sekcjeSpelniajacego calls one builder for each and
 * puts the results into the caller's Sekcje. Table and page share the helpers that word points and
 * lists, so both name them alike. When the chooser really compared runs, its own report follows in
 * the table and on the page, and the JSON object is built on top of it.
 */
#include "badania/spelniajacy/raport_spelniajacego.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "badania/najlepszy/raport_najlepszego.h"
#include "badania/najlepszy/strona_najlepszego.h"
#include "badania/najlepszy/tabela_najlepszego.h"
#include "miary/miary.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/czynniki_json.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

using Json = nlohmann::ordered_json;

// The promise and its conditions, as the table states it.
std::string gwarancja() {
  return tr(
      "when the best point meeting the targets leads every other point "
      "meeting them by at least the zone, and the means of batches of runs "
      "are roughly normal, the chosen one meets the targets and is that point "
      "with a probability of at least the confidence (Andradottir and Kim "
      "2010: half the error to the targets, half to the choice; common run "
      "numbers)");
}

// The same as the page states it, as a sentence.
std::string gwarancjaStrony() {
  // A separate text for tr(), so a change to the promise has to be made in both.
  return tr(
      "When the best point meeting the targets leads every other point "
      "meeting them by at least the zone, and the means of batches of runs "
      "are roughly normal, the chosen one meets the targets and is that point "
      "with a probability of at least the confidence (Andradottir and Kim "
      "2010: half the error to the targets, half to the choice; common run "
      "numbers).");
}

// JSON has no NaN or infinity; the mean of a point without runs becomes null.
Json liczba(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }

// Six digits, as the chooser's own lines give a mean.
std::string szesc(double x) {
  // 12.3456789 gives 12.3457. The longest result, such as -1.23457e+308, has 13 characters, so the
  // buffer has room to spare.
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

// "punkt 2/4 (pasy=3)".
std::string punkt(const Wyniki& w, std::size_t i) {
  // The index counts from 0 and the label from 1. The brackets are left out when the point has no
  // description.
  std::string n = opisPunktu(w.plan, i);
  return wypelnij(bezKontekstu(tr("study|point {0}/{1}")),
                  {std::to_string(i + 1), std::to_string(w.punkty.size())}) +
         (n.empty() ? "" : " (" + n + ")");
}

bool zostal(const WynikSpelniajacego& n, std::size_t p) {
  return std::ranges::find(n.najlepszy.wybor.zostale, p) !=
         n.najlepszy.wybor.zostale.end();
}

// An empty list reads as "none", so the sentence around it never ends in a bare colon.
std::string lista(const Wyniki& w, const std::vector<std::size_t>& punkty) {
  std::string t;
  for (std::size_t p : punkty) t += (t.empty() ? "" : ", ") + punkt(w, p);
  return t.empty() ? bezKontekstu(tr("study|none")) : t;
}

std::string nierozstrzygniete(const Wyniki& w, const WynikSpelniajacego& n) {
  std::string t;
  for (std::size_t p : n.nierozstrzygniete)
    t += (t.empty() ? "" : ", ") + punkt(w, p) +
         (zostal(n, p) ? tr(" (a better mean than the chosen one)")
                       : tr(" (dropped out, worse)"));
  return t.empty() ? bezKontekstu(tr("study|none")) : t;
}

std::string wybrany(const Wyniki& w, const WynikSpelniajacego& n) {
  // Having no chosen point has three meanings, told apart in this order: the chooser ran and gave
  // none, every point was decided to fail, or some stayed undecided.
  const std::optional<std::size_t>& i = n.najlepszy.wybor.wybrany;
  if (i)
    return wypelnij(
        bezKontekstu(tr("study|{0}, runs {1}, mean {2}")),
        {punkt(w, *i), std::to_string(n.przebiegi[*i]), szesc(n.srednie[*i])});
  if (n.wybieral) return tr("none (a run without a value of the figure)");
  return n.nierozstrzygniete.empty()
             ? tr("no point meets the targets")
             : tr("undecided: no point surely meets the targets");
}

// Why the guarantee fails, for people: it never fails without a reason.
std::string powodBraku(const WynikSpelniajacego& n) {
  // Ask only when `gwarancja` is false. wynik() then sets a reason, but a default-made
  // WynikSpelniajacego has none and would stop here.
  assert(n.powod != nullptr);
  return tr(n.powod->opis);
}

// The chooser's own lines, when it took runs (with one point meeting the
// targets and none undecided it has nothing to compare).
bool zWyboru(const WynikSpelniajacego& n) {
  // A chosen point with 0 runs in the chooser's count was picked without comparing. Without a
  // chosen point the chooser's lines are still shown, as long as it ran.
  const WynikWyboru& r = n.najlepszy.wybor;
  return n.wybieral && (!r.wybrany || r.przebiegi[*r.wybrany] > 0);
}

std::string tabela(const Wyniki& w, const WynikSpelniajacego& n,
                   double ufnosc) {
  const Miara& m = miary()[n.najlepszy.miara];
  std::ostringstream s;
  // Both phases have the same share, so this text fills two places: a confidence of 0.95 is shown
  // as 95, with 97.5 for the targets and for the choice.
  std::string faza = tekstLiczby(ufnoscFazy(ufnosc) * 100);
  s << "\n"
    << wypelnij(n.najlepszy.kierunek == Kierunek::Min
                    ? tr("the best of those meeting the targets: the smallest "
                         "mean of the figure {0}, zone {1} {2}, confidence "
                         "{3}% (targets {4}%, choice {5}%)")
                    : tr("the best of those meeting the targets: the largest "
                         "mean of the figure {0}, zone {1} {2}, confidence "
                         "{3}% (targets {4}%, choice {5}%)"),
                {m.klucz, tekstLiczby(n.najlepszy.strefa),
                 opisMiary(m).jednostka, tekstLiczby(ufnosc * 100), faza, faza})
    << "\n  "
    << wypelnij(bezKontekstu(tr("study|chosen: {0}")), {wybrany(w, n)})
    << "\n  "
    << (n.gwarancja ? std::string(tr("guarantee: yes"))
                    : wypelnij(tr("guarantee: no ({0})"), {powodBraku(n)}))
    << "\n  "
    << wypelnij(tr("do not meet the targets: {0}"),
                {lista(w, n.niespelniajace)})
    << "\n  "
    << wypelnij(bezKontekstu(tr("study|undecided: {0}")),
                {nierozstrzygniete(w, n)})
    << "\n  (" << gwarancja() << ")\n";
  // The chooser's lines state the selection alone, so they get the phase's confidence and not the
  // whole answer's.
  if (zWyboru(n)) wypiszNajlepszego(s, w, n.najlepszy, ufnoscFazy(ufnosc));
  return s.str();
}

Json punktJson(const Wyniki& w, const WynikSpelniajacego& n, std::size_t p) {
  Json j = {{"czynniki", czynnikiPunktu(w, p)},
            {"przebiegi", n.przebiegi[p]},
            {"srednia", liczba(n.srednie[p])}};
  // The key is there only in a design with named points.
  if (!w.plan.nazwane.empty()) j["nazwa"] = w.plan.nazwaPunktu(p);
  return j;
}

Json listaJson(const Wyniki& w, const WynikSpelniajacego& n,
               const std::vector<std::size_t>& punkty) {
  Json j = Json::array();
  for (std::size_t p : punkty) {
    j.push_back(punktJson(w, n, p));
    // The address tells which list this is, so the caller must pass n.nierozstrzygniete itself; a
    // copy would lose the `zostal` member.
    if (&punkty == &n.nierozstrzygniete) j.back()["zostal"] = zostal(n, p);
  }
  return j;
}

// With no point decided to meet the targets the chooser never ran: the
// members it would have given, empty.
Json bezWyboru(const Wyniki& w, const WynikSpelniajacego& n) {
  Json j = {{"kierunek", n.najlepszy.kierunek == Kierunek::Min ? "min" : "max"},
            {"miara", miary()[n.najlepszy.miara].klucz},
            {"strefa", n.najlepszy.strefa},
            {"koniec", "brak_spelniajacych"},
            {"czynniki", nullptr}};
  // Follows the rule of punktJson: the key exists only in a design with named points, and is null
  // here as no point is chosen.
  if (!w.plan.nazwane.empty()) j["nazwa"] = nullptr;
  j["odpadniete"] = Json::array();
  j["roznica"] = nullptr;
  return j;
}

Json json(const Wyniki& w, const WynikSpelniajacego& n, double ufnosc) {
  // The base report is made with the phase's confidence. The assignments below come after it, so
  // that the whole answer's values replace any it holds under the same keys.
  Json j = n.wybieral ? raportNajlepszego(w, n.najlepszy, ufnoscFazy(ufnosc))
                      : bezWyboru(w, n);
  j["ufnosc"] = ufnosc;
  j["ufnosc_celow"] = ufnoscFazy(ufnosc);
  j["ufnosc_wyboru"] = ufnoscFazy(ufnosc);
  j["gwarancja"] = n.gwarancja;
  // A reason the base report already gives stays; n.powod fills in only where it is absent or
  // null.
  if (!n.gwarancja && (!j.contains("powod") || j["powod"].is_null()))
    j["powod"] = n.powod != nullptr ? Json(n.powod->json) : Json(nullptr);
  if (n.gwarancja) j["powod"] = nullptr;
  if (const std::optional<std::size_t>& i = n.najlepszy.wybor.wybrany) {
    // Taken from the whole answer, so they cover every row the point was given, including rows the
    // chooser did not use.
    j["przebiegi"] = n.przebiegi[*i];
    j["srednia"] = liczba(n.srednie[*i]);
  }
  j["niespelniajace"] = listaJson(w, n, n.niespelniajace);
  j["nierozstrzygniete"] = listaJson(w, n, n.nierozstrzygniete);
  return j;
}

std::string strona(const Wyniki& w, const WynikSpelniajacego& n) {
  // The chosen point's text is escaped by itself and then wrapped in bold tags, which go into a
  // pattern that is already escaped. Escaping the filled sentence, as the other sentences do,
  // would show the tags as text.
  std::string s =
      "<h2>" + html(tr("The best of those meeting the targets")) +
      "</h2><p id=\"najlepszy-spelniajacy\">" +
      wypelnij(html(tr("Chosen: {0}.")),
               {"<b>" + html(wybrany(w, n)) + "</b>"}) +
      " " +
      (n.gwarancja
           ? html(tr("Guarantee: yes."))
           : html(wypelnij(tr("Guarantee: no ({0})."), {powodBraku(n)}))) +
      "</p><p>" +
      html(wypelnij(tr("Do not meet the targets: {0}."),
                    {lista(w, n.niespelniajace)})) +
      " " + html(wypelnij(tr("Undecided: {0}."), {nierozstrzygniete(w, n)})) +
      "</p><p>" + html(gwarancjaStrony()) + "</p>";
  return zWyboru(n) ? s + sekcjaNajlepszego(w, n.najlepszy) : s;
}

void znak(const Wyniki& w, const WynikSpelniajacego& n, Sekcje& s) {
  // The figure is opened even when no point is chosen; the mark below needs one.
  s.otwarteMiary.push_back(n.najlepszy.miara);
  if (!n.najlepszy.wybor.wybrany) return;
  std::size_t i = *n.najlepszy.wybor.wybrany;
  // Resizing keeps the classes already set, and the new one is added with a space before it. The
  // marks are cleared instead, so the star is the only one left.
  s.klasyStrony.resize(w.punkty.size());
  s.znakiStrony.assign(w.punkty.size(), "");
  s.klasyStrony[i] += " najlepszy";
  s.znakiStrony[i] = " &#9733;";
  s.znacznik =
      ZnacznikSekcji{n.najlepszy.miara, i,
                     wypelnij(bezKontekstu(tr("study|best: point {0}")),
                              {std::to_string(i + 1)})};
}

}  // namespace

// `ufnosc` must come in unsplit, as the builders halve the error themselves. Table and page text
// is appended, while the JSON member is replaced, so a second call would repeat the text.
void sekcjeSpelniajacego(const Wyniki& w, const WynikSpelniajacego& n,
                         double ufnosc, Sekcje& s) {
  s.tabelaPrzed += tabela(w, n, ufnosc);
  s.json["najlepszy"] = json(w, n, ufnosc);
  s.sekcjaStrony += strona(w, n);
  znak(w, n, s);
}

}  // namespace lotnisko
