#include "badania/cele/strona_celow.h"

#include "plan/plan_czynnikowy.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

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

std::string komorkaWerdyktu(Werdykt w, const std::string& tresc) {
  return std::string("<td class=\"l ") + klasaWerdyktu(w) + "\">" + tresc +
         "</td>";
}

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
  if (!nr.empty()) s += " (nierozstrzygniete mniejsze: " + nr + ")";
  return s + "</li>";
}

}  // namespace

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
  std::string s = "<th>werdykt</th>";
  for (const WerdyktCelu& c : wynik.punkty.front().cele)
    s += "<th>" + html(tekstCelu(c.cel)) +
         "<br><small>srednia / granica</small></th>";
  return s;
}

std::string komorkiCelow(const WynikCelow& wynik, std::size_t i) {
  if (wynik.punkty.empty()) return "";
  if (i >= wynik.punkty.size()) return "<td>-</td>";
  const WerdyktPunktu& w = wynik.punkty[i];
  std::string s = komorkaWerdyktu(w.werdykt, slowoWerdyktu(w.werdykt));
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
  std::string s = "<h2>Cele</h2><p>" + html(cele) +
                  " (blad kazdej decyzji najwyzej " +
                  doCzytania(wynik.bladDecyzji) + ")</p>";
  if (w.plan.czynniki.empty()) return s;
  s += "<ul id=\"odpowiedz\">";
  for (const Odpowiedz& o : wynik.odpowiedz) s += odpowiedz(w, o);
  return s + "</ul>";
}

}  // namespace lotnisko
