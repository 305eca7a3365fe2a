#include "badania/spelniajacy/raport_spelniajacego.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "badania/najlepszy/raport_najlepszego.h"
#include "badania/najlepszy/strona_najlepszego.h"
#include "badania/najlepszy/tabela_najlepszego.h"
#include "miary/miary.h"
#include "wspolne/liczby.h"
#include "wyniki/czynniki_json.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

using Json = nlohmann::ordered_json;

// The promise and its conditions, as the table and the page state it.
constexpr const char* GWARANCJA =
    "gdy najlepszy punkt spelniajacy cele wyprzedza o co najmniej strefe "
    "kazdy inny spelniajacy je, a srednie partii przebiegow sa w "
    "przyblizeniu normalne, wybrany spelnia cele i jest nim z "
    "prawdopodobienstwem co najmniej ufnosci (Andradottir i Kim 2010: "
    "polowa bledu na cele, polowa na wybor; wspolne numery przebiegow)";

Json liczba(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }

// Six digits, as the chooser's own lines give a mean.
std::string szesc(double x) {
  char bufor[32];
  std::snprintf(bufor, sizeof bufor, "%.6g", x);
  return bufor;
}

// "punkt 2/4 (pasy=3)".
std::string punkt(const Wyniki& w, std::size_t i) {
  std::string n = opisPunktu(w.plan, i);
  return "punkt " + std::to_string(i + 1) + "/" +
         std::to_string(w.punkty.size()) + (n.empty() ? "" : " (" + n + ")");
}

bool zostal(const WynikSpelniajacego& n, std::size_t p) {
  return std::ranges::find(n.najlepszy.wybor.zostale, p) !=
         n.najlepszy.wybor.zostale.end();
}

std::string lista(const Wyniki& w, const std::vector<std::size_t>& punkty) {
  std::string t;
  for (std::size_t p : punkty) t += (t.empty() ? "" : ", ") + punkt(w, p);
  return t.empty() ? "zaden" : t;
}

std::string nierozstrzygniete(const Wyniki& w, const WynikSpelniajacego& n) {
  std::string t;
  for (std::size_t p : n.nierozstrzygniete)
    t += (t.empty() ? "" : ", ") + punkt(w, p) +
         (zostal(n, p) ? " (lepsza srednia niz wybrany)" : " (odpadl, gorszy)");
  return t.empty() ? "zaden" : t;
}

std::string wybrany(const Wyniki& w, const WynikSpelniajacego& n) {
  const std::optional<std::size_t>& i = n.najlepszy.wybor.wybrany;
  if (i)
    return punkt(w, *i) + ", przebiegi " + std::to_string(n.przebiegi[*i]) +
           ", srednia " + szesc(n.srednie[*i]);
  if (n.wybieral) return "brak (przebieg bez wartosci miary)";
  return n.nierozstrzygniete.empty()
             ? "zaden punkt nie spelnia celow"
             : "nierozstrzygniety: zaden punkt nie spelnia celow na pewno";
}

// The chooser's own lines, when it took runs (with one point meeting the
// targets and none undecided it has nothing to compare).
bool zWyboru(const WynikSpelniajacego& n) {
  const WynikWyboru& r = n.najlepszy.wybor;
  return n.wybieral && (!r.wybrany || r.przebiegi[*r.wybrany] > 0);
}

std::string tabela(const Wyniki& w, const WynikSpelniajacego& n,
                   double ufnosc) {
  const Miara& m = miary()[n.najlepszy.miara];
  std::ostringstream s;
  s << "\nnajlepszy sposrod spelniajacych cele: "
    << (n.najlepszy.kierunek == Kierunek::Min ? "najmniejsza" : "najwieksza")
    << " srednia miary " << m.klucz << ", strefa "
    << tekstLiczby(n.najlepszy.strefa) << " " << m.jednostka << ", ufnosc "
    << tekstLiczby(ufnosc * 100) << "% (cele "
    << tekstLiczby(ufnoscFazy(ufnosc) * 100) << "%, wybor "
    << tekstLiczby(ufnoscFazy(ufnosc) * 100)
    << "%)\n  wybrany: " << wybrany(w, n) << "\n  gwarancja: "
    << (n.gwarancja ? "tak" : std::string("nie (") + n.powod + ")")
    << "\n  nie spelniaja celow: " << lista(w, n.niespelniajace)
    << "\n  nierozstrzygniete: " << nierozstrzygniete(w, n) << "\n  ("
    << GWARANCJA << ")\n";
  if (zWyboru(n)) wypiszNajlepszego(s, w, n.najlepszy, ufnoscFazy(ufnosc));
  return s.str();
}

