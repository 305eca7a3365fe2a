#include "opcje.h"

#include <CLI/CLI.hpp>
#include <limits>
#include <utility>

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
  const std::string g = "Przebieg";
  dodajOpcje(app, "--przebieg", t.przebieg, "N",
             "przebieg numer N, jak wiersz N w pliku CSV lotnisko-eksperyment "
             "z tymi samymi ustawieniami (domyslnie: z zegara)",
             g);
  app.add_flag("--bez-sladu", t.bezSladu,
               "wypisz tylko naglowki i raport, bez sladu kazdego taktu")
      ->group(g);
}

void opcjePlikow(CLI::App& app, Teksty& t) {
  const std::string g = "Pliki";
  dodajOpcje(app, "--zdarzenia", t.zdarzenia, "PLIK.csv",
             "zapisz dziennik zdarzen: wiersz na kazde zdarzenie (domyslnie: "
             "nie)",
             g);
  dodajOpcje(app, "--samoloty", t.samoloty, "PLIK.csv",
             "zapisz wiersz na kazdy samolot, ktory przylecial (domyslnie: "
             "nie)",
             g);
  dodajOpcje(app, "--strona", t.strona, "PLIK.html",
             "zapisz strone z osia czasu przebiegu, do otwarcia w "
             "przegladarce bez sieci (domyslnie: nie)",
             g);
}

void przygotuj(CLI::App& app, Teksty& t) {
  app.get_formatter()->column_width(34);
  opcjePrzebiegu(app, t);
  t.ustawienia.dodajDo(app);
  opcjePlikow(app, t);
  app.set_help_flag("-h,--help", "pokaz te pomoc i zakoncz")->group("Inne");
  app.add_flag("-V,--version", t.wersja, "pokaz wersje i zakoncz")
      ->group("Inne");
}

OpcjeProgramu czytajWartosci(const CLI::App& app, const Teksty& t) {
  OpcjeProgramu o;
  o.parametry = t.ustawienia.czytaj(app);
  t.ustawienia.sprawdz(o.parametry);
  if (app.count("--przebieg") != 0)
    o.przebieg = static_cast<std::uint32_t>(liczbaOd(
        "--przebieg", t.przebieg, 0, NAJWIEKSZY_NUMER, "numer przebiegu"));
  o.bezSladu = t.bezSladu;
  for (auto [opcja, plik] : {std::pair{"--zdarzenia", &t.zdarzenia},
                             {"--samoloty", &t.samoloty},
                             {"--strona", &t.strona}})
    if (app.count(opcja) != 0) sprawdzNazwe(opcja, *plik);
  o.zdarzenia = t.zdarzenia;
  o.samoloty = t.samoloty;
  o.strona = t.strona;
  return o;
}

}  // namespace

std::optional<OpcjeProgramu> czytajOpcjeProgramu(int argc,
                                                 const char* const* argv,
                                                 std::ostream& wyjscie) {
  CLI::App app(
      "Jeden przebieg symulacji lotniska, minuta po minucie: slad kazdego "
      "taktu i raport; na zyczenie dziennik zdarzen, samoloty i strona z "
      "osia czasu.",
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
