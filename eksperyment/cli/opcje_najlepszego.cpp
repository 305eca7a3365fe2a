#include "cli/opcje_najlepszego.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "miary/miary.h"
#include "wspolne/bledy.h"
#include "wspolne/liczby.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

bool podana(const CLI::App& app, const char* opcja) {
  const CLI::Option* o = app.get_option_no_throw(opcja);
  return o != nullptr && o->count() != 0;
}

// Each of these decides on its own when the runs stop, or what is
// compared: the chooser's runs and its guarantee would not be the ones
// they ask for.
void sprawdzWykluczenia(const CLI::App& app) {
  // With targets -n is their first batch, which the chooser goes on from.
  if (podana(app, "--przebiegi") && !podana(app, "--cel"))
    throw BladWejscia(
        "opcje --przebiegi i --najlepszy wykluczaja sie (przebiegi punktu "
        "wychodza z wyboru; najwiecej ich daje --maks-przebiegow)");
  if (podana(app, "--dokladnosc"))
    throw BladWejscia("opcje --dokladnosc i --najlepszy wykluczaja sie");
  if (!podana(app, "--cel")) return;
  // The best among those meeting the targets is chosen in one process.
  for (const char* opcja : {"--czesc", "--polacz", "--wznow", "--slurm"})
    if (podana(app, opcja))
      throw BladWejscia(std::string("opcja ") + opcja +
                        " nie dziala z --najlepszy i --cel razem (wybor "
                        "sposrod spelniajacych cele biegnie w jednym "
                        "procesie, od poczatku do konca)");
}

void kierunekIMiara(const std::string& tekst, ZadanieNajlepszego& z) {
  std::string_view t = tekst;
  std::size_t dwukropek = t.find(':');
  std::string_view kierunek = t.substr(0, dwukropek);
  if (dwukropek == std::string_view::npos ||
      (kierunek != "min" && kierunek != "max"))
    zlaWartosc("--najlepszy", tekst, "ma byc min:MIARA albo max:MIARA");
  const Miara* m = znajdzMiare(t.substr(dwukropek + 1));
  if (m == nullptr)
    zlaWartosc("--najlepszy", tekst,
               "nieznana miara (sa: " + kluczeMiar() + ")");
  z.wybor.kierunek = kierunek == "min" ? Kierunek::Min : Kierunek::Max;
  z.miara = static_cast<std::size_t>(m - miary().data());
}

double strefa(const CLI::App& app, const std::string& tekst) {
  if (!podana(app, "--strefa"))
    throw BladWejscia(
        "opcja --najlepszy potrzebuje opcji --strefa (najmniejsza roznica "
        "srednich, ktora ma znaczenie)");
  std::optional<double> x = czytajRzeczywista(tekst);
  if (!x || !(*x > 0.0) || !std::isfinite(*x))
    zlaWartosc("--strefa", tekst, "musi byc liczba dodatnia");
  return *x;
}

}  // namespace

std::optional<ZadanieNajlepszego> czytajNajlepszy(const CLI::App& app,
                                                  const TekstyNajlepszego& t) {
  if (!podana(app, "--najlepszy")) {
    for (const char* opcja : {"--strefa", "--przebiegi-wstepne"})
      if (podana(app, opcja))
        throw BladWejscia(std::string("opcja ") + opcja +
                          " dziala tylko z --najlepszy");
    return std::nullopt;
  }
  sprawdzWykluczenia(app);
  ZadanieNajlepszego z;
  kierunekIMiara(t.najlepszy, z);
  z.wybor.strefa = strefa(app, t.strefa);
  z.wybor.wstepne = static_cast<std::size_t>(
      liczbaOd("--przebiegi-wstepne", t.wstepne, 2,
               std::numeric_limits<std::uint32_t>::max(), "liczba przebiegow"));
  return z;
}

}  // namespace lotnisko
