#ifndef LOTNISKO_EKSPERYMENT_MIARY_POKAZANE_MIARY_H_
#define LOTNISKO_EKSPERYMENT_MIARY_POKAZANE_MIARY_H_

#include <cstddef>
#include <string_view>
#include <vector>

namespace lotnisko {

// The key of the share of runs with at least one crash: a figure of the
// summaries, made from each run's crashes, with no column of its own.
inline constexpr const char* UDZIAL_Z_KATASTROFA = "udzial_z_katastrofa";

// The figures a table and a report show: those named, in the order of
// miary(), and the share of runs with a crash after them; every figure of a
// run, and no share, when none is named.
struct PokazaneMiary {
  std::vector<std::size_t> miary{};
  bool udzial = false;

  bool wszystkie() const { return miary.empty() && !udzial; }
  // The figures of a run shown, in the order of miary().
  std::vector<std::size_t> indeksy() const;
};

// The figures of "A,B,...": the first names the figure plotted and so must
// be a figure of a run; one name alone shows every figure, as before lists
// were taken. Throws BladWejscia naming a key unknown or given twice.
PokazaneMiary czytajPokazaneMiary(std::string_view lista);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_MIARY_POKAZANE_MIARY_H_
