/*
 * Turns the precision verdicts of the summary into the pieces the outputs print: a few words and a
 * JSON object for each point, a sentence for the page and a block for the manifest. The pieces
 * gather in one shared Sekcje. Both public functions assign the whole manifest piece, so the null
 * placeholder has to be set before the result, not after it.
 */
#include "badania/dokladnosc/sekcje_dokladnosci.h"

#include <string>

#include "miary/miary.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wyniki/do_czytania.h"

namespace lotnisko {

using Json = nlohmann::ordered_json;

namespace {

// A point that missed it is said in capitals: it is the one to look at.
std::string werdykt(bool osiagnieta) {
  return std::string(", ") +
         (osiagnieta ? tr("precision: reached") : tr("precision: NOT REACHED"));
}

void werdykty(const Podsumowanie& p, Sekcje& s) {
  for (const PodsumowaniePunktu& punkt : p.punkty) {
    bool tak = punkt.dokladny.value_or(false);
    // An entry is pushed for each point, empty when it has no verdict, which keeps the two lists
    // in step.
    s.opisyPrzebiegow.push_back(punkt.dokladny ? werdykt(tak) : "");
    Json j = Json::object();
    if (punkt.dokladny) j["dokladnosc_osiagnieta"] = tak;
    s.jsonPrzebiegow.push_back(j);
  }
}

std::string naStronie(const Dokladnosc& d) {
  const char* wzor =
      d.bezwzgledna
          ? tr("to the absolute precision {0} of the figure {1}, at most {2}")
          : tr("to the relative precision {0} of the figure {1}, at most {2}");
  return wypelnij(wzor, {html(tekstLiczby(d.e)), miary()[d.miara].klucz,
                         std::to_string(d.maks)});
}

Json wManifescie(const Dokladnosc& d, const Podsumowanie& p) {
  Json punkty = Json::array();
  // A point without a verdict counts as not reached here, while werdykty leaves its key out.
  for (const PodsumowaniePunktu& punkt : p.punkty)
    punkty.push_back({{"przebiegi", punkt.przebiegi},
                      {"osiagnieta", punkt.dokladny.value_or(false)}});
  return {{"e", d.e},
          {"bezwzgledna", d.bezwzgledna},
          {"miara", miary()[d.miara].klucz},
          {"maks_przebiegow", d.maks},
          {"punkty", punkty}};
}

}  // namespace

void miejsceDokladnosci(const Wyniki& /*w*/, const Podsumowanie& /*p*/,
                        Sekcje& s) {
  s.jsonManifestu = {{"dokladnosc", nullptr}};
}

void oddajDokladnosc(const Dokladnosc& d, const Podsumowanie& p, Sekcje& s) {
  werdykty(p, s);
  s.przebiegiStrony = naStronie(d);
  s.jsonManifestu = {{"dokladnosc", wManifescie(d, p)}};
}

}  // namespace lotnisko
