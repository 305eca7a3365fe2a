/*
 * Builds the JSON object that reports the choice of the best point. raportNajlepszego reads one
 * WynikNajlepszego and fills the keys in a fixed order, which ordered_json keeps, while the
 * helpers make the nested parts. Points are held as indexes and written as their factors, with
 * names added when the plan has them. Without a chosen point its keys stay and hold null.
 */
#include "badania/najlepszy/raport_najlepszego.h"

#include <cmath>

#include "miary/miary.h"
#include "wyniki/czynniki_json.h"

namespace lotnisko {

using Json = nlohmann::ordered_json;

namespace {

// JSON has no NaN or infinity, and the mean of a point without runs is NaN.
Json liczba(double x) { return std::isfinite(x) ? Json(x) : Json(nullptr); }

const char* koniec(Koniec k) {
  switch (k) {
    case Koniec::JedenZostal:
      return "jeden_zostal";
    case Koniec::Granica:
      return "granica";
    case Koniec::Maksimum:
      return "maks_przebiegow";
    case Koniec::BrakWartosci:
      return "brak_wartosci";
    case Koniec::BezPartii:
      return "bez_partii";
    default:
      return "trwa";
  }
}

Json odpadniete(const Wyniki& w, const WynikWyboru& wybor) {
  Json j = Json::array();
  for (const Odpadniecie& o : wybor.odpadniete)
    j.push_back({{"czynniki", czynnikiPunktu(w, o.punkt)},
                 {"po_przebiegach", o.poPrzebiegach},
                 {"srednia", liczba(wybor.srednie[o.punkt])},
                 {"do_konca", o.doKonca}});
  // j was filled in the order of wybor.odpadniete, so entry k of one is entry k of the other.
  if (!w.plan.nazwane.empty())
    for (std::size_t k = 0; k < j.size(); ++k)
      j[k]["nazwa"] = w.plan.nazwaPunktu(wybor.odpadniete[k].punkt);
  return j;
}

Json roznica(const Wyniki& w, const WynikWyboru& wybor) {
  if (!wybor.roznica || !wybor.wzgledem) return nullptr;
  // The pairs stop at the shorter of the two points' runs: with 40 and 25 runs, n is 25.
  const Statystyka& r = *wybor.roznica;
  Json j = {{"wzgledem", czynnikiPunktu(w, *wybor.wzgledem)},
            {"n", r.n},
            {"srednia", liczba(r.srednia)},
            {"przedzial", {liczba(r.dolna), liczba(r.gorna)}}};
  // The runner-up by its name too, as the chosen point is named.
  if (!w.plan.nazwane.empty()) j["nazwa"] = w.plan.nazwaPunktu(*wybor.wzgledem);
  return j;
}

// Why the choice carries no guarantee; none when it does.
Json powod(Koniec k) {
  switch (k) {
    case Koniec::Maksimum:
      return "maks_przebiegow przy kilku punktach w grze";
    case Koniec::BezPartii:
      return "za malo przebiegow, w ktorych punkty sie roznia, by oszacowac "
             "wariancje roznic";
    case Koniec::BrakWartosci:
      return "przebieg bez wartosci miary";
    default:
      return nullptr;
  }
}

Json punktBezWartosci(const Wyniki& w, const WynikWyboru& wybor) {
  if (!wybor.bezWartosci) return nullptr;
  // dodaj() stops at the first point in play without a value, so one point is named even if
  // several lacked it in that run.
  return czynnikiPunktu(w, *wybor.bezWartosci);
}

}  // namespace

Json raportNajlepszego(const Wyniki& w, const WynikNajlepszego& n,
                       double ufnosc) {
  const WynikWyboru& wybor = n.wybor;
  Json j;
  j["kierunek"] = n.kierunek == Kierunek::Min ? "min" : "max";
  j["miara"] = miary()[n.miara].klucz;
  j["strefa"] = n.strefa;
  j["ufnosc"] = ufnosc;
  j["koniec"] = koniec(wybor.koniec);
  j["gwarancja"] = zGwarancja(wybor.koniec);
  j["powod"] = powod(wybor.koniec);
  // 0 when the choice ended before a batch size was settled.
  j["partia"] = wybor.partia;
  j["czynniki"] = wybor.wybrany ? czynnikiPunktu(w, *wybor.wybrany) : nullptr;
  if (!w.plan.nazwane.empty())
    j["nazwa"] =
        wybor.wybrany ? Json(w.plan.nazwaPunktu(*wybor.wybrany)) : nullptr;
  // Json(...) gives both branches a common type, which a bare number and nullptr do not have.
  j["przebiegi"] =
      wybor.wybrany ? Json(wybor.przebiegi[*wybor.wybrany]) : nullptr;
  j["srednia"] =
      wybor.wybrany ? liczba(wybor.srednie[*wybor.wybrany]) : nullptr;
  j["odpadniete"] = odpadniete(w, wybor);
  j["roznica"] = roznica(w, wybor);
  j["bez_wartosci"] = punktBezWartosci(w, wybor);
  return j;
}

}  // namespace lotnisko
