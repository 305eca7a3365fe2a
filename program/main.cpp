// lotnisko: simulates the traffic of one airport, a minute a tick, until
// its take-offs are done, tracing every tick and reporting the run. Options
// pick the run and the set-up, and ask for the run's events, its aircraft
// and a page that shows it.
#include <lotnisko/lotnisko.h>
#include <lotnisko/przebieg.h>
#include <lotnisko/raport_konca.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <optional>

#include "dziennik.h"
#include "historia.h"
#include "opcje.h"
#include "postep_przebiegu.h"
#include "samoloty_csv.h"
#include "strona.h"
#include "wspolne/bledy.h"
#include "wspolne/jezyk.h"
#include "wspolne/pliki/pliki_wyjscia.h"
#include "wspolne/powloka.h"
#include "wspolne/przerwanie.h"
#include "zdarzenia_csv.h"

namespace lotnisko {

namespace {

const char* const PRZEDROSTEK = "lotnisko: ";

bool przerwany(const std::atomic<bool>* stop) {
  return stop != nullptr && stop->load();
}

// A trace on the same terminal shows well enough that the run goes on.
bool pokazacPostep(const OpcjeProgramu& o) {
  return o.bezSladu || isatty(STDOUT_FILENO) != 1;
}

// The two banners a quiet run prints before its report.
void wypiszBanery() {
  std::cout << BANER_STARTU << std::endl << BANER_LADOWAN << std::endl;
}

// A numbered run that nobody watches goes through the library's engine of
// quiet runs: the same figures, and so the same report, as the airport's,
// at the speed of an experiment.
WynikPrzebiegu cichyPrzebieg(const OpcjeProgramu& o, std::uint32_t numer,
                             const std::atomic<bool>* stop) {
  wypiszBanery();
  WynikPrzebiegu w;
  {
    PostepPrzebiegu postep(o.parametry, nullptr);
    w = przebiegNumer(o.parametry, numer, nullptr, stop);
  }
  if (!przerwany(stop)) wypiszRaportKonca(std::cout, w, o.parametry);
  return w;
}

// Without a trace the run is quiet; its banners and its report are still
// printed, the report once the run is over.
WynikPrzebiegu przebieg(const OpcjeProgramu& o, Obserwator* obserwator,
                        const std::atomic<bool>* stop) {
  if (o.bezSladu && obserwator == nullptr && o.przebieg)
    return cichyPrzebieg(o, *o.przebieg, stop);
  std::optional<SiewPrzebiegu> siew;
  if (o.przebieg) siew.emplace(*o.przebieg);
  Lotnisko lotnisko(o.parametry, o.bezSladu ? nullptr : &std::cout);
  lotnisko.ustawObserwatora(obserwator);
  if (o.bezSladu) wypiszBanery();
  WynikPrzebiegu w;
  {
    StanPrzebiegu stan;
    std::optional<PostepPrzebiegu> postep;
    if (pokazacPostep(o)) postep.emplace(o.parametry, &stan);
    w = przeprowadzPrzebieg(lotnisko, o.parametry, stop, &stan);
  }
  if (!o.bezSladu || przerwany(stop)) return w;
  lotnisko.ustawSlad(&std::cout);
  lotnisko.statystykiKonca(w.sumaStartow);
  return w;
}

// The files the run was asked for, each checked before the run.
struct Pliki {
  PlikiWyjscia wszystkie;
  PlikiWyjscia::Plik zdarzenia, samoloty, strona;
};

Pliki otworzPliki(const OpcjeProgramu& o) {
  Pliki p;
  p.zdarzenia = p.wszystkie.dodaj("--zdarzenia", o.zdarzenia);
  p.samoloty = p.wszystkie.dodaj("--samoloty", o.samoloty);
  p.strona = p.wszystkie.dodaj("--strona", o.strona);
  return p;
}

void przygotujTresci(Pliki& p, const OpcjeProgramu& o, const Dziennik& d,
                     const WynikPrzebiegu& w) {
  const std::vector<Lot>& rozklad = o.parametry.rozklad;
  p.zdarzenia.ustawTresc(zdarzeniaCsv(d.zdarzenia(), rozklad));
  if (!p.samoloty && !p.strona) return;
  std::vector<HistoriaSamolotu> h =
      historie(d.zdarzenia(), w.czasKonca, rozklad);
  if (p.samoloty) p.samoloty.ustawTresc(samolotyCsv(h, !rozklad.empty()));
  if (p.strona) p.strona.ustawTresc(strona({o.parametry, o.przebieg, w}, h));
}

// The run stopped at the first line that could not be written.
int bladWyjscia() {
  std::cerr << PRZEDROSTEK << tr("cannot write to the standard output");
  if (errno != 0) std::cerr << ": " << opisBledu(errno);
  std::cerr << std::endl;
  return STATUS_BLEDU;
}

bool zadanePliki(const OpcjeProgramu& o) {
  return !o.zdarzenia.empty() || !o.samoloty.empty() || !o.strona.empty();
}

int dzialaj(int argc, const char* const* argv) {
  std::optional<OpcjeProgramu> o = czytajOpcjeProgramu(argc, argv, std::cout);
  if (!o) return std::cout.flush() ? 0 : bladWyjscia();
  Pliki pliki = otworzPliki(*o);
  // Only a run that writes files needs to end cleanly on an interrupt.
  const std::atomic<bool>* stop = nullptr;
  if (zadanePliki(*o)) {
    lapPrzerwania();
    opiszDrugiePrzerwanie(std::string(PRZEDROSTEK) +
                          tr("interrupted again; no files were written"));
    stop = &przerwano();
  }
  Dziennik dziennik;
  errno = 0;
  WynikPrzebiegu w = przebieg(*o, zadanePliki(*o) ? &dziennik : nullptr, stop);
  if (!std::cout.good()) return bladWyjscia();
  if (stop != nullptr && stop->load()) throw Przerwanie{};
  przygotujTresci(pliki, *o, dziennik, w);
  if (!pliki.wszystkie.zapisz(stop)) throw Przerwanie{};
  return 0;
}

}  // namespace

}  // namespace lotnisko

int main(int argc, char** argv) {
  using namespace lotnisko;
  ustawJezyk();
  ignorujLimitRozmiaru();
  return uruchomPowloke(PRZEDROSTEK, std::cerr,
                        [&] { return dzialaj(argc, argv); });
}
