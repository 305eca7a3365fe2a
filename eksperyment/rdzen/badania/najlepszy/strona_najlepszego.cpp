#include "badania/najlepszy/strona_najlepszego.h"

#include "miary/miary.h"
#include "plan/plan_czynnikowy.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

// "punkt 5 (pasy=2,bramy=5)".
std::string punkt(const Wyniki& w, std::size_t i) {
  std::string opis = opisPunktu(w.plan, i);
  return "punkt " + std::to_string(i + 1) +
         (opis.empty() ? "" : " (" + html(opis) + ")");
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
  if (!n.wybor.roznica || !n.wybor.wzgledem) return "";
  const Statystyka& r = *n.wybor.roznica;
  return "<p>Wybrany minus drugi (punkt " +
         std::to_string(*n.wybor.wzgledem + 1) +
         "), przebieg po przebiegu: " + doCzytania(r.srednia) + " [" +
         doCzytania(r.dolna) + "; " + doCzytania(r.gorna) + "] " +
         html(miary()[n.miara].jednostka) + ".</p>";
}

}  // namespace

std::string sekcjaNajlepszego(const Wyniki& w, const WynikNajlepszego& n) {
  std::string s = "<h2>Najlepszy punkt</h2><p id=\"najlepszy\">";
  s += std::string(n.kierunek == Kierunek::Min ? "Najmniejsza" : "Najwieksza") +
       " srednia " + html(miary()[n.miara].klucz) + ", strefa obojetnosci " +
       doCzytania(n.strefa) + ": ";
  s += n.wybor.wybrany ? "<b>" + punkt(w, *n.wybor.wybrany) + "</b>"
                       : std::string("nie wybrano");
  s += " &mdash; " + std::string(opisKonca(n.wybor.koniec)) + ".</p>";
  s += "<p>Kolejnosc odpadania:</p>" + odpadniete(w, n.wybor);
  return s + roznica(n) + przebiegiPunktow(n.wybor);
}

}  // namespace lotnisko
