/*
 * Stands between the source of rows and their receiver. For each row wez() picks the figures the
 * targets read and offers them to the procedure; rows it takes are gathered and passed on, the
 * others dropped. wynik() later turns the procedure's state into verdicts and the answer over the
 * design.
 */
#include "badania/cele/cele_punktow.h"

#include <cassert>
#include <utility>

#include "miary/miary.h"

namespace lotnisko {

namespace {

std::vector<std::size_t> indeksyMiar(const std::vector<Cel>& cele) {
  std::vector<std::size_t> indeksy;
  // The distance from the start of miary() is the figure's column in a row, which holds only for a
  // figure found there. The order is that of the targets.
  for (const Cel& c : cele)
    indeksy.push_back(
        static_cast<std::size_t>(znajdzMiare(zrodloCelu(c)) - miary().data()));
  return indeksy;
}

WerdyktPunktu werdyktPunktu(const ProceduraCelow& p, std::size_t punkt) {
  WerdyktPunktu w{p.werdykt(punkt), p.przebiegi(punkt), {}};
  for (std::size_t c = 0; c < p.cele().size(); ++c) {
    const StanCelu& s = p.stan(punkt, c);
    w.cele.push_back(
        {p.cele()[c], s.srednia, s.decyzja.granica, s.decyzja.werdykt});
  }
  return w;
}

}  // namespace

CelePunktow::CelePunktow(std::vector<Cel> cele, std::size_t punkty,
                         Harmonogram harmonogram, double ufnosc)
    : decyzje(cele, punkty, harmonogram, ufnosc), indeksy(indeksyMiar(cele)) {
  assert(!cele.empty());
}

Odbiorca CelePunktow::przepusc(Odbiorca dalej) {
  return [this, dalej = std::move(dalej)](
             std::uint32_t numer, std::span<const std::size_t> punkty,
             std::span<const double> wiersze,
             std::span<const std::string_view> csv) {
    const std::size_t m = miary().size();
    // The receiver gets views of these buffers, which the next call overwrites, so it must copy
    // what it wants to keep.
    wziete.clear();
    ich.clear();
    ichCsv.clear();
    for (std::size_t i = 0; i < punkty.size(); ++i) {
      // Rows lie end to end, m values each: with m = 3, row 2 takes values 6 to 8.
      std::span<const double> wiersz = wiersze.subspan(i * m, m);
      if (!wez(punkty[i], wiersz)) continue;
      wziete.push_back(punkty[i]);
      ich.insert(ich.end(), wiersz.begin(), wiersz.end());
      if (!csv.empty()) ichCsv.push_back(csv[i]);
    }
    // When no row was taken, the receiver does not hear of this run number at all.
    if (!wziete.empty()) dalej(numer, wziete, ich, ichCsv);
  };
}

bool CelePunktow::wez(std::size_t punkt, std::span<const double> wiersz) {
  wartosciCelow.clear();
  for (std::size_t k : indeksy) wartosciCelow.push_back(wiersz[k]);
  return decyzje.dodaj(punkt, wartosciCelow);
}

WynikCelow CelePunktow::wynik(const PlanCzynnikowy& plan) const {
  return wynikCelow(decyzje, plan);
}

WynikCelow wynikCelow(const ProceduraCelow& decyzje,
                      const PlanCzynnikowy& plan) {
  WynikCelow w;
  w.bladDecyzji = decyzje.bladDecyzji();
  std::vector<std::vector<double>> wartosci;
  for (std::size_t p = 0; p < decyzje.liczbaPunktow(); ++p) {
    w.punkty.push_back(werdyktPunktu(decyzje, p));
    // Pushed in point order, so that values and verdicts given to odpowiedz() match by index.
    wartosci.push_back(plan.wartosci(p));
  }
  w.odpowiedz = odpowiedz(wartosci, decyzje.werdykty());
  return w;
}

}  // namespace lotnisko
