/*
 * Maps between a point's number and what it stands for: a named point, if there are any, and one
 * value of each factor. The number is mixed-radix, with the name as the highest digit and the last
 * factor as the lowest; indeksNazwy and indeksWartosci take it apart, and znajdzPunkt builds it
 * from text. dodajCzynnik grows the design under its size limit, and punktyPlanu turns each number
 * into a set-up. A change to the digit order must be made in all of these together.
 */
#include "plan/plan_czynnikowy.h"

#include <algorithm>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

std::string nazwa(const Przeglad& czynnik) { return nazwaPrzegladu(czynnik); }

// The factor swept in this value, or the number of factors.
std::size_t ktoryCzynnik(const PlanCzynnikowy& plan, const Ustawienie* u) {
  // Factors are matched by the address of their Ustawienie, not by name, so an option and a key
  // that lead to the same object find the same factor.
  std::size_t k = 0;
  while (k < plan.czynniki.size() && plan.czynniki[k].ustawienie != u) ++k;
  return k;
}

// Which value of the factor "NAZWA=WARTOSC" names, with its factor's index.
std::pair<std::size_t, std::size_t> czytajPare(const PlanCzynnikowy& plan,
                                               std::string_view para) {
  std::size_t rowna = para.find('=');
  if (rowna == std::string_view::npos)
    throw BladWejscia(wypelnij(tr("'{0}' does not have the form NAME=VALUE"),
                               {std::string(para)}));
  std::string_view n = para.substr(0, rowna), tekst = para.substr(rowna + 1);
  std::size_t k = znajdzCzynnik(plan, n);
  const Przeglad& c = plan.czynniki[k];
  auto x = czytajRzeczywista(tekst);
  auto& w = c.wartosci;
  // The typed value is converted by jakUstawienie just as the sweep's values were, so the exact ==
  // of std::find works even where the set-up holds a float. The check by bladUstawienia comes
  // first, so a value the set-up cannot take counts as not found.
  auto it =
      x && bladUstawienia(*c.ustawienie, *x).empty()
          ? std::find(w.begin(), w.end(), jakUstawienie(*c.ustawienie, *x))
          : w.end();
  if (it == w.end())
    throw BladWejscia(wypelnij(tr("{0} has no value '{1}' in the design"),
                               {nazwa(c), std::string(tekst)}));
  return {k, static_cast<std::size_t>(it - w.begin())};
}

// The combinations of the sweeps' values.
std::size_t kombinacje(const PlanCzynnikowy& plan) {
  // Starting from 1 makes a design without factors count one combination, so nothing here divides
  // by zero for lack of factors.
  std::size_t n = 1;
  for (const Przeglad& c : plan.czynniki) n *= c.wartosci.size();
  return n;
}

// The named point "NAZWA" is, as the index of its name.
std::size_t znajdzNazwe(const PlanCzynnikowy& plan, std::string_view n) {
  for (std::size_t i = 0; i < plan.nazwane.size(); ++i)
    if (plan.nazwane[i].nazwa == n) return i;
  std::string sa;
  for (const PunktNazwany& p : plan.nazwane)
    sa += (sa.empty() ? "" : ", ") + p.nazwa;
  throw BladWejscia(
      sa.empty()
          ? wypelnij(tr("'{0}' is no point of the design (the design has no "
                        "named points)"),
                     {std::string(n)})
          : wypelnij(tr("'{0}' is no point of the design (there are: {1})"),
                     {std::string(n), sa}));
}

}  // namespace

std::size_t PlanCzynnikowy::liczbaPunktow() const {
  // A design without names counts as having one, so the product is then just the combinations.
  return std::max<std::size_t>(1, nazwane.size()) * kombinacje(*this);
}

std::size_t PlanCzynnikowy::indeksNazwy(std::size_t punkt) const {
  // Each name owns a block of consecutive points, one for each combination: with 6 combinations,
  // points 6 to 11 belong to name 1.
  return nazwane.empty() ? 0 : punkt / kombinacje(*this);
}

std::string PlanCzynnikowy::nazwaPunktu(std::size_t punkt) const {
  return nazwane.empty() ? std::string() : nazwane[indeksNazwy(punkt)].nazwa;
}

std::size_t PlanCzynnikowy::indeksWartosci(std::size_t punkt,
                                           std::size_t czynnik) const {
  // Dividing by the sizes of the faster factors drops their digits, and the final remainder drops
  // the slower ones and the name. With pasy=2,3 and na-godzine=4,5,6, point 4 gives 4/3 % 2 = 1
  // for pasy (3) and 4 % 3 = 1 for na-godzine (5). `czynnik` must be a valid index.
  for (std::size_t k = czynniki.size() - 1; k > czynnik; --k)
    punkt /= czynniki[k].wartosci.size();
  return punkt % czynniki[czynnik].wartosci.size();
}

std::vector<double> PlanCzynnikowy::wartosci(std::size_t punkt) const {
  std::vector<double> x;
  for (std::size_t k = 0; k < czynniki.size(); ++k)
    x.push_back(czynniki[k].wartosci[indeksWartosci(punkt, k)]);
  return x;
}

