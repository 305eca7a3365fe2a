#ifndef LOTNISKO_EKSPERYMENT_WYKRES_H_
#define LOTNISKO_EKSPERYMENT_WYKRES_H_

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "miary.h"
#include "podsumowanie.h"
#include "wyniki.h"

namespace lotnisko {

enum class FormatWykresu { SVG, PNG };

// The format the file name asks for (.svg or .png), or none.
std::optional<FormatWykresu> formatWykresu(std::string_view sciezka);

// The gnuplot script of the plot of one figure: with a sweep, its mean
// against the swept value with the 95% band; without, its histogram over the
// runs. The script holds only the program's own words and numbers, never a
// path or a text from the user, and sets no output: the image goes to
// gnuplot's standard output.
std::string skryptWykresu(FormatWykresu format, const Wyniki& wyniki,
                          const std::vector<PodsumowaniePunktu>& podsumowania,
                          const Miara& miara);

// Runs gnuplot on the script and returns the image. Throws BladWykonania
// when gnuplot is missing or fails, or was stopped because *stop was set.
std::string narysuj(const std::string& skrypt,
                    const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYKRES_H_
