/*
 * Turns a comma-separated list of keys into the figures to show. The list is cut into names and
 * each goes through dodaj, which tries a share at a threshold, then the two summary flags, then
 * the table of run figures, and throws on an unknown or repeated name. The rules on the first name
 * and on a lone name come after that, so a bad name anywhere in the list is reported before them.
 */
#include "miary/pokazane_miary.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "miary/miary.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// Empty pieces are kept: "a,,b" gives three names and an empty list gives one, so n.front() in
// czytajPokazaneMiary is valid. The names are views into the caller's text.
std::vector<std::string_view> nazwy(std::string_view lista) {
  std::vector<std::string_view> n;
  for (std::size_t przecinek = 0; przecinek != std::string_view::npos;) {
    przecinek = lista.find(',');
    n.push_back(lista.substr(0, przecinek));
    lista.remove_prefix(przecinek == std::string_view::npos ? lista.size()
                                                            : przecinek + 1);
  }
  return n;
}

[[noreturn]] void dwaRazy(std::string_view nazwa) {
  throw BladWejscia(
      wypelnij(tr("the figure '{0}' is given twice"), {std::string(nazwa)}));
}

[[noreturn]] void zlyUdzial(std::string_view nazwa, const std::string& co) {
  throw BladWejscia(wypelnij(tr("the figure '{0}': {1} (e.g. "
                                "udzial(katastrofy>=10))"),
                             {std::string(nazwa), co}));
}

constexpr std::string_view UDZIAL = "udzial(";

// "udzial(MIARA>=K)": the share of runs with a figure at or above K.
ProgMiary czytajProg(std::string_view nazwa) {
  // The prefix matched in dodaj makes the name non-empty, so back() is valid.
  if (nazwa.back() != ')') zlyUdzial(nazwa, tr("no ')' at the end"));
  std::string_view w = nazwa.substr(UDZIAL.size());
  w.remove_suffix(1);
  std::size_t znak = w.find(">=");
  if (znak == std::string_view::npos)
    zlyUdzial(nazwa, tr("a share has the form udzial(MIARA>=K)"));
  const Miara* m = znajdzMiare(w.substr(0, znak));
  if (m == nullptr)
    zlyUdzial(nazwa, wypelnij(tr("an unknown figure '{0}' (there are: {1})"),
                              {std::string(w.substr(0, znak)), kluczeMiar()}));
  std::optional<double> k = czytajRzeczywista(w.substr(znak + 2));
  if (!k) zlyUdzial(nazwa, tr("K must be a finite number"));
  // m points into the table of miary(), so its distance from the start is the index.
  return {static_cast<std::size_t>(m - miary().data()), *k, std::string(nazwa)};
}

void dodajProg(PokazaneMiary& p, std::string_view nazwa) {
  ProgMiary g = czytajProg(nazwa);
  // Compared by figure and value, not by text, so the same K spelled differently is still a
  // repeat.
  for (const ProgMiary& byl : p.progi)
    if (byl.miara == g.miara && byl.prog == g.prog) dwaRazy(nazwa);
  p.progi.push_back(std::move(g));
}

// A figure of the summaries alone: the share with a crash or the mean wait
// of an arrival.
bool dodajSumaryczna(PokazaneMiary& p, std::string_view nazwa) {
  bool* flaga = nazwa == UDZIAL_Z_KATASTROFA   ? &p.udzial
                : nazwa == CZEKANIE_NA_PRZYLOT ? &p.czekanie
                                               : nullptr;
  if (flaga == nullptr) return false;
  if (*flaga) dwaRazy(nazwa);
  *flaga = true;
  return true;
}

void dodaj(PokazaneMiary& p, std::string_view nazwa) {
  if (nazwa.starts_with(UDZIAL)) return dodajProg(p, nazwa);
  if (dodajSumaryczna(p, nazwa)) return;
  const Miara* m = znajdzMiare(nazwa);
  if (m == nullptr)
    throw BladWejscia(wypelnij(
        tr("an unknown figure '{0}' (there are: {1})"),
        {std::string(nazwa), kluczeMiar() + ", " + UDZIAL_Z_KATASTROFA + ", " +
                                 CZEKANIE_NA_PRZYLOT + ", udzial(MIARA>=K)"}));
  auto k = static_cast<std::size_t>(m - miary().data());
  if (std::count(p.miary.begin(), p.miary.end(), k) > 0) dwaRazy(nazwa);
  p.miary.push_back(k);
}

}  // namespace

std::vector<std::size_t> PokazaneMiary::indeksy() const {
  std::vector<std::size_t> k = miary;
  // The member miary hides the function of that name here, hence the qualified call below.
  if (wszystkie()) {
    k.resize(lotnisko::miary().size());
    std::iota(k.begin(), k.end(), std::size_t{0});
  }
  std::sort(k.begin(), k.end());
  return k;
}

PokazaneMiary czytajPokazaneMiary(std::string_view lista) {
  std::vector<std::string_view> n = nazwy(lista);
  PokazaneMiary p;
  for (std::string_view nazwa : n) dodaj(p, nazwa);
  // Unknown names have thrown by now, so what fails here is a summary key or a share in first
  // place.
  if (p.miary.empty() || znajdzMiare(n.front()) == nullptr)
    throw BladWejscia(
        wypelnij(tr("{0} is no figure of a run: it cannot come first (e.g. "
                    "katastrofy,{0})"),
                 {std::string(n.front())}));
  // A lone name is checked, then dropped: the default value makes wszystkie() true, so indeksy()
  // lists the whole table.
  if (n.size() == 1) return {};
  return p;
}

}  // namespace lotnisko
