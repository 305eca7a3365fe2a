/*
 * Reads a target from its text and decides it from a sample. czytajCel() finds the condition,
 * reads the figure or share before it and the threshold after it, and throws BladWejscia at the
 * first part it cannot accept. For each run zrodloCelu() and wartoscCelu() tell which figure
 * counts and what it contributes. zdecyduj() then compares one-sided confidence bounds with the
 * threshold.
 */
#include "badania/cele/cel.h"

#include <cmath>
#include <string>

#include "statystyka/clopper_pearson.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

constexpr double BRAK = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view UDZIAL = "udzial(";
constexpr std::string_view UDZIAL_Z_KATASTROFA = "udzial_z_katastrofa";
constexpr const char* POSTAC_UDZIALU =
    N_("a share has the form udzial(FIGURE>=K) or udzial(FIGURE>K)");

// Text of blanks alone gives an empty view. The result points into the caller's text, so it must
// not outlive it.
std::string_view przytnij(std::string_view t) {
  std::size_t od = t.find_first_not_of(" \t");
  if (od == std::string_view::npos) return {};
  return t.substr(od, t.find_last_not_of(" \t") - od + 1);
}

std::string znane(std::span<const MiaraCelu> miary) {
  std::string tekst;
  for (const MiaraCelu& m : miary)
    tekst += (tekst.empty() ? "" : ", ") + std::string(m.klucz);
  return tekst + ", " + std::string(UDZIAL_Z_KATASTROFA) + ", " +
         tr("udzial(FIGURE>=K), udzial(FIGURE>K)");
}

// The reference points into `miary`, whose storage must outlive its use. An empty name gets its
// own message, as for "<0.1".
const MiaraCelu& miaraCelu(std::string_view nazwa,
                           std::span<const MiaraCelu> miary) {
  if (nazwa.empty()) throw BladWejscia(tr("no figure before the condition"));
  for (const MiaraCelu& m : miary)
    if (m.klucz == nazwa) return m;
  throw BladWejscia(wypelnij(tr("unknown figure '{0}' (known: {1})"),
                             {std::string(nazwa), znane(miary)}));
}

double czytajProg(std::string_view tekst) {
  if (tekst.empty()) throw BladWejscia(tr("no threshold after the condition"));
  auto x = czytajRzeczywista(tekst);
  if (x) return *x;
  std::string t(tekst);
  if (t.find(',') == std::string::npos)
    throw BladWejscia(wypelnij(tr("threshold '{0}' is not a number"), {t}));
  // A decimal comma gets a hint: when "0,1" cannot be read, the message suggests "0.1". The first
  // comma alone is replaced, and the text is still refused.
  t[t.find(',')] = '.';
  throw BladWejscia(
      wypelnij(tr("threshold '{0}' is not a number (the decimal part goes "
                  "after a point: {1})"),
               {std::string(tekst), t}));
}

// Callers pass '<' or '>'; whatever is not '<' is taken as '>'.
Warunek warunek(char znak, bool zRownym) {
  if (znak == '<') return zRownym ? Warunek::NieWieksze : Warunek::Mniejsze;
  return zRownym ? Warunek::NieMniejsze : Warunek::Wieksze;
}

