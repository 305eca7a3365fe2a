#ifndef LOTNISKO_EKSPERYMENT_MIARY_POKAZANE_MIARY_H_
#define LOTNISKO_EKSPERYMENT_MIARY_POKAZANE_MIARY_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lotnisko {

// The key of the share of runs with at least one crash: a figure of the
// summaries, made from each run's crashes, with no column of its own.
inline constexpr const char* UDZIAL_Z_KATASTROFA = "udzial_z_katastrofa";

// The key of the mean wait of an arrival: the holding minutes of all runs
// over their arrivals, a figure of the summaries with no column.
inline constexpr const char* CZEKANIE_NA_PRZYLOT = "czekanie_na_przylot";

// The share of runs with figure `miara` (in the order of miary()) at or
// above `prog`, asked for as "udzial(MIARA>=K)", which is its key.
struct ProgMiary {
  std::size_t miara = 0;
  double prog = 0.0;
  std::string klucz{};
};

// The figures a table and a report show: those named, in the order of
// miary(), then the share of runs with a crash, the mean wait of an arrival
// and the shares at a value, in the order named; every figure of a run, and
// none of the summaries', when none is named.
struct PokazaneMiary {
  std::vector<std::size_t> miary{};
  bool udzial = false;
  bool czekanie = false;
  std::vector<ProgMiary> progi{};

  bool wszystkie() const {
    return miary.empty() && !udzial && !czekanie && progi.empty();
  }
  // The figures of a run shown, in the order of miary().
  std::vector<std::size_t> indeksy() const;
};

// The figures of "A,B,...": the first names the figure plotted and so must
// be a figure of a run; one name alone shows every figure, as before lists
// were taken. Throws BladWejscia naming a key unknown or given twice, or a
// share "udzial(MIARA>=K)" of no figure of a run or with no number K.
PokazaneMiary czytajPokazaneMiary(std::string_view lista);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_POKAZANE_MIARY_H_
