#include "wspolne/wiersz_polecen.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// CLI11 says what is wrong in its own words; the program says it in the
// language in force. With every value a text and flags checked first, a
// missing value is all that is left for CLI11 to find.
[[noreturn]] void bladSkladni(const CLI::ParseError& e) {
  std::string tekst = e.what();
  std::string opcja = tekst.substr(0, tekst.find(':'));
  if (e.get_name() == "ArgumentMismatch")
    throw BladWejscia(wypelnij(tr("option {0}: no value"), {opcja}));
  throw BladWejscia(tr("bad command line (see --help)"));
}

// A flag takes no value: CLI11 would read "--bez-postepu=nie" as yes.
void sprawdzFlagi(const CLI::App& app, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    std::string nazwa(a.substr(0, a.find('=')));
    if (!a.starts_with("--") || nazwa.size() == a.size()) continue;
    const CLI::Option* o = app.get_option_no_throw(nazwa);
    if (o != nullptr && o->get_expected_max() == 0)
      throw BladWejscia(wypelnij(tr("option {0} takes no value"), {nazwa}));
  }
}

// Which of the option's names the argument gives: "--pasy=3" gives
// "--pasy", "-n3" gives "-n"; empty when none.
std::string nazwaWArgumencie(const CLI::Option& o, std::string_view a) {
  if (a.starts_with("--")) {
    std::string_view nazwa = a.substr(2, a.find('=') - 2);
    for (const std::string& n : o.get_lnames())
      if (n == nazwa) return "--" + n;
  } else if (a.size() > 1 && a[0] == '-') {
    for (const std::string& n : o.get_snames())
      if (n == a.substr(1, 1)) return "-" + n;
  }
  return {};
}

// One value under both its names ("--pasy 2 --runways 3") is the same
// mistake as one name twice, but the user may not see that it is one value.
void sprawdzDwieNazwy(const CLI::Option& o, int argc, const char* const* argv) {
  std::string pierwsza;
  for (int i = 1; i < argc; ++i) {
    std::string nazwa = nazwaWArgumencie(o, argv[i]);
    if (pierwsza.empty()) pierwsza = nazwa;
    if (!nazwa.empty() && nazwa != pierwsza)
      throw BladWejscia(
          wypelnij(tr("options {0} and {1} are one value under two names; "
                      "give it once"),
                   {pierwsza, nazwa}));
  }
}

// An option of one value given twice is a mistake either way ("-n 3 -n
// 2", "--csv a.csv --csv b.csv"): no silent last one wins.
void sprawdzPowtorzenia(const CLI::App& app, int argc,
                        const char* const* argv) {
  for (const CLI::Option* o : app.get_options()) {
    if (o->count() < 2) continue;
    sprawdzDwieNazwy(*o, argc, argv);
    if (o->get_items_expected_max() != 1) continue;
    const std::vector<std::string>& w = o->results();
    throw BladWejscia(wypelnij(
        tr("option {0} given {1} times ('{2}', '{3}'); give it once"),
        {o->get_name(), std::to_string(w.size()), w.front(), w.back()}));
  }
}

// The words CLI11 puts in the help around the program's own texts.
void etykietyPomocy(CLI::FormatterBase& f) {
  for (const char* etykieta :
       {N_("Usage"), N_("OPTIONS"), N_("Positionals"), N_("REQUIRED"),
        N_("Env"), N_("Needs"), N_("Excludes"), N_("SUBCOMMAND"),
        N_("SUBCOMMANDS")})
    f.label(etykieta, tr(etykieta));
}

void sprawdzResztki(const CLI::App& app) {
  std::vector<std::string> reszta = app.remaining();
  if (reszta.empty()) return;
  const std::string& r = reszta.front();
  if (r.size() > 1 && r[0] == '-')
    throw BladWejscia(wypelnij(tr("unknown option '{0}' (see --help)"), {r}));
  throw BladWejscia(
      wypelnij(tr("unexpected argument '{0}' (see --help)"), {r}));
}

}  // namespace

std::string nazwyOpcji(std::string_view polska, std::string_view angielska) {
  return poPolsku() ? std::string(polska) + "," + std::string(angielska)
                    : std::string(angielska) + "," + std::string(polska);
}

CLI::Option* dodajOpcje(CLI::App& app, const std::string& nazwy,
                        std::string& cel, const std::string& tekstWartosci,
                        const std::string& opis, const std::string& grupa) {
  return app.add_option(nazwy, cel, opis)
      ->option_text(tekstWartosci)
      ->group(grupa)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

bool czytajWiersz(CLI::App& app, int argc, const char* const* argv,
                  std::ostream& wyjscie) {
  app.allow_extras();
  etykietyPomocy(*app.get_formatter());
  sprawdzFlagi(app, argc, argv);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    wyjscie << app.help();
    return false;
  } catch (const CLI::ParseError& e) {
    bladSkladni(e);
  }
  sprawdzResztki(app);
  sprawdzPowtorzenia(app, argc, argv);
  return true;
}

void zlaWartosc(const std::string& opcja, const std::string& wartosc,
                const std::string& powod) {
  throw BladWejscia(wypelnij(tr("option {0}: bad value '{1}': {2}"),
                             {opcja, wartosc, powod}));
}

long long liczbaOd(const std::string& opcja, const std::string& tekst,
                   long long od, long long po, const char* co) {
  assert(od <= po && co != nullptr);
  auto x = czytajCalkowita(tekst);
  if (!x)
    zlaWartosc(opcja, tekst,
               wypelnij(tr("{0} must be a whole number"), {tr(co)}));
  if (*x < od || *x > po)
    zlaWartosc(opcja, tekst,
               wypelnij(tr("{0} must be in [{1}, {2}]"),
                        {tr(co), std::to_string(od), std::to_string(po)}));
  return *x;
}

std::string nieLiczba(const std::string& tekst) {
  std::string kropka = tekst;
  std::replace(kropka.begin(), kropka.end(), ',', '.');
  if (kropka == tekst || !czytajRzeczywista(kropka)) return tr("not a number");
  return wypelnij(tr("not a number (write a decimal fraction with a point: "
                     "{0})"),
                  {kropka});
}

void sprawdzNazwe(const std::string& opcja, const std::string& sciezka) {
  if (sciezka.empty()) zlaWartosc(opcja, sciezka, tr("empty file name"));
  if (sciezka.starts_with('-'))
    zlaWartosc(opcja, sciezka,
               wypelnij(tr("this looks like an option (a file of that name: "
                           "./{0})"),
                        {sciezka}));
}

}  // namespace lotnisko
