#ifndef LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_NUMERU_H_
#define LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_NUMERU_H_

#include <lotnisko/po_godzinach.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace lotnisko {

// The figures by period of the run number whose rows are being handed on,
// at the points it ran: the runs count them in the same pass that makes
// the rows (--godziny), and set them here just before the rows go to the
// odbiorca. A study may drop some points' rows on the way (a point already
// decided), so whoever takes the rows picks the figures of the points it
// got (`punkty` is ascending, as the runs have them). The spans refer to the
// runner's buffers, valid until the next run number; the owner of this object
// is whoever asked for the figures.
struct GodzinyNumeru {
  int okres = PoGodzinach::DOMYSLNY_OKRES;  // minutes of a period
  bool sa = false;
  std::uint32_t numer = 0;
  std::span<const std::size_t> punkty{};
  std::span<const PoGodzinach> godziny{};

  // The figures of run `n` at `punkt`, nullptr when none came with it
  // (rows read back from files, or kept by an interrupted command).
  const PoGodzinach* dla(std::uint32_t n, std::size_t punkt) const {
    if (!sa || n != numer) return nullptr;
    const std::size_t* p =
        std::lower_bound(punkty.data(), punkty.data() + punkty.size(), punkt);
    if (p == punkty.data() + punkty.size() || *p != punkt) return nullptr;
    return &godziny[static_cast<std::size_t>(p - punkty.data())];
  }
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_WYNIKI_GODZINY_NUMERU_H_
