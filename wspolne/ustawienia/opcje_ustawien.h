#ifndef LOTNISKO_WSPOLNE_USTAWIENIA_OPCJE_USTAWIEN_H_
#define LOTNISKO_WSPOLNE_USTAWIENIA_OPCJE_USTAWIEN_H_

#include <lotnisko/parametry.h>

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "wspolne/jezyk.h"

namespace lotnisko {

// The set-up options that both programs take: one option per value of
// ustawienia(), named as its key with '-' ("--pasy", "--na-godzine",
// "--paliwo-od", ...), one per value of the day (ustawieniaDnia():
// "--poczatek", "--koniec", "--przyloty", ...), the scenario file "--scenariusz
// PLIK.toml" whose values the options override, and "--pokaz-scenariusz".
// Each has its English name too ("--runways", "--scenario"). Use,
// with wiersz_polecen.h and scenariusz.h:
//
//   CLI::App app("opis", "nazwa");
//   OpcjeUstawien ustawienia;
//   ustawienia.dodajDo(app);
//   if (!czytajWiersz(app, argc, argv, std::cout)) return 0;
//   Parametry p = ustawienia.czytaj(app);  // each value checked alone
//   ustawienia.sprawdz(p);                 // and the whole set-up
//   if (ustawienia.pokazScenariusz()) {    // print it instead of running
//     std::cout << tekstScenariusza(p);
//     return 0;
//   }
//
// The object keeps the texts CLI11 fills in: it must outlive the parse and
// stay where it is (it cannot be copied).
class OpcjeUstawien {
 public:
  OpcjeUstawien() = default;
  OpcjeUstawien(const OpcjeUstawien&) = delete;
  OpcjeUstawien& operator=(const OpcjeUstawien&) = delete;

  // Adds the options to `app`, in the help group `grupa`.
  void dodajDo(CLI::App& app, const std::string& grupa = tr("Airport"));

  // After the parse: the defaults, then the values of the scenario file,
  // then every value the command line gave. Throws BladWejscia ("option
  // --runways: bad value '0': ...", "option --scenario: s.toml:3: ...") at
  // the first value that is no number or that the set-up cannot take alone.
  Parametry czytaj(const CLI::App& app) const;

  // The options of this layer that the command line gave, by their Polish
  // names whichever was written, in table order, then --scenariusz and
  // --pokaz-scenariusz.
  std::vector<std::string> podane(const CLI::App& app) const;

  // --pokaz-scenariusz was given: print the set-up and run nothing.
  bool pokazScenariusz() const { return pokaz; }

  // After czytaj(), as sprawdzParametry, but an empty fuel range with an end
  // from the scenario file names the file and the line of that end:
  // "option --scenario: s.toml:4: the fuel range is empty: ...".
  void sprawdz(const Parametry& p) const;

 private:
  void czytajDzien(const CLI::App& app, Parametry& p, bool startowZPliku) const;

  std::vector<std::string> teksty;      // in the order of ustawienia()
  std::vector<std::string> tekstyDnia;  // in the order of ustawieniaDnia()
  std::string scenariusz;
  bool pokaz = false;
  // The last line of the file giving an end of the fuel range that no
  // option overrides; 0: none. Set by czytaj().
  mutable int liniaPaliwa = 0;
};

// The long Polish name of every option of this layer, in table order, the
// day's values, then --scenariusz and --pokaz-scenariusz; CLI11 finds each
// option by it (app.count) whichever of its names was given.
std::vector<std::string> opcjeUstawien();

// Throws BladWejscia ("bad set-up: ...") when the values do not agree
// with each other (an empty fuel range). Check each set-up that will run:
// with a sweep, its points rather than the base.
void sprawdzParametry(const Parametry& p);

}  // namespace lotnisko

#endif  // LOTNISKO_WSPOLNE_USTAWIENIA_OPCJE_USTAWIEN_H_
