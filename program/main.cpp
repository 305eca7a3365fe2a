// lotnisko: simulates the traffic of one airport, a minute a tick, until
// its take-offs are done, tracing every tick and reporting the run. Options
// pick the run and the set-up, and ask for the run's events, its aircraft
// and a page that shows it.
#include <lotnisko/lotnisko.h>
#include <lotnisko/przebieg.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>

#include "dziennik.h"
#include "historia.h"
#include "opcje.h"
#include "samoloty_csv.h"
#include "strona.h"
#include "wspolne/bledy.h"
#include "wspolne/pliki_wyjscia.h"
#include "wspolne/przerwanie.h"
#include "zdarzenia_csv.h"

namespace lotnisko {

namespace {

const int STATUS_BLEDU = 1;
const int STATUS_WEJSCIA = 2;
const int STATUS_PRZERWANIA = 130;
const char* const PRZEDROSTEK = "lotnisko: ";

class Przerwanie {};

// Without a trace the run is quiet; its banners and its report are still
// printed, the report once the run is over.
WynikPrzebiegu przebieg(const OpcjeProgramu& o, Obserwator* obserwator,
                        const std::atomic<bool>* stop) {
  std::optional<SiewPrzebiegu> siew;
  if (o.przebieg) siew.emplace(*o.przebieg);
  Lotnisko lotnisko(o.parametry, o.bezSladu ? nullptr : &std::cout);
  lotnisko.ustawObserwatora(obserwator);
  if (o.bezSladu)
    std::cout << BANER_STARTU << std::endl << BANER_LADOWAN << std::endl;
  WynikPrzebiegu w = przeprowadzPrzebieg(lotnisko, o.parametry, stop);
  if (!o.bezSladu) return w;
  lotnisko.ustawSlad(&std::cout);
  lotnisko.statystykiKonca(w.sumaStartow);
  return w;
}

PlikiWyjscia otworzPliki(const OpcjeProgramu& o) {
  PlikiWyjscia p;
  p.dodaj("--zdarzenia", o.zdarzenia);
  p.dodaj("--samoloty", o.samoloty);
  p.dodaj("--strona", o.strona);
  return p;
}

void przygotujTresci(PlikiWyjscia& p, const OpcjeProgramu& o, const Dziennik& d,
                     const WynikPrzebiegu& w) {
  p.ustawTresc("--zdarzenia", zdarzeniaCsv(d.zdarzenia()));
  if (!p.zadany("--samoloty") && !p.zadany("--strona")) return;
  std::vector<HistoriaSamolotu> h = historie(d.zdarzenia(), w.czasKonca);
  if (p.zadany("--samoloty")) p.ustawTresc("--samoloty", samolotyCsv(h));
  if (p.zadany("--strona"))
    p.ustawTresc("--strona", strona({o.parametry, o.przebieg, w}, h));
}

// The run stopped at the first line that could not be written.
int bladWyjscia() {
  std::cerr << PRZEDROSTEK << "nie mozna pisac na standardowe wyjscie";
  if (errno != 0) std::cerr << ": " << std::strerror(errno);
  std::cerr << std::endl;
  return STATUS_BLEDU;
}

bool zadanePliki(const OpcjeProgramu& o) {
  return !o.zdarzenia.empty() || !o.samoloty.empty() || !o.strona.empty();
}

int dzialaj(int argc, const char* const* argv) {
  std::optional<OpcjeProgramu> o = czytajOpcjeProgramu(argc, argv, std::cout);
  if (!o) return std::cout.flush() ? 0 : bladWyjscia();
  PlikiWyjscia pliki = otworzPliki(*o);
  // Only a run that writes files needs to end cleanly on an interrupt.
  const std::atomic<bool>* stop = nullptr;
  if (zadanePliki(*o)) {
    lapPrzerwania();
    stop = &przerwano();
  }
  Dziennik dziennik;
  errno = 0;
  WynikPrzebiegu w = przebieg(*o, zadanePliki(*o) ? &dziennik : nullptr, stop);
  if (!std::cout.good()) return bladWyjscia();
  if (stop != nullptr && stop->load()) throw Przerwanie{};
  przygotujTresci(pliki, *o, dziennik, w);
  if (!pliki.zapisz(stop)) throw Przerwanie{};
  return 0;
}

}  // namespace

}  // namespace lotnisko

int main(int argc, char** argv) {
  using namespace lotnisko;
  try {
    return dzialaj(argc, argv);
  } catch (const BladWejscia& b) {
    std::cerr << PRZEDROSTEK << b.what() << '\n';
    return STATUS_WEJSCIA;
  } catch (const BladWykonania& b) {
    std::cerr << PRZEDROSTEK << b.what() << '\n';
    return STATUS_BLEDU;
  } catch (const Przerwanie&) {
    std::cerr << PRZEDROSTEK << "przerwano; nie zapisano plikow\n";
    return STATUS_PRZERWANIA;
  } catch (const std::bad_alloc&) {
    std::cerr << PRZEDROSTEK << "za malo pamieci\n";
    return STATUS_BLEDU;
  }
}
