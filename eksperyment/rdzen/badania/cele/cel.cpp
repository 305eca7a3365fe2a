#include "badania/cele/cel.h"

#include <cmath>
#include <string>

#include "statystyka/clopper_pearson.h"
#include "statystyka/statystyka.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();

std::string_view przytnij(std::string_view t) {
  std::size_t od = t.find_first_not_of(" \t");
  if (od == std::string_view::npos) return {};
  return t.substr(od, t.find_last_not_of(" \t") - od + 1);
}

std::string znane(std::span<const MiaraCelu> miary) {
  std::string tekst;
  for (const MiaraCelu& m : miary)
    tekst += (tekst.empty() ? "" : ", ") + std::string(m.klucz);
  return tekst;
}

const MiaraCelu& miaraCelu(std::string_view nazwa,
                           std::span<const MiaraCelu> miary) {
  if (nazwa.empty()) throw BladWejscia("brak miary przed warunkiem");
  for (const MiaraCelu& m : miary)
    if (m.klucz == nazwa) return m;
  throw BladWejscia("nieznana miara '" + std::string(nazwa) +
                    "' (znane: " + znane(miary) + ")");
}

double czytajProg(std::string_view tekst) {
  if (tekst.empty()) throw BladWejscia("brak progu po warunku");
  auto x = czytajRzeczywista(tekst);
  if (x) return *x;
  std::string t(tekst);
  if (t.find(',') == std::string::npos)
    throw BladWejscia("prog '" + t + "' nie jest liczba");
  t[t.find(',')] = '.';
  throw BladWejscia("prog '" + std::string(tekst) +
                    "' nie jest liczba (czesc ulamkowa po kropce: " + t + ")");
}

Warunek warunek(char znak, bool zRownym) {
  if (znak == '<') return zRownym ? Warunek::NieWieksze : Warunek::Mniejsze;
  return zRownym ? Warunek::NieMniejsze : Warunek::Wieksze;
}

// Whether the value x, were it the expectation, would meet the target.
bool spelniona(Warunek w, double x, double prog) {
  switch (w) {
    case Warunek::Mniejsze:
      return x < prog;
    case Warunek::NieWieksze:
      return x <= prog;
    case Warunek::Wieksze:
      return x > prog;
    case Warunek::NieMniejsze:
      return x >= prog;
  }
  return false;
}

bool odGory(Warunek w) {
  return w == Warunek::Mniejsze || w == Warunek::NieWieksze;
}

struct Granice {
  double dolna = BRAK;
  double gorna = BRAK;
};

Granice granice(const Cel& cel, const Proba& p, double blad) {
  if (cel.udzial)
    return {dolnaGranicaUdzialu(p.sukcesy, p.n, 1.0 - blad),
            gornaGranicaUdzialu(p.sukcesy, p.n, 1.0 - blad)};
  if (p.n < 2 || !(p.odchylenie > 0.0)) return {};
  double n = static_cast<double>(p.n);
  double pol = kwantylT(n - 1, 1.0 - 2.0 * blad) * p.odchylenie / std::sqrt(n);
  return {p.srednia - pol, p.srednia + pol};
}

}  // namespace

Cel czytajCel(std::string_view tekst, std::span<const MiaraCelu> miary) {
  std::size_t znak = tekst.find_first_of("<>");
  if (znak == std::string_view::npos)
    throw BladWejscia("cel ma postac MIARA<PROG (albo <=, >, >=)");
  bool zRownym = tekst.substr(znak + 1).starts_with('=');
  const MiaraCelu& m = miaraCelu(przytnij(tekst.substr(0, znak)), miary);
  double p = czytajProg(przytnij(tekst.substr(znak + (zRownym ? 2 : 1))));
  return {std::string(m.klucz), warunek(tekst[znak], zRownym), p, m.udzial};
}

std::string_view tekstWarunku(Warunek w) {
  switch (w) {
    case Warunek::Mniejsze:
      return "<";
    case Warunek::NieWieksze:
      return "<=";
    case Warunek::Wieksze:
      return ">";
    case Warunek::NieMniejsze:
      return ">=";
  }
  return "";
}

Decyzja zdecyduj(const Cel& cel, const Proba& proba, double blad) {
  Granice g = granice(cel, proba, blad);
  double za = odGory(cel.warunek) ? g.gorna : g.dolna;
  double przeciw = odGory(cel.warunek) ? g.dolna : g.gorna;
  if (spelniona(cel.warunek, za, cel.prog)) return {Werdykt::Spelnia, za};
  if (!std::isnan(przeciw) && !spelniona(cel.warunek, przeciw, cel.prog))
    return {Werdykt::NieSpelnia, przeciw};
  return {Werdykt::Nierozstrzygniety, za};
}

}  // namespace lotnisko
