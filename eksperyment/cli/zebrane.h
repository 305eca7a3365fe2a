#ifndef LOTNISKO_EKSPERYMENT_CLI_ZEBRANE_H_
#define LOTNISKO_EKSPERYMENT_CLI_ZEBRANE_H_

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/plik_godzin.h"
#include "przebiegi/oddane.h"
#include "wspolne/pliki/zapis_pliku.h"
#include "wyjscie/plik_csv.h"
#include "wyjscie/zlaczone_godziny.h"
#include "wyniki/godziny_numeru.h"
#include "wyniki/odbiorca.h"
#include "wyniki/wyniki.h"
#include "wyniki/zestawienie.h"

namespace lotnisko {

// The --godziny file (its temporary file, owned by the output files) and
// how it is counted: by periods of `okres` minutes; rows without their
// figures have their runs made on `watki` threads, unless the slices'
// files of figures by hour (`zCzesci`) are joined instead, each checked
// against its digest first.
struct ZamowioneGodziny {
  ZapisPliku* plik = nullptr;  // nullptr when not asked for
  int okres = PoGodzinach::DOMYSLNY_OKRES;
  unsigned watki = 1;
  std::vector<std::string> zCzesci{};
  bool bezSumyKontrolnej = false;  // they may lack a digest
};

// Where every row of an experiment goes as it comes: its summaries, the
// rows of the --csv file (its temporary file, owned by the output files;
// nullptr when not asked for), the rows by hour, and the run numbers
// handed on so far.
class Zebrane {
 public:
  // `odniesienia`: the baseline of each point, empty without baselines.
  Zebrane(const Wyniki& eksperyment, std::vector<std::size_t> odniesienia,
          ZapisPliku* csv, const ZamowioneGodziny& godziny = {});

  // Takes the rows; valid while this object lives, where it is. After
  // each run number's rows, `poNumerze` is called, when set.
  Odbiorca odbiorca();
  std::function<void()> poNumerze;

  Zestawienie& zestawienie() { return sumy; }
  ZapisPliku* csv() const { return plik; }
  const Oddane& oddane() const { return numery; }
  // Where the runs put each run number's figures by period (nullptr
  // unless they are to count them).
  GodzinyNumeru* godzinyNumeru() { return godziny ? &numeru : nullptr; }

  // Once every row is in: the rest of the --godziny file, and each point's
  // hourly means (nullptr without --godziny). Throws BladWejscia for a
  // slice's file that does not join (--polacz-godziny), BladWykonania when
  // the waiting rows cannot be read.
  const std::vector<SrednieOkresow>* zakonczGodziny();
  // The runs made again for rows that came without their figures by hour.
  std::uint64_t dorobioneGodziny() const {
    return godziny ? godziny->dorobione() : 0;
  }

 private:
  Zestawienie sumy;
  ZapisPliku* plik;
  std::optional<PlikCsv> wiersze;
  std::optional<PlikGodzin> godziny;
  GodzinyNumeru numeru{};
  std::optional<ZlaczoneGodziny> zlaczone;
  ZapisPliku* plikGodzin = nullptr;
  std::vector<SrednieOkresow> srednieGodzin;
  Oddane numery{};
};

}  // namespace lotnisko

#endif  // LOTNISKO_EKSPERYMENT_CLI_ZEBRANE_H_
