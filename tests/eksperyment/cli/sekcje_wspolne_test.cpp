#include "cli/sekcje_wspolne.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "badania/dokladnosc/badanie_dokladnosci.h"
#include "plan/przeglad.h"
#include "wyjscie/raport_json.h"
#include "wyjscie/strona_eksperymentu.h"
#include "wyjscie/tabela.h"
#include "wyjscie/wykres.h"
#include "wyniki/zestawienie.h"
#include "wystapienia.h"

namespace lotnisko {

namespace {

const std::size_t KATASTROFY = 1;

// pasy=1,2,3 with runs 1 and 2; run n at point i has n * (i + 1)
// crashes, so against point 1 the differences are n * i.
Wyniki wyniki() {
  Wyniki w;
  dodajCzynnik(w.plan, czytajPrzeglad("pasy=1,2,3"));
  w.punkty = punktyPlanu(w.plan, Parametry{});
  w.baza = 1;
  w.wszystkie = 2;
  w.numery = {1, 2};
  for (std::size_t i = 0; i < w.punkty.size(); ++i)
    for (double n : {1.0, 2.0}) {
      std::vector<double> wiersz(miary().size(), 0.0);
      wiersz[KATASTROFY] = n * static_cast<double>(i + 1);
      w.dane.insert(w.dane.end(), wiersz.begin(), wiersz.end());
    }
  return w;
}

// What the pipeline hands the writers: the sections first, then the
// study's parts, if it has a study.
void oddaj(const Wyniki& w, Podsumowanie& p, const Badanie* badanie) {
  Sekcje s = sekcjeWspolne(w, p);
  Sekcje wlasne;
  if (badanie != nullptr) badanie->oddaj(w, p, wlasne);
  dolacz(s, std::move(wlasne));
  p.sekcje = std::move(s);
}

// The charts of the differences come from their room, not from the
// summaries: with a baseline the plot draws the differences (the baseline
// at 0, no targets) and the page a chart of them for each figure; without
// one, the means, and no chart of differences anywhere.
TEST(SekcjeWspolneTest, DifferenceChartsComeWithABaselineOnly) {
  const Wyniki w = wyniki();
  for (std::optional<std::size_t> bazowy :
       {std::optional<std::size_t>{}, std::optional<std::size_t>{0}}) {
    Podsumowanie p = podsumuj(w, 0.95, {}, bazowy);
    oddaj(w, p, nullptr);
    p.sekcje.progi.push_back({KATASTROFY, "cel katastrofy<5", 5.0});
    std::string wykres =
        skryptWykresu(FormatWykresu::SVG, w, p, miary()[KATASTROFY]);
    std::string strona = stronaEksperymentu(Manifest{}, w, p);
    std::size_t tak = bazowy ? 1 : 0;
    EXPECT_EQ(p.sekcje.wykres.has_value(), bazowy.has_value());
    EXPECT_EQ(ile(wykres, "title 'zero'"), tak) << wykres;
    EXPECT_EQ(ile(wykres, "roznica parami wzgledem pasy=1 z 2 przebiegow"), tak)
        << wykres;
    EXPECT_EQ(ile(wykres, "set ylabel 'roznica: "), tak) << wykres;
    EXPECT_EQ(ile(wykres, "srednia z 2 przebiegow na punkt"), 1 - tak);
    EXPECT_EQ(ile(wykres, "cel katastrofy<5"), 2 * (1 - tak)) << wykres;
    EXPECT_EQ(ile(wykres, bazowy ? "\n1 0 0 0\n" : "\n1 1.5 "), 1u) << wykres;
    EXPECT_EQ(ile(strona, ": roznica parami wzgledem punktu 1, przedzial 95%"),
              2 * tak * miary().size());  // its <title> and its text
  }
}

// A point's precision is said right after its runs, before the sections'
// words (its baseline), in the table and in the report; the manifest
// keeps its place for the precision, null without one.
TEST(SekcjeWspolneTest, PrecisionFollowsTheRunsAndKeepsItsManifestPlace) {
  const Wyniki w = wyniki();
  const BadanieDokladnosci badanie(Dokladnosc{0.1, false, KATASTROFY});
  for (bool zDokladnoscia : {false, true}) {
    Podsumowanie p = podsumuj(w, 0.95, {}, 0);
    if (zDokladnoscia)
      for (std::size_t i = 0; i < p.punkty.size(); ++i)
        p.punkty[i].dokladny = i != 1;
    oddaj(w, p, zDokladnoscia ? &badanie : nullptr);
    std::ostringstream tabela;
    wypiszTabele(tabela, w, p);
    nlohmann::ordered_json j =
        nlohmann::ordered_json::parse(raportJson(Manifest{}, w, p));
    std::string strona = stronaEksperymentu(Manifest{}, w, p);
    EXPECT_EQ(j["manifest"].items().begin().key(), "program");
    EXPECT_EQ((--j["manifest"].end()).key(), "dokladnosc");
    EXPECT_EQ(j["manifest"]["dokladnosc"].is_null(), !zDokladnoscia);
    std::vector<std::string> klucze;
    for (const auto& [klucz, wartosc] : j["punkty"][0].items())
      klucze.push_back(klucz);
    std::vector<std::string> poPrzebiegach = {
        "nieukonczone", "dokladnosc_osiagnieta", "punkt_odniesienia"};
    if (!zDokladnoscia) poPrzebiegach.erase(poPrzebiegach.begin() + 1);
    EXPECT_NE(std::search(klucze.begin(), klucze.end(), poPrzebiegach.begin(),
                          poPrzebiegach.end()),
              klucze.end());
    if (!zDokladnoscia) {
      EXPECT_EQ(ile(tabela.str(), "dokladnosc"), 0u) << tabela.str();
      continue;
    }
    EXPECT_EQ(ile(tabela.str(),
                  "nieukonczone: 2, dokladnosc: osiagnieta, "
                  "punkt odniesienia)"),
              1u)
        << tabela.str();
    EXPECT_EQ(ile(tabela.str(), "nieukonczone: 2, dokladnosc: NIEOSIAGNIETA)"),
              1u);
    EXPECT_EQ(j["manifest"]["dokladnosc"]["punkty"][1]["osiagnieta"], false);
    EXPECT_EQ(ile(strona,
                  "<th>przebiegi</th><td>do dokladnosci 0.1 "
                  "(wzglednej) miary katastrofy, najwyzej 1000000"),
              1u);
  }
}

}  // namespace

}  // namespace lotnisko
