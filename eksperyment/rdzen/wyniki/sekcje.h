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
};

// Adds the parts of `z` after those of `do_`: texts one after the other,
// each point's entries point by point, the members of objects, the lists
// after the lists; a mark `z` has takes the place of none.
void dolacz(Sekcje& do_, Sekcje z);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_SEKCJE_H_
