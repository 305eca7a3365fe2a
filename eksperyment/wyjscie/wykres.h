#ifndef LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRES_H_
#define LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRES_H_

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "miary/miary.h"
#include "wyniki/podsumowanie.h"
#include "wyniki/wyniki.h"

namespace lotnisko {

enum class FormatWykresu { SVG, PNG };

// The format the file name asks for (.svg or .png), or none.
std::optional<FormatWykresu> formatWykresu(std::string_view sciezka);

// The plot asked for: its format, its figure and the factors it draws
// (the value of --wykres-osie, see wybierzOsie()).
struct UstawieniaWykresu {
  FormatWykresu format = FormatWykresu::SVG;
  const Miara* miara = nullptr;
  std::string osie{};
};

// The factors a plot draws: `x` along the x axis, and `linie` as one line
// per value; every other factor is held at its first value. Without `x` the
// plot is a histogram over the runs.
struct OsieWykresu {
  std::optional<std::size_t> x;
  std::optional<std::size_t> linie;
};

// The factors named "X" or "X,LINIE" (the value of --wykres-osie). With no
// names: the only factor along x; of two, the first along x and the second
// as lines; none, a histogram. Throws BladWejscia when a name is no factor,
// a factor is named twice, more than two are named, or the plan has more
// than two factors and no names say which to draw.
OsieWykresu wybierzOsie(const PlanCzynnikowy& plan, std::string_view nazwy);

// The gnuplot script of the plot of one figure: with factors, its mean
// against the x factor with the band of its confidence interval, one line
// per value of the lines' factor, or what a section draws in their place
// (the paired differences against a baseline) with their band and its
// line of 0; without factors,
// its histogram over the runs. A whole-valued x factor with
// a few values has a tick at each. The script holds only the program's own
// words and numbers, never a path or a text from the user, and sets no
// output: the image goes to gnuplot's standard output.
std::string skryptWykresu(FormatWykresu format, const Wyniki& wyniki,
                          const Podsumowanie& podsumowanie, const Miara& miara,
                          std::string_view osie = {});

// Runs gnuplot on the script and returns the image. Throws BladWykonania
// when gnuplot is missing or fails, or was stopped because *stop was set.
std::string narysuj(const std::string& skrypt,
                    const std::atomic<bool>* stop = nullptr);

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYJSCIE_WYKRES_H_
