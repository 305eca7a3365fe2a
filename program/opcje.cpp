#include "opcje.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <utility>

#include "wspolne/jezyk.h"
#include "wspolne/ustawienia/opcje_ustawien.h"
#include "wspolne/ustawienia/scenariusz.h"
#include "wspolne/wersja.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

constexpr long long NAJWIEKSZY_NUMER =
    std::numeric_limits<std::uint32_t>::max();

// The command line as written, before any value is checked.
struct Teksty {
  std::string przebieg;
  bool bezSladu = false;
  std::string zdarzenia;
  std::string samoloty;
  std::string strona;
  OpcjeUstawien ustawienia;
  bool wersja = false;
};

void opcjePrzebiegu(CLI::App& app, Teksty& t) {
  const std::string g = tr("The run");
  dodajOpcje(app, nazwyOpcji("--przebieg", "--run"), t.przebieg, "N",
             tr("run number N, as row N of a lotnisko-eksperyment CSV file "
                "with the same set-up (default: from the clock)"),
             g);
  app.add_flag(nazwyOpcji("--bez-sladu", "--no-trace"), t.bezSladu,
               tr("print only the headers and the report, without the trace "
                  "of each tick"))
      ->group(g);
}

void opcjePlikow(CLI::App& app, Teksty& t) {
  const std::string g = tr("Files of the run");
  dodajOpcje(app, nazwyOpcji("--zdarzenia", "--events"), t.zdarzenia,
             tr("FILE.csv"),
             tr("write the log of events: a row for every event (default: "
                "no)"),
             g);
  dodajOpcje(
      app, nazwyOpcji("--samoloty", "--aircraft"), t.samoloty, tr("FILE.csv"),
      tr("write a row for every aircraft that arrived (default: no)"), g);
  dodajOpcje(app, nazwyOpcji("--strona", "--page"), t.strona, tr("FILE.html"),
             tr("write a page with the run's timeline, to open in a browser "
                "with no network (default: no)"),
             g);
}

void przygotuj(CLI::App& app, Teksty& t) {
  app.get_formatter()->column_width(34);
  opcjePrzebiegu(app, t);
  t.ustawienia.dodajDo(app);
  opcjePlikow(app, t);
  const std::string inne = tr("Other");
  app.set_help_flag("-h,--help", tr("show this help and exit"))->group(inne);
  app.add_flag("-V,--version", t.wersja, tr("show the version and exit"))
      ->group(inne);
}

OpcjeProgramu czytajWartosci(const CLI::App& app, const Teksty& t) {
  OpcjeProgramu o;
  o.parametry = t.ustawienia.czytaj(app);
  t.ustawienia.sprawdz(o.parametry);
  if (app.count("--przebieg") != 0)
    o.przebieg = static_cast<std::uint32_t>(
        liczbaOd(poPolsku() ? "--przebieg" : "--run", t.przebieg, 0,
                 NAJWIEKSZY_NUMER, N_("the run's number")));
  o.bezSladu = t.bezSladu;
  for (auto [opcja, plik] : {std::pair{"--zdarzenia", &t.zdarzenia},
                             {"--samoloty", &t.samoloty},
                             {"--strona", &t.strona}})
    if (app.count(opcja) != 0)
      sprawdzNazwe(app.get_option(opcja)->get_name(), *plik);
  o.zdarzenia = t.zdarzenia;
  o.samoloty = t.samoloty;
  o.strona = t.strona;
  return o;
}

}  // namespace

std::optional<OpcjeProgramu> czytajOpcjeProgramu(int argc,
                                                 const char* const* argv,
                                                 std::ostream& wyjscie) {
  CLI::App app(tr("One run of the airport simulation, minute by minute: the "
                  "trace of each tick and the report; on request a log of "
                  "events, the aircraft and a page with a timeline."),
               "lotnisko");
  Teksty t;
  przygotuj(app, t);
  if (!czytajWiersz(app, argc, argv, wyjscie)) return {};
  if (t.wersja) {
    wyjscie << "lotnisko " << wersja() << '\n';
    return {};
  }
  OpcjeProgramu o = czytajWartosci(app, t);
  if (t.ustawienia.pokazScenariusz()) {
    wyjscie << tekstScenariusza(o.parametry);
    return {};
  }
  return o;
}

}  // namespace lotnisko
