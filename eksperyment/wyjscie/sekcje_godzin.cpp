#include "wyjscie/sekcje_godzin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "plan/plan_czynnikowy.h"
#include "wspolne/jezyk.h"
#include "wspolne/slownik.h"
#include "wspolne/ustawienia/dzien.h"
#include "wyjscie/godziny_csv.h"
#include "wyjscie/wykres_svg.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

namespace {

using Json = nlohmann::ordered_json;

// The figures the table and the page show, by their index in
// NAZWY_FIGUR_OKRESU: arrivals, landings, take-offs, crashes, holding,
// the most holding, runways and gates in use.
constexpr std::size_t POKAZANE[] = {0, 1, 3, 4, 5, 6, 7, 8};
constexpr std::size_t PRZYLOTY = 0;

std::string opis(const Wyniki& w, std::size_t punkt) {
  std::string o = opisPunktu(w.plan, punkt);
  std::string n = std::to_string(punkt + 1);
  // Without factors or names the design has its one point.
  if (o.empty()) return wypelnij(tr("point {0}, the only one"), {n});
  return wypelnij(tr("point {0}: {1}"), {n, o});
}

std::string etykieta(const Wyniki& w, const GodzinyPrzebiegow& g,
                     std::size_t punkt, std::size_t k) {
  return godzinaOkresu(w.punkty[punkt].poczatekDnia, g.okres, k);
}

std::string komorka(const std::string& tekst, int szerokosc) {
  char b[64];
  std::snprintf(b, sizeof b, "%*s", szerokosc, tekst.c_str());
  return b;
}

std::string sredniaZPrzedzialem(const SrednieOkresow& s, std::size_t k,
                                std::size_t f, double poziom) {
  std::string t = doCzytania(s.srednia(k, f));
  double h = s.polowaPrzedzialu(k, f, poziom);
  return std::isnan(h) ? t : t + "+-" + doCzytania(h);
}

// The periods shown: every one a run reached, but none after the day's
// horizon, where only a last tick's jump of the clock lands (the CSV
// keeps them, so that its hours add up to the runs).
std::size_t okresowPokazanych(const Wyniki& w, const GodzinyPrzebiegow& g,
                              const std::vector<SrednieOkresow>& srednie) {
  std::size_t okresow = 0;
  for (const SrednieOkresow& s : srednie)
    okresow = std::max(okresow, s.okresow());
  int koniec = 0;
  for (const Parametry& p : w.punkty) koniec = std::max(koniec, p.koniecDnia);
  if (koniec == 0 ||
      std::any_of(w.punkty.begin(), w.punkty.end(),
                  [](const Parametry& p) { return p.koniecDnia == 0; }))
    return okresow;
  auto dnia = static_cast<std::size_t>((koniec + g.okres - 1) / g.okres);
  return std::min(okresow, dnia);
}

std::string tabelaPunktu(const Wyniki& w, const GodzinyPrzebiegow& g,
                         const SrednieOkresow& s, std::size_t punkt,
                         std::size_t okresow, double poziom) {
  // The names of the hour's and the demand's columns, a word each, in one
  // text as the point's table has its own.
  std::istringstream slowa(tr("hour demand"));
  std::string godzina, popyt;
  slowa >> godzina >> popyt;
  std::string t = opis(w, punkt) + "\n" + komorka(godzina, 8) +
                  komorka("n", 6) + komorka(popyt, 8);
  for (std::size_t f : POKAZANE) t += komorka(NAZWY_FIGUR_OKRESU[f], 20);
  t += "\n";
  for (std::size_t k = 0; k < std::min(okresow, s.okresow()); ++k) {
    t +=
        komorka(etykieta(w, g, punkt, k), 8) +
        komorka(std::to_string(s.n(k)), 6) +
        komorka(doCzytania(oczekiwanePrzyloty(w.punkty[punkt], g.okres, k)), 8);
    for (std::size_t f : POKAZANE)
      t += komorka(sredniaZPrzedzialem(s, k, f, poziom), 20);
    t += "\n";
  }
  return t;
}

Json liczbaJson(double x) { return std::isnan(x) ? Json(nullptr) : Json(x); }

Json okresJson(const Wyniki& w, const GodzinyPrzebiegow& g,
               const SrednieOkresow& s, std::size_t punkt, std::size_t k,
               double poziom) {
  Json o;
  o["godzina"] = etykieta(w, g, punkt, k);
  o["przebiegi"] = s.n(k);
  o["popyt"] = oczekiwanePrzyloty(w.punkty[punkt], g.okres, k);
  for (std::size_t f = 0; f < FIGUR_OKRESU; ++f) {
    double m = s.srednia(k, f), h = s.polowaPrzedzialu(k, f, poziom);
    o[NAZWY_FIGUR_OKRESU[f]] = {{"srednia", liczbaJson(m)},
                                {"od", liczbaJson(m - h)},
                                {"do", liczbaJson(m + h)}};
  }
  return o;
}

Json raportGodzin(const Wyniki& w, const GodzinyPrzebiegow& g,
                  const std::vector<SrednieOkresow>& srednie,
                  std::size_t okresow, double poziom) {
  Json punkty = Json::array();
  for (std::size_t j = 0; j < srednie.size(); ++j) {
    Json okresy = Json::array();
    for (std::size_t k = 0; k < std::min(okresow, srednie[j].okresow()); ++k)
      okresy.push_back(okresJson(w, g, srednie[j], j, k, poziom));
    punkty.push_back({{"punkt", j + 1}, {"okresy", okresy}});
  }
  return {{"okres", g.okres}, {"ufnosc", poziom}, {"punkty", punkty}};
}

// Clock hours from the day's midnight, so the axis reads the time of day.
std::vector<double> osGodzin(const Wyniki& w, const GodzinyPrzebiegow& g,
                             std::size_t okresow) {
  std::vector<double> x;
  int dnia = w.punkty.empty() ? 0 : w.punkty[0].poczatekDnia;
  for (std::size_t k = 0; k < okresow; ++k)
    x.push_back((dnia + g.okres * static_cast<double>(k)) / 60.0);
  return x;
}

SeriaSvg seriaPunktu(const Wyniki& w, const SrednieOkresow& s,
                     std::size_t punkt, std::size_t f, std::size_t okresow,
                     double poziom) {
  SeriaSvg seria{opis(w, punkt), {}, {}, {}};
  for (std::size_t k = 0; k < okresow; ++k) {
    bool jest = k < s.okresow();
    double m = jest ? s.srednia(k, f) : std::nan("");
    double h = jest ? s.polowaPrzedzialu(k, f, poziom) : std::nan("");
    seria.srednie.push_back(m);
    seria.dolne.push_back(std::isnan(h) ? m : m - h);
    seria.gorne.push_back(std::isnan(h) ? m : m + h);
  }
  return seria;
}

// A chart's title: the figure's column, which a Polish reader reads as it
// is; an English one gets the glossary's words for it too.
std::string tytulFigury(std::size_t f) {
  const char* klucz = NAZWY_FIGUR_OKRESU[f];
  const Haslo* h = znajdzHaslo(Plik::GODZINY, klucz);
  if (poPolsku() || h == nullptr) return klucz;
  return std::string(klucz) + ": " + opisHasla(*h).krotko;
}

std::string wykresFigury(const Wyniki& w, const GodzinyPrzebiegow& g,
                         const std::vector<SrednieOkresow>& srednie,
                         std::size_t f, std::size_t okresow, double poziom) {
  WykresSvg wykres;
  wykres.tytul = tytulFigury(f);
  wykres.opisX = tr("hour of the day (h from midnight)");
  wykres.opisY = wypelnij(tr("{0} per period of {1} min"),
                          {NAZWY_FIGUR_OKRESU[f], std::to_string(g.okres)});
  wykres.x = osGodzin(w, g, okresow);
  wykres.odZera = true;
  for (std::size_t j = 0; j < srednie.size(); ++j)
    wykres.serie.push_back(seriaPunktu(w, srednie[j], j, f, okresow, poziom));
  if (f == PRZYLOTY && !w.punkty.empty()) {
    SeriaSvg popyt{tr("demand of the profile (point 1)"), {}, {}, {}};
    for (std::size_t k = 0; k < okresow; ++k)
      popyt.srednie.push_back(oczekiwanePrzyloty(w.punkty[0], g.okres, k));
    wykres.serie.push_back(popyt);
  }
  return "<figure class=\"godziny\">" + wykresSvg(wykres) + "</figure>";
}

std::string stronaGodzin(const Wyniki& w, const GodzinyPrzebiegow& g,
                         const std::vector<SrednieOkresow>& srednie,
                         std::size_t okresow, double poziom) {
  std::string s =
      "<h2>" + std::string(tr("By the hour")) + "</h2><p>" +
      html(wypelnij(tr("Means of the runs that reached the period, with their "
                       "{0}% interval; periods of {1} min from the start of "
                       "the day"),
                    {doCzytania(poziom * 100), std::to_string(g.okres)})) +
      "</p>";
  for (std::size_t f : POKAZANE)
    s += wykresFigury(w, g, srednie, f, okresow, poziom);
  return s;
}

}  // namespace

void dodajSekcjeGodzin(Sekcje& sekcje, const Wyniki& wyniki,
                       const GodzinyPrzebiegow& godziny,
                       const std::vector<SrednieOkresow>& srednie,
                       double poziom) {
  std::string t =
      "\n" +
      wypelnij(tr("by the hour (mean+-half of the {0}% interval, demand = "
                  "arrivals of the profile; n = the runs that reached the "
                  "period):"),
               {doCzytania(poziom * 100)}) +
      "\n";
  std::size_t okresow = okresowPokazanych(wyniki, godziny, srednie);
  for (std::size_t j = 0; j < srednie.size(); ++j)
    t += tabelaPunktu(wyniki, godziny, srednie[j], j, okresow, poziom);
  sekcje.tabelaPo += t;
  if (!sekcje.json.is_object()) sekcje.json = Json::object();
  sekcje.json["po_godzinach"] =
      raportGodzin(wyniki, godziny, srednie, okresow, poziom);
  sekcje.sekcjaStrony +=
      stronaGodzin(wyniki, godziny, srednie, okresow, poziom);
}

}  // namespace lotnisko
