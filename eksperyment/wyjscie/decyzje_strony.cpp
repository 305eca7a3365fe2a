/*
 * Builds the HTML fragments that show an experiment's decisions: verdicts on targets as table
 * columns and a section, and the choice of the best point as another section. The public functions
 * that build them return an empty string when the summary has no such decision, so a page can
 * append them unconditionally. Names and target texts pass through html() on the way into the
 * markup.
 */
#include "wyjscie/decyzje_strony.h"

#include "wspolne/liczby.h"
#include "wyjscie/do_czytania.h"

namespace lotnisko {

namespace {

// Returns plain text; the callers pass it through html(), once they have joined several targets
// where there are more.
std::string tekstCelu(const Cel& c) {
  return c.miara + std::string(tekstWarunku(c.warunek)) + tekstLiczby(c.prog);
}

const char* slowoWerdyktu(Werdykt w) {
  switch (w) {
    case Werdykt::Spelnia:
      return "spelnia";
    case Werdykt::NieSpelnia:
      return "nie spelnia";
    default:
      return "nierozstrzygniety";
  }
}

// Puts tresc into the cell as it stands, so a caller with text that needs escaping must do it
// first.
std::string komorkaWerdyktu(Werdykt w, const std::string& tresc) {
  return std::string("<td class=\"l ") + klasaWerdyktu(w) + "\">" + tresc +
         "</td>";
}

// "punkt 5 (pasy=2,bramy=5)".
std::string punkt(const Wyniki& w, std::size_t i) {
  std::string opis = opisPunktu(w.plan, i);
  return "punkt " + std::to_string(i + 1) +
         (opis.empty() ? "" : " (" + html(opis) + ")");
}

// The answer is about the first factor; the others only say for which combination it holds. As
// o.czynniki leaves the first one out, factor k has its value at k - 1. With factors pasy and
// bramy, czynniki {5} and najmniejsza 2, the item reads "bramy=5: najmniejsze pasy = 2". The plan
// must have at least one factor, or front() has nothing to return; sekcjaCelow() sees to that.
std::string odpowiedz(const Wyniki& w, const Odpowiedz& o) {
  std::string inne;
  for (std::size_t k = 1; k < w.plan.czynniki.size(); ++k)
    inne += (k == 1 ? "" : ", ") + nazwaPrzegladu(w.plan.czynniki[k]) + "=" +
            tekstLiczby(o.czynniki[k - 1]);
  std::string pierwszy = nazwaPrzegladu(w.plan.czynniki.front());
  std::string s = "<li>" + (inne.empty() ? "" : html(inne) + ": ");
  s += o.najmniejsza ? "najmniejsze " + html(pierwszy) + " = " +
                           tekstLiczby(*o.najmniejsza)
                     : "zadna wartosc " + html(pierwszy) + " nie spelnia";
  std::string nr;
  for (double x : o.nierozstrzygniete)
    nr += (nr.empty() ? "" : ", ") + tekstLiczby(x);
  // Smaller values without a verdict are listed because the smallest value named is only the
  // smallest shown to meet the targets, and one of these might meet them too.
  if (!nr.empty()) s += " (nierozstrzygniete mniejsze: " + nr + ")";
  return s + "</li>";
}

const char* opisKonca(Koniec k) {
  switch (k) {
    case Koniec::JedenZostal:
      return "pozostale punkty odpadly";
    case Koniec::Granica:
      return "granica procedury zamknieta: pozostale w strefie obojetnosci";
    case Koniec::Maksimum:
      return "osiagnieto najwieksza liczbe przebiegow";
    case Koniec::BrakWartosci:
      return "przebieg bez wartosci miary";
    case Koniec::BezPartii:
      return "bez gwarancji: za malo przebiegow, w ktorych punkty sie roznia";
    default:
      return "niezakonczony";
  }
}

// Keeps the order of wybor.odpadniete, since the numbering of the list is read as the order of
// dropping out.
std::string odpadniete(const Wyniki& w, const WynikWyboru& wybor) {
  std::string s = "<ol id=\"odpadniete\">";
  for (const Odpadniecie& o : wybor.odpadniete)
    s += "<li>" + punkt(w, o.punkt) + ": po " +
         std::to_string(o.poPrzebiegach) + " przebiegach" +
         (o.doKonca ? " (na koncu, srednia)" : "") + "</li>";
  return s + "</ol>";
}

std::string przebiegiPunktow(const WynikWyboru& wybor) {
  std::string s =
      "<table id=\"przebiegi-wyboru\"><tr><th>punkt</th><th>"
      "przebiegi</th><th>srednia</th></tr>";
  for (std::size_t i = 0; i < wybor.przebiegi.size(); ++i)
    s += "<tr><td>" + std::to_string(i + 1) + "</td><td class=\"l\">" +
         std::to_string(wybor.przebiegi[i]) + "</td><td class=\"l\">" +
         (i < wybor.srednie.size() ? doCzytania(wybor.srednie[i]) : "-") +
         "</td></tr>";
  return s + "</table>";
}

std::string roznica(const WynikNajlepszego& n) {
  // Both the difference and the point it is taken against are needed; without either the paragraph
  // is left out. Its sign depends on the direction: when the smallest mean is sought, a negative
  // difference speaks for the chosen point.
  if (!n.wybor.roznica || !n.wybor.wzgledem) return "";
  const Statystyka& r = *n.wybor.roznica;
  return "<p>Wybrany minus drugi (punkt " +
         std::to_string(*n.wybor.wzgledem + 1) +
         "), przebieg po przebiegu: " + doCzytania(r.srednia) + " [" +
         doCzytania(r.dolna) + "; " + doCzytania(r.gorna) + "] " +
         html(miary()[n.miara].jednostka) + ".</p>";
}

}  // namespace

// These are CSS class names, unlike the words of slowoWerdyktu(): "nie-spelnia" has a hyphen
// because a space would make it two classes. A style sheet for the page has to use the same names.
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

std::string naglowekCelow(const Podsumowanie& p) {
  if (!p.cele || p.cele->punkty.empty()) return "";
  std::string s = "<th>werdykt</th>";
  // The first point's targets name the columns for all points, so each point must hold the same
  // targets in the same order. The cells of komorkiCelow() follow this order: the overall verdict,
  // then one cell per target.
  for (const WerdyktCelu& c : p.cele->punkty.front().cele)
    s += "<th>" + html(tekstCelu(c.cel)) +
         "<br><small>srednia / granica</small></th>";
  return s;
}

std::string komorkiCelow(const Podsumowanie& p, std::size_t i) {
  if (!p.cele || p.cele->punkty.empty()) return "";
  if (i >= p.cele->punkty.size()) return "<td>-</td>";
  const WerdyktPunktu& w = p.cele->punkty[i];
  std::string s = komorkaWerdyktu(w.werdykt, slowoWerdyktu(w.werdykt));
  // Each target cell is coloured by its own verdict, which may differ from the point's overall one
  // in the first cell.
  for (const WerdyktCelu& c : w.cele)
    s += komorkaWerdyktu(c.werdykt,
                         doCzytania(c.srednia) + " / " + doCzytania(c.granica));
  return s;
}

// Tells whether measure m took part in a decision. The chooser holds its measure as an index into
// miary(), while a target names it by key, hence the two kinds of comparison.
bool naWykresie(const Podsumowanie& p, std::size_t m) {
  if (p.najlepszy && p.najlepszy->miara == m) return true;
  if (!p.cele || p.cele->punkty.empty()) return false;
  for (const WerdyktCelu& c : p.cele->punkty.front().cele)
    if (c.cel.miara == miary()[m].klucz) return true;
  return false;
}

// What the verdicts rest on, so that a reader of the page knows when they
// hold.
constexpr const char* WARUNKI_CELOW =
    "<p>Ufnosc dotyczy calej odpowiedzi: poprawka Bonferroniego na punkty x "
    "cele x spojrzenia, przy dowolnej zaleznosci miedzy nimi. Udzial "
    "przebiegow i miara 0/1 maja dokladna granice Clopper-Pearsona; srednia "
    "innej miary granice Halla z poprawka na skosnosc, przyblizona, dawana "
    "od 100 przebiegow i 10 przebiegow z wartoscia rozna od 0 (bez nich "
    "punkt zostaje nierozstrzygniety).</p>";

// The chooser's promise and its conditions.
constexpr const char* WARUNKI_NAJLEPSZEGO =
    "<p>Gdy najlepszy punkt wyprzedza kazdy inny o co najmniej strefe, "
    "procedura wybiera go z prawdopodobienstwem co najmniej ufnosci, o ile "
    "srednie partii przebiegow sa w przyblizeniu normalne; bez gwarancji "
    "wybiera najlepsza srednia i mowi dlaczego.</p>";

std::string sekcjaCelow(const Wyniki& w, const Podsumowanie& p) {
  if (!p.cele || p.cele->punkty.empty()) return "";
  std::string cele;
  for (const WerdyktCelu& c : p.cele->punkty.front().cele)
    cele += (cele.empty() ? "" : ", ") + tekstCelu(c.cel);
  std::string s = "<h2>Cele</h2><p>" + html(cele) +
                  " (blad kazdej decyzji najwyzej " +
                  doCzytania(p.cele->bladDecyzji) + ")</p>" + WARUNKI_CELOW;
  // Without factors there is no value to look for, so the section ends with the targets; this also
  // keeps odpowiedz() from being called with an empty factor list.
  if (w.plan.czynniki.empty()) return s;
  s += "<ul id=\"odpowiedz\">";
  for (const Odpowiedz& o : p.cele->odpowiedz) s += odpowiedz(w, o);
  return s + "</ul>";
}

std::string sekcjaNajlepszego(const Wyniki& w, const Podsumowanie& p) {
  if (!p.najlepszy) return "";
  const WynikNajlepszego& n = *p.najlepszy;
  std::string s = "<h2>Najlepszy punkt</h2><p id=\"najlepszy\">";
  s += std::string(n.kierunek == Kierunek::Min ? "Najmniejsza" : "Najwieksza") +
       " srednia " + html(miary()[n.miara].klucz) + ", strefa obojetnosci " +
       doCzytania(n.strefa) + ": ";
  // The choice may be empty, and the page then says so; the reason from opisKonca() follows in
  // either case.
  s += n.wybor.wybrany ? "<b>" + punkt(w, *n.wybor.wybrany) + "</b>"
                       : std::string("nie wybrano");
  s += " &mdash; " + std::string(opisKonca(n.wybor.koniec)) + ".</p>" +
       WARUNKI_NAJLEPSZEGO;
  s += "<p>Kolejnosc odpadania:</p>" + odpadniete(w, n.wybor);
  return s + roznica(n) + przebiegiPunktow(n.wybor);
}

}  // namespace lotnisko
