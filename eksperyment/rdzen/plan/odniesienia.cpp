/*
 * Finds a baseline point for each point of a design by completing the user's text and looking it
 * up. nazwane marks the factors that the text fixes; for the others punktyOdniesienia appends the
 * point's own values, and znajdzPunkt then reads the whole text and refuses what is malformed.
 */
#include "plan/odniesienia.h"

#include <string>

#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// The factors the text names; a pair without "=" is left to znajdzPunkt.
std::vector<bool> nazwane(const PlanCzynnikowy& plan, std::string_view tekst,
                          bool& imie) {
  std::vector<bool> sa(plan.czynniki.size(), false);
  // With <= an empty text or a trailing comma still yields one empty pair.
  for (std::size_t poczatek = 0; poczatek <= tekst.size();) {
    std::size_t przecinek = std::min(tekst.find(',', poczatek), tekst.size());
    std::string_view para = tekst.substr(poczatek, przecinek - poczatek);
    if (para.find('=') != std::string_view::npos)
      sa[znajdzCzynnik(plan, para.substr(0, para.find('=')))] = true;
    else
      imie = true;
    poczatek = przecinek + 1;
  }
  return sa;
}

}  // namespace

std::vector<std::size_t> punktyOdniesienia(const PlanCzynnikowy& plan,
                                           std::string_view tekst) {
  if (plan.czynniki.empty()) return {znajdzPunkt(plan, tekst)};
  bool imie = false;
  std::vector<bool> sa = nazwane(plan, tekst, imie);
  std::vector<std::size_t> odniesienia;
  for (std::size_t i = 0; i < plan.liczbaPunktow(); ++i) {
    std::string pelny(tekst);
    // A baseline that names no point is the point's own named design.
    if (!imie && !plan.nazwane.empty()) pelny += "," + plan.nazwaPunktu(i);
    std::vector<double> x = plan.wartosci(i);
    // With pasy=2,3 and na-godzine=4,5,6, "pasy=2" at point 4, (3,5), becomes
    // "pasy=2,na-godzine=5", which is point 1.
    for (std::size_t k = 0; k < x.size(); ++k)
      if (!sa[k])
        pelny +=
            "," + nazwaPrzegladu(plan.czynniki[k]) + "=" + tekstLiczby(x[k]);
    odniesienia.push_back(znajdzPunkt(plan, pelny));
  }
  return odniesienia;
}

}  // namespace lotnisko