Json punktJson(const Wyniki& w, const WynikSpelniajacego& n, std::size_t p) {
  Json j = {{"czynniki", czynnikiPunktu(w, p)},
            {"przebiegi", n.przebiegi[p]},
            {"srednia", liczba(n.srednie[p])}};
  if (!w.plan.nazwane.empty()) j["nazwa"] = w.plan.nazwaPunktu(p);
  return j;
}

Json listaJson(const Wyniki& w, const WynikSpelniajacego& n,
               const std::vector<std::size_t>& punkty) {
  Json j = Json::array();
  for (std::size_t p : punkty) {
    j.push_back(punktJson(w, n, p));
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
  if (!w.plan.nazwane.empty()) j["nazwa"] = nullptr;
  j["odpadniete"] = Json::array();
  j["roznica"] = nullptr;
  return j;
}

Json json(const Wyniki& w, const WynikSpelniajacego& n, double ufnosc) {
  Json j = n.wybieral ? raportNajlepszego(w, n.najlepszy, ufnoscFazy(ufnosc))
                      : bezWyboru(w, n);
  j["ufnosc"] = ufnosc;
  j["ufnosc_celow"] = ufnoscFazy(ufnosc);
  j["ufnosc_wyboru"] = ufnoscFazy(ufnosc);
  j["gwarancja"] = n.gwarancja;
  if (!n.gwarancja && (!j.contains("powod") || j["powod"].is_null()))
    j["powod"] = n.powod;
  if (n.gwarancja) j["powod"] = nullptr;
  if (const std::optional<std::size_t>& i = n.najlepszy.wybor.wybrany) {
    j["przebiegi"] = n.przebiegi[*i];
    j["srednia"] = liczba(n.srednie[*i]);
  }
  j["niespelniajace"] = listaJson(w, n, n.niespelniajace);
  j["nierozstrzygniete"] = listaJson(w, n, n.nierozstrzygniete);
  return j;
}

std::string strona(const Wyniki& w, const WynikSpelniajacego& n) {
  std::string s =
      "<h2>Najlepszy sposrod spelniajacych cele</h2>"
      "<p id=\"najlepszy-spelniajacy\">Wybrany: <b>" +
      html(wybrany(w, n)) + "</b>. Gwarancja: " +
      (n.gwarancja ? std::string("tak") : "nie (" + html(n.powod) + ")") +
      ".</p><p>Nie spelniaja celow: " + html(lista(w, n.niespelniajace)) +
      ". Nierozstrzygniete: " + html(nierozstrzygniete(w, n)) + ".</p><p>" +
      html(GWARANCJA) + ".</p>";
  return zWyboru(n) ? s + sekcjaNajlepszego(w, n.najlepszy) : s;
}

void znak(const Wyniki& w, const WynikSpelniajacego& n, Sekcje& s) {
  s.otwarteMiary.push_back(n.najlepszy.miara);
  if (!n.najlepszy.wybor.wybrany) return;
  std::size_t i = *n.najlepszy.wybor.wybrany;
  s.klasyStrony.resize(w.punkty.size());
  s.znakiStrony.assign(w.punkty.size(), "");
  s.klasyStrony[i] += " najlepszy";
  s.znakiStrony[i] = " &#9733;";
  s.znacznik = ZnacznikSekcji{n.najlepszy.miara, i,
                              "najlepszy: punkt " + std::to_string(i + 1)};
}

}  // namespace

void sekcjeSpelniajacego(const Wyniki& w, const WynikSpelniajacego& n,
                         double ufnosc, Sekcje& s) {
  s.tabelaPrzed += tabela(w, n, ufnosc);
  s.json["najlepszy"] = json(w, n, ufnosc);
  s.sekcjaStrony += strona(w, n);
  znak(w, n, s);
}

}  // namespace lotnisko