std::size_t znajdzCzynnik(const PlanCzynnikowy& plan, std::string_view n) {
  // The one-argument lookup gives nullptr for an unknown name, which matches no factor and so ends
  // in the same refusal as a value that is not swept.
  std::size_t k = ktoryCzynnik(plan, znajdzCzynnik(n));
  if (k < plan.czynniki.size()) return k;
  std::string sa;
  for (const Przeglad& c : plan.czynniki)
    sa += (sa.empty() ? "" : ", ") + nazwa(c);
  throw BladWejscia(
      sa.empty()
          ? wypelnij(tr("'{0}' is no factor of the design (the design has no "
                        "factors)"),
                     {std::string(n)})
          : wypelnij(tr("'{0}' is no factor of the design (there are: {1})"),
                     {std::string(n), sa}));
}

void dodajCzynnik(PlanCzynnikowy& plan, Przeglad przeglad) {
  if (ktoryCzynnik(plan, przeglad.ustawienie) < plan.czynniki.size())
    throw BladWejscia(
        wypelnij(tr("the value {0} is already swept"), {nazwa(przeglad)}));
  // Both checks come before push_back, so a refused sweep leaves the design as it was. Names
  // already in the plan multiply the count too.
  if (plan.liczbaPunktow() * przeglad.wartosci.size() > NAJWIECEJ_PUNKTOW)
    throw BladWejscia(
        wypelnij(tr("too many points in the design (at most {0})"),
                 {std::to_string(NAJWIECEJ_PUNKTOW)}));
  plan.czynniki.push_back(std::move(przeglad));
}

std::vector<Parametry> punktyPlanu(const PlanCzynnikowy& plan,
                                   const Parametry& baza) {
  std::vector<Parametry> punkty(plan.liczbaPunktow(), baza);
  for (std::size_t i = 0; i < punkty.size(); ++i) {
    // A named point's set-up replaces `baza` whole. The factors are written after it, so a swept
    // value wins over the same key set by the named point.
    if (!plan.nazwane.empty())
      punkty[i] = plan.nazwane[plan.indeksNazwy(i)].ustawienia;
    std::vector<double> x = plan.wartosci(i);
    for (std::size_t k = 0; k < x.size(); ++k)
      plan.czynniki[k].ustawienie->ustaw(punkty[i], x[k]);
  }
  return punkty;
}

std::string opisPunktu(const PlanCzynnikowy& plan, std::size_t punkt) {
  std::string opis = plan.nazwaPunktu(punkt);
  std::vector<double> x = plan.wartosci(punkt);
  for (std::size_t k = 0; k < x.size(); ++k)
    opis += (opis.empty() ? "" : ",") + nazwa(plan.czynniki[k]) + "=" +
            tekstLiczby(x[k]);
  return opis;
}

std::size_t znajdzPunkt(const PlanCzynnikowy& plan, std::string_view tekst) {
  if (plan.czynniki.empty() && plan.nazwane.empty())
    throw BladWejscia(tr("the experiment has no factors (options --sweep)"));
  // Marks what has not been given yet, which tells a missing or repeated entry apart from a valid
  // index 0.
  const std::size_t BRAK = SIZE_MAX;
  std::vector<std::size_t> indeksy(plan.czynniki.size(), BRAK);
  std::size_t imie = BRAK;
  for (std::size_t poczatek = 0; poczatek <= tekst.size();) {
    std::size_t przecinek = std::min(tekst.find(',', poczatek), tekst.size());
    std::string_view para = tekst.substr(poczatek, przecinek - poczatek);
    poczatek = przecinek + 1;
    // Only a design with names takes a word without '=' as a name; otherwise the word goes to
    // czytajPare, which refuses it.
    if (!plan.nazwane.empty() && para.find('=') == std::string_view::npos) {
      if (imie != BRAK) throw BladWejscia(tr("the point's name given twice"));
      imie = znajdzNazwe(plan, para);
      continue;
    }
    auto [k, i] = czytajPare(plan, para);
    if (indeksy[k] != BRAK)
      throw BladWejscia(
          wypelnij(tr("{0} given twice"), {nazwa(plan.czynniki[k])}));
    indeksy[k] = i;
  }
  if (!plan.nazwane.empty() && imie == BRAK)
    throw BladWejscia(tr("the point's name is missing"));
  // Builds the number digit by digit, the inverse of indeksNazwy and indeksWartosci. With name 1,
  // pasy=3 (index 1 of 2) and na-godzine=5 (index 1 of 3), it goes 1, 1*2+1 = 3, 3*3+1 = 10. The
  // pairs may come in any order because the loop follows the design's factors.
  std::size_t punkt = imie == BRAK ? 0 : imie;
  for (std::size_t k = 0; k < indeksy.size(); ++k) {
    if (indeksy[k] == BRAK)
      throw BladWejscia(wypelnij(tr("the value of the factor {0} is missing"),
                                 {nazwa(plan.czynniki[k])}));
    punkt = punkt * plan.czynniki[k].wartosci.size() + indeksy[k];
  }
  return punkt;
}

}  // namespace lotnisko
