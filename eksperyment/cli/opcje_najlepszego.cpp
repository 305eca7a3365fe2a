/*
 * Turns the texts of the options for choosing the best point into one request, or into none
 * without --najlepszy. czytajNajlepszy first looks at which options were typed, through podana,
 * then refuses those that cannot stand beside the choice, and only then reads the values. Each
 * value is stored after its own check, and a bad one ends the reading with an exception.
 */
#include "cli/opcje_najlepszego.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "cli/tabela_opcji.h"
#include "miary/miary.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/liczby.h"
#include "wspolne/wiersz_polecen.h"

namespace lotnisko {

namespace {

// An option that app does not have counts as not given.
bool podana(const CLI::App& app, const char* opcja) {
  const CLI::Option* o = app.get_option_no_throw(opcja);
  return o != nullptr && o->count() != 0;
}

// Each of these decides on its own when the runs stop, or what is
// compared: the chooser's runs and its guarantee would not be the ones
// they ask for.
void sprawdzWykluczenia(const CLI::App& app) {
  if (podana(app, "--przebiegi"))
    throw BladWejscia(
        tr("options --runs and --best exclude each other (a point's runs "
           "come from the choice; --max-runs gives the most of them)"));
  if (podana(app, "--dokladnosc"))
    throw BladWejscia(tr("options --precision and --best exclude each other"));
  if (podana(app, "--cel"))
    throw BladWejscia(
        tr("options --target and --best exclude each other: choosing the "
           "best of the points that meet a target needs a procedure of its "
           "own"));
}

void kierunekIMiara(const std::string& tekst, ZadanieNajlepszego& z) {
  std::string_view t = tekst;
  std::size_t dwukropek = t.find(':');
  std::string_view kierunek = t.substr(0, dwukropek);
  // Without a colon dwukropek is npos, and npos + 1 is 0: the whole text would be looked up as a
  // figure, so this check comes first. In max:katastrofy the colon is at 3.
  if (dwukropek == std::string_view::npos ||
      (kierunek != "min" && kierunek != "max"))
    zlaWartosc(nazwaOpcji("--najlepszy"), tekst,
               tr("must be min:FIGURE or max:FIGURE"));
  const Miara* m = znajdzMiare(t.substr(dwukropek + 1));
  if (m == nullptr)
    zlaWartosc(nazwaOpcji("--najlepszy"), tekst,
               wypelnij(tr("unknown figure (there are: {0})"), {kluczeMiar()}));
  z.wybor.kierunek = kierunek == "min" ? Kierunek::Min : Kierunek::Max;
  // The figure is kept as an index, so znajdzMiare must point into the array of miary().
  z.miara = static_cast<std::size_t>(m - miary().data());
}

double strefa(const CLI::App& app, const std::string& tekst) {
  if (!podana(app, "--strefa"))
    throw BladWejscia(
        tr("option --best needs the option --zone (the smallest difference "
           "of means that matters)"));
  std::optional<double> x = czytajRzeczywista(tekst);
  // The negated comparison also refuses NaN, which fails every comparison; infinity passes it and
  // is caught by isfinite.
  if (!x || !(*x > 0.0) || !std::isfinite(*x))
    zlaWartosc(nazwaOpcji("--strefa"), tekst, tr("must be a positive number"));
  return *x;
}

}  // namespace

std::optional<ZadanieNajlepszego> czytajNajlepszy(const CLI::App& app,
                                                  const TekstyNajlepszego& t) {
  if (!podana(app, "--najlepszy")) {
    // The texts cannot tell this: t.wstepne holds a default even when its option was not typed.
    for (const char* opcja : {"--strefa", "--przebiegi-wstepne"})
      if (podana(app, opcja))
        throw BladWejscia(wypelnij(tr("option {0} works only with --best"),
                                   {nazwaOpcji(opcja)}));
    return std::nullopt;
  }
  sprawdzWykluczenia(app);
  ZadanieNajlepszego z;
  kierunekIMiara(t.najlepszy, z);
  z.wybor.strefa = strefa(app, t.strefa);
  z.wybor.wstepne = static_cast<std::size_t>(liczbaOd(
      nazwaOpcji("--przebiegi-wstepne"), t.wstepne, 2,
      std::numeric_limits<std::uint32_t>::max(), tr("the number of runs")));
  return z;
}

}  // namespace lotnisko
