#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_SEKCJE_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_SEKCJE_H_

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lotnisko {

// A threshold drawn across a figure's chart (figure in the order of miary()).
struct ProgSekcji {
  std::size_t miara = 0;
  std::string opis;
  double wartosc = 0.0;
};

// A point marked on a figure's chart.
struct ZnacznikSekcji {
  std::size_t miara = 0;
  std::size_t punkt = 0;
  std::string opis;
};

// A value drawn with its band: a mean, or what a section computed in its
// place; `n` the runs (or pairs of runs) it is over.
struct PasmoSekcji {
  double srednia = 0.0;
  double dolna = 0.0;
  double gorna = 0.0;
  std::size_t n = 0;
};

// What a section draws of every figure instead of its means: on the plot
// in their place, on the page as a chart of its own beside theirs. Its
// words are finished text; `wzorOsi` and `wzorBrakow` take the figure's
// axis title ({0}), and a point's count ({0}) of the runs' ({1}).
struct WykresSekcji {
  // Each figure's values (in the order of miary()) at each point; a point
  // `pominiety` shows nothing of its own: it is drawn at its value, but
  // counts neither as a value drawn nor in the count of values.
  std::vector<std::vector<PasmoSekcji>> wartosci{};
  std::vector<bool> pominiete{};
  std::string nazwa{};  // the line in the plot's key
  std::string tytul{};  // what the plot's title says is shown
  std::string wzorOsi{}, wzorBrakow{};
  std::string zero{};  // the line of 0, named in the plot's key
  // The page's chart of each figure (none when empty) and its line's name.
  std::vector<std::string> tytulyStrony{};
  std::string liniaStrony{};
};

// The one interface between a study (or a section every study has, as the
// paired differences) and the outputs: the parts it hands each writer, as
// finished text, HTML or JSON. A writer places the parts it knows and
// names no study; an empty part shows nothing. The per-point lists are
// empty or hold one entry for each point.
struct Sekcje {
  // The table for people: text before the points' tables and after them;
  // `bezPunktow` leaves the points' tables out. Each point's words inside
  // the brackets after its title, and its text under its table.
  std::string tabelaPrzed{}, tabelaPo{};
  bool bezPunktow = false;
  std::vector<std::string> opisyPunktow{}, tabelePunktow{};
  // The report: members added to each point's object before its summaries
  // and after them, and to the whole report after its points (each an
  // object, or null for none).
  std::vector<nlohmann::ordered_json> jsonPunktowPrzed{}, jsonPunktow{};
  nlohmann::ordered_json json{};
  // What the study says of each point's runs, right after their counts:
  // words in the table, members in the report; the page's runs in the
  // manifest, in place of their number, and members at the manifest's end.
  std::vector<std::string> opisyPrzebiegow{};
  std::vector<nlohmann::ordered_json> jsonPrzebiegow{};
  std::string przebiegiStrony{};
  nlohmann::ordered_json jsonManifestu{};
  // The page: header cells of the points' table and each point's cells,
  // each point's row classes (" spelnia"), the mark after its number and
  // a note after that, the sections below the table, and the figures
  // whose charts open.
  std::string kolumnyStrony{};
  std::vector<std::string> komorkiStrony{}, klasyStrony{}, znakiStrony{},
      dopiskiStrony{};
  std::string sekcjaStrony{};
  // The page's table of each figure: header cells added to every one, and
  // the cells of each figure (in the order of miary()) at each point.
  std::string kolumnyMiar{};
  std::vector<std::vector<std::string>> komorkiMiar{};
  std::vector<std::size_t> otwarteMiary{};
  // The charts: thresholds, and a point marked.
  std::vector<ProgSekcji> progi{};
  std::optional<ZnacznikSekcji> znacznik{};
  std::optional<WykresSekcji> wykres{};
};

// Adds the parts of `z` after those of `do_`: texts one after the other,
// each point's entries point by point, the members of objects, the lists
// after the lists; a mark or a chart `z` has takes the place of none.
void dolacz(Sekcje& do_, Sekcje z);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_SEKCJE_H_