// Whether the value x, were it the expectation, would meet the target.
bool spelniona(Warunek w, double x, double prog) {
  // Comparisons with NaN are false, so a missing bound never meets a condition. zdecyduj() relies
  // on this.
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

// Hall's bounds, not t: a figure such as crashes is 0 in most runs and
// large in a few, and a t bound above its mean misses several times as
// often as it is allowed to.
Granice granice(const Cel& cel, const Proba& p, double blad) {
  // Each bound is one-sided at level 1 - blad on its own; the two together are not an interval of
  // that level.
  if (cel.udzial)
    return {dolnaGranicaUdzialu(p.sukcesy, p.momenty.n, 1.0 - blad),
            gornaGranicaUdzialu(p.sukcesy, p.momenty.n, 1.0 - blad)};
  return {dolnaGranicaSkosna(p.momenty, 1.0 - blad),
          gornaGranicaSkosna(p.momenty, 1.0 - blad)};
}

// The share of runs whose figure `miara` is at or above (above) `od`.
Cel udzial(const MiaraCelu& m, double od, bool powyzej) {
  Cel c;
  // The name is built anew from the parts, so "udzial( katastrofy >= 10 )" and the form without
  // spaces give the same `miara`. The key itself stays in `zrodlo`, for reading the runs.
  c.miara = std::string(UDZIAL) + std::string(m.klucz) +
            (powyzej ? ">" : ">=") + tekstLiczby(od) + ")";
  c.udzial = true;
  c.zrodlo = std::string(m.klucz);
  c.od = od;
  c.powyzej = powyzej;
  return c;
}

// "udzial(MIARA>=K)" or "udzial(MIARA>K)", with the parentheses.
Cel czytajUdzial(std::string_view tekst, std::span<const MiaraCelu> miary) {
  if (!tekst.ends_with(')')) throw BladWejscia(tr(POSTAC_UDZIALU));
  // In "udzial(katastrofy>=10)" the middle is "katastrofy>=10": '>' is at 10, '=' follows, so the
  // number starts at 12 and `powyzej` is false. The caller has checked the prefix cut off here.
  std::string_view srodek = tekst.substr(UDZIAL.size());
  srodek.remove_suffix(1);
  std::size_t znak = srodek.find('>');
  if (znak == std::string_view::npos || srodek.find('<') != srodek.npos)
    throw BladWejscia(tr(POSTAC_UDZIALU));
  bool zRownym = srodek.substr(znak + 1).starts_with('=');
  const MiaraCelu& m = miaraCelu(przytnij(srodek.substr(0, znak)), miary);
  return udzial(m,
                czytajProg(przytnij(srodek.substr(znak + (zRownym ? 2 : 1)))),
                !zRownym);
}

// What stands before the condition: a figure or a share of runs.
Cel czytajLewa(std::string_view tekst, std::span<const MiaraCelu> miary) {
  if (tekst.starts_with(UDZIAL)) return czytajUdzial(tekst, miary);
  if (tekst == UDZIAL_Z_KATASTROFA) {
    // At least one crash is a count >= 1. The name is then set back to the short form, so outputs
    // show the target as it was written.
    Cel c = udzial(miaraCelu("katastrofy", miary), 1.0, false);
    c.miara = std::string(UDZIAL_Z_KATASTROFA);
    return c;
  }
  const MiaraCelu& m = miaraCelu(tekst, miary);
  Cel c;
  c.miara = std::string(m.klucz);
  // `od` stays NaN here, so a figure that is already a share passes its values on unchanged.
  c.udzial = m.udzial;
  return c;
}

// Where the condition of the target starts: after a share's parentheses.
std::size_t znakWarunku(std::string_view tekst) {
  // A share has a '>' of its own. In "udzial(katastrofy>=10)<0.01" the search starts at the ')' at
  // 21 and finds '<' at 22, not the '>' at 17.
  std::size_t od = 0;
  if (przytnij(tekst).starts_with(UDZIAL)) {
    od = tekst.find(')');
    if (od == std::string_view::npos) throw BladWejscia(tr(POSTAC_UDZIALU));
  }
  return tekst.find_first_of("<>", od);
}

}  // namespace

Cel czytajCel(std::string_view tekst, std::span<const MiaraCelu> miary) {
  std::size_t znak = znakWarunku(tekst);
  if (znak == std::string_view::npos)
    throw BladWejscia(
        tr("a target has the form FIGURE<THRESHOLD (or <=, >, >=)"));
  // A condition at the very end is fine here: the rest is empty, and czytajProg() reports the
  // lacking threshold.
  bool zRownym = tekst.substr(znak + 1).starts_with('=');
  Cel c = czytajLewa(przytnij(tekst.substr(0, znak)), miary);
  c.warunek = warunek(tekst[znak], zRownym);
  c.prog = czytajProg(przytnij(tekst.substr(znak + (zRownym ? 2 : 1))));
  return c;
}

std::string_view zrodloCelu(const Cel& cel) {
  // The view points into `cel`, which must outlive it.
  return cel.zrodlo.empty() ? std::string_view(cel.miara) : cel.zrodlo;
}

double wartoscCelu(const Cel& cel, double x) {
  // NaN in `od` marks a target that takes the figure as it is. A NaN figure must not become 0,
  // which would count the run as one below the limit.
  if (std::isnan(cel.od) || std::isnan(x)) return x;
  return (cel.powyzej ? x > cel.od : x >= cel.od) ? 1.0 : 0.0;
}

bool naSrednia(const Cel& cel) { return !cel.udzial; }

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

// `za` is the bound that can prove the target, `przeciw` the one that can refute it. For
// katastrofy<0.1, bounds 0.04 and 0.08 give Spelnia with 0.08; 0.12 and 0.2 give NieSpelnia with
// 0.12; 0.05 and 0.2 leave it undecided with 0.2.
Decyzja zdecyduj(const Cel& cel, const Proba& proba, double blad) {
  Granice g = granice(cel, proba, blad);
  double za = odGory(cel.warunek) ? g.gorna : g.dolna;
  double przeciw = odGory(cel.warunek) ? g.dolna : g.gorna;
  if (spelniona(cel.warunek, za, cel.prog)) return {Werdykt::Spelnia, za};
  // Without the NaN check a missing bound would read as a failed target, since spelniona() is
  // false for NaN.
  if (!std::isnan(przeciw) && !spelniona(cel.warunek, przeciw, cel.prog))
    return {Werdykt::NieSpelnia, przeciw};
  return {Werdykt::Nierozstrzygniety, za};
}

}  // namespace lotnisko
