#include "wspolne/wiersz_polecen.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <vector>

#include "wspolne/bledy.h"
#include "wspolne/liczby.h"

namespace lotnisko {

namespace {

// CLI11 says what is wrong in English; the program says it in Polish. With
// every value a text and flags checked first, a missing value is all that
// is left for CLI11 to find.
[[noreturn]] void bladSkladni(const CLI::ParseError& e) {
  std::string tekst = e.what();
  std::string opcja = tekst.substr(0, tekst.find(':'));
  if (e.get_name() == "ArgumentMismatch")
    throw BladWejscia("opcja " + opcja + ": brak wartosci");
  throw BladWejscia("zly wiersz polecen (zob. --help)");
}

// A flag takes no value: CLI11 would read "--bez-postepu=nie" as yes.
void sprawdzFlagi(const CLI::App& app, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    std::string nazwa(a.substr(0, a.find('=')));
    if (!a.starts_with("--") || nazwa.size() == a.size()) continue;
    const CLI::Option* o = app.get_option_no_throw(nazwa);
    if (o != nullptr && o->get_expected_max() == 0)
      throw BladWejscia("opcja " + nazwa + " nie przyjmuje wartosci");
  }
}

// An option of one value given twice is a mistake either way ("-n 3 -n
// 2", "--csv a.csv --csv b.csv"): no silent last one wins.
void sprawdzPowtorzenia(const CLI::App& app) {
  for (const CLI::Option* o : app.get_options()) {
    if (o->get_items_expected_max() != 1 || o->count() < 2) continue;
    const std::vector<std::string>& w = o->results();
    throw BladWejscia("opcja " + o->get_name() + " podana " +
                      std::to_string(w.size()) + " razy ('" + w.front() +
                      "', '" + w.back() + "'); podaj ja raz");
  }
}

void sprawdzResztki(const CLI::App& app) {
  std::vector<std::string> reszta = app.remaining();
  if (reszta.empty()) return;
  const std::string& r = reszta.front();
  if (r.size() > 1 && r[0] == '-')
    throw BladWejscia("nieznana opcja '" + r + "' (zob. --help)");
  throw BladWejscia("nieoczekiwany argument '" + r + "' (zob. --help)");
}

}  // namespace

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
  app.get_formatter()->label("Usage", "Uzycie");
  app.get_formatter()->label("OPTIONS", "OPCJE");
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
  sprawdzPowtorzenia(app);
  return true;
}

void zlaWartosc(const std::string& opcja, const std::string& wartosc,
                const std::string& powod) {
  throw BladWejscia("opcja " + opcja + ": zla wartosc '" + wartosc +
                    "': " + powod);
}

long long liczbaOd(const std::string& opcja, const std::string& tekst,
                   long long od, long long po, const char* co) {
  assert(od <= po && co != nullptr);
  auto x = czytajCalkowita(tekst);
  if (!x)
    zlaWartosc(opcja, tekst, std::string(co) + " musi byc liczba calkowita");
  if (*x < od || *x > po)
    zlaWartosc(opcja, tekst,
               std::string(co) + " musi byc w [" + std::to_string(od) + ", " +
                   std::to_string(po) + "]");
  return *x;
}

std::string nieLiczba(const std::string& tekst) {
  std::string kropka = tekst;
  std::replace(kropka.begin(), kropka.end(), ',', '.');
  if (kropka == tekst || !czytajRzeczywista(kropka))
    return "to nie jest liczba";
  return "to nie jest liczba (ulamek dziesietny pisz z kropka: " + kropka + ")";
}

void sprawdzNazwe(const std::string& opcja, const std::string& sciezka) {
  if (sciezka.empty()) zlaWartosc(opcja, sciezka, "pusta nazwa pliku");
  if (sciezka.starts_with('-'))
    zlaWartosc(opcja, sciezka,
               "to wyglada na opcje (plik o takiej nazwie: ./" + sciezka + ")");
}

}  // namespace lotnisko
