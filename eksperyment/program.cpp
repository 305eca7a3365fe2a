#include "program.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <system_error>

#include "eksperyment.h"
#include "opcje.h"
#include "podsumowanie.h"
#include "polaczenie.h"
#include "postep.h"
#include "proces.h"
#include "raport_json.h"
#include "tabela.h"
#include "wspolne/bledy.h"
#include "wspolne/pliki_wyjscia.h"
#include "wspolne/przerwanie.h"
#include "wspolne/ustawienia.h"
#include "wspolne/wersja.h"
#include "wspolne/zapis_pliku.h"
#include "wykres.h"
#include "wyniki_csv.h"

namespace lotnisko {

namespace {

const int STATUS_BLEDU = 1;
const int STATUS_WEJSCIA = 2;
const int STATUS_PRZERWANIA = 130;

class Przerwanie {};

// Every path is checked before any run, so that a bad one stops the
// program at once.
PlikiWyjscia otworzPliki(const Opcje& o) {
  PlikiWyjscia p;
  p.dodaj("--csv", o.csv);
  p.dodaj("--json", o.json);
  p.dodaj("--wykres", o.wykres);
  if (p.zadany("--wykres") && !jestWPath("gnuplot"))
    throw BladWykonania("opcja --wykres: nie znaleziono programu gnuplot");
  return p;
}

std::uint32_t bazaZZegara(std::uint32_t przebiegi) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  std::uint64_t zakres = std::min<std::uint64_t>(
      1'000'000'000, std::uint64_t{UINT32_MAX} - przebiegi + 2);
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms) % zakres);
}

std::string zakresNumerow(std::uint64_t od, std::uint64_t ile) {
  return std::to_string(od) + ".." + std::to_string(od + ile - 1);
}

Plan planuj(const Opcje& o, const Manifest& m) {
  Zakres z = zakresCzesci(o.czesc, o.przebiegi);
  Plan p;
  p.plan = o.plan;
  p.punkty = punktyPlanu(o.plan, o.parametry);
  p.pierwszy = m.baza + static_cast<std::uint32_t>(z.od);
  p.przebiegi = z.po - z.od;
  p.baza = m.baza;
  p.wszystkie = o.przebiegi;
  return p;
}

void wypiszNaglowek(std::ostream& s, const Opcje& o, const Manifest& m,
                    const Plan& p) {
  s << "lotnisko-eksperyment " << wersja() << ": punkty " << p.punkty.size()
    << ", przebiegi " << zakresNumerow(p.pierwszy, p.przebiegi);
  if (!o.czesc.cale())
    s << " (czesc " << o.czesc.numer << "/" << o.czesc.z << " z "
      << zakresNumerow(m.baza, m.przebiegi) << ")";
  s << ", watki " << o.watki << "\n";
  if (!o.baza)
    s << "baza z zegara: " << m.baza << " (powtorzenie: --baza " << m.baza
      << ")\n";
  s << std::flush;
}

// One warning for the points whose set-up does not run as written.
void ostrzez(std::ostream& bledy, const Plan& plan) {
  for (const Parametry& p : plan.punkty) {
    std::string ostrzezenie = ostrzezenieUstawien(p);
    if (ostrzezenie.empty()) continue;
    bledy << "lotnisko-eksperyment: uwaga: " << ostrzezenie << "\n";
    return;
  }
}

Wyniki wykonaj(const Opcje& o, const Manifest& m, std::ostream& wyjscie,
               std::ostream& bledy) {
  Plan plan = planuj(o, m);
  ostrzez(bledy, plan);
  wypiszNaglowek(wyjscie, o, m, plan);
  Wykonawca wykonawca(o.watki);
  Postep postep(plan.punkty.size() * plan.przebiegi, bledy);
  Wykonawca::Postep pokaz;
  if (!o.bezPostepu && isatty(STDERR_FILENO))
    pokaz = [&](std::size_t n) { postep.pokaz(n); };
  Wyniki w = przeprowadz(plan, wykonawca, pokaz, &przerwano());
  postep.zakoncz();
  if (przerwano().load()) throw Przerwanie{};
  return w;
}

Manifest manifestPrzebiegow(const Opcje& o,
                            std::vector<std::string> polecenie) {
  Manifest m;
  m.wersja = numerWersji();
  m.commit = commitWersji();
  m.kompilacja = rodzajKompilacji();
  m.polecenie = std::move(polecenie);
  m.parametry = o.parametry;
  m.baza = o.baza ? *o.baza : bazaZZegara(o.przebiegi);
  m.przebiegi = o.przebiegi;
  m.watki = o.watki;
  m.czesc = o.czesc;
  return m;
}

[[noreturn]] void nieczytelny(const std::string& sciezka, int numer) {
  throw BladWejscia("nie mozna odczytac '" + sciezka +
                    "': " + opisBledu(numer));
}

void czytajPlik(const std::string& sciezka, WczytaneCsv& wczytane) {
  std::error_code blad;
  // A directory opens as a stream and reads as nothing.
  if (std::filesystem::is_directory(sciezka, blad))
    nieczytelny(sciezka, EISDIR);
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) nieczytelny(sciezka, errno);
  czytajCsv(plik, sciezka, wczytane, &przerwano());
  if (przerwano().load()) throw Przerwanie{};
}

Wyniki wczytaj(const std::vector<std::string>& pliki) {
  try {
    WczytaneCsv wczytane;
    for (const std::string& sciezka : pliki) czytajPlik(sciezka, wczytane);
    return polaczWiersze(wczytane);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string("opcja --polacz: ") + b.what());
  }
}

void wypiszNaglowekPolaczenia(std::ostream& s, const Opcje& o,
                              const Wyniki& w) {
  s << "lotnisko-eksperyment " << wersja() << ": polaczone pliki "
    << o.polacz.size() << ", punkty " << w.punkty.size() << ", przebiegi "
    << zakresNumerow(w.numery.front(), w.numery.size()) << "\n";
}

Manifest manifestPolaczenia(const Wyniki& w,
                            std::vector<std::string> polecenie) {
  Manifest m;
  m.wersja = numerWersji();
  m.commit = commitWersji();
  m.kompilacja = rodzajKompilacji();
  m.polecenie = std::move(polecenie);
  m.parametry = w.punkty.front();
  m.baza = w.baza;
  m.przebiegi = w.wszystkie;
  return m;
}

// An interrupt ends gnuplot too (Ctrl-C reaches it as well): that is an
// interrupt, not a failed plot.
std::string wykres(const Opcje& o, const Wyniki& w,
                   const std::vector<PodsumowaniePunktu>& podsumowania) {
  std::string skrypt = skryptWykresu(*formatWykresu(o.wykres), w, podsumowania,
                                     *o.miara, o.osie);
  try {
    return narysuj(skrypt, &przerwano());
  } catch (const BladWykonania&) {
    if (przerwano().load()) throw Przerwanie{};
    throw;
  }
}

// A plot that cannot be drawn is known before any run (or, merging, once
// the files tell the design).
void sprawdzOsie(const Opcje& o, const PlanCzynnikowy& plan) {
  if (o.wykres.empty()) return;
  try {
    wybierzOsie(plan, o.osie);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string(o.osie.empty() ? "opcja --wykres: "
                                                 : "opcja --wykres-osie: ") +
                      b.what());
  }
}

// Every text first, the plot too: a failing gnuplot leaves no file.
void przygotujTresci(PlikiWyjscia& p, const Opcje& o, const Manifest& m,
                     const Wyniki& w,
                     const std::vector<PodsumowaniePunktu>& podsumowania) {
  if (p.zadany("--csv")) {
    std::ostringstream csv;
    zapiszCsv(csv, w);
    p.ustawTresc("--csv", csv.str());
  }
  if (p.zadany("--json"))
    p.ustawTresc("--json", raportJson(m, w, podsumowania));
  if (p.zadany("--wykres"))
    p.ustawTresc("--wykres", wykres(o, w, podsumowania));
}

// An interrupt up to the last moment still leaves no file.
void zapiszPliki(PlikiWyjscia& p) {
  if (!p.zapisz(&przerwano())) throw Przerwanie{};
}

// Standard output written to its end, the help and the version too: a full
// disk or a closed reader is a failure, with its reason when known.
int dopiszDoKonca(std::ostream& wyjscie) {
  errno = 0;
  if (wyjscie << std::flush) return 0;
  std::string powod = errno != 0 ? ": " + opisBledu(errno) : "";
  throw BladWykonania("nie mozna zapisac na standardowe wyjscie" + powod);
}

int dzialaj(int argc, const char* const* argv, std::ostream& wyjscie,
            std::ostream& bledy) {
  std::optional<Opcje> o = czytajOpcje(argc, argv, wyjscie);
  if (!o) return dopiszDoKonca(wyjscie);
  if (o->polacz.empty()) sprawdzOsie(*o, o->plan);
  PlikiWyjscia pliki = otworzPliki(*o);
  std::vector<std::string> polecenie(argv, argv + argc);
  Manifest m;
  Wyniki w;
  if (o->polacz.empty()) {
    m = manifestPrzebiegow(*o, polecenie);
    w = wykonaj(*o, m, wyjscie, bledy);
  } else {
    w = wczytaj(o->polacz);
    sprawdzOsie(*o, w.plan);
    wypiszNaglowekPolaczenia(wyjscie, *o, w);
    m = manifestPolaczenia(w, polecenie);
  }
  std::vector<PodsumowaniePunktu> podsumowania = podsumuj(w);
  wypiszTabele(wyjscie, w, podsumowania);
  przygotujTresci(pliki, *o, m, w, podsumowania);
  zapiszPliki(pliki);
  return dopiszDoKonca(wyjscie);
}

}  // namespace

int uruchomProgram(int argc, const char* const* argv, std::ostream& wyjscie,
                   std::ostream& bledy) {
  lapPrzerwania();
  const char* przedrostek = "lotnisko-eksperyment: ";
  try {
    return dzialaj(argc, argv, wyjscie, bledy);
  } catch (const BladWejscia& b) {
    bledy << przedrostek << b.what() << '\n';
    return STATUS_WEJSCIA;
  } catch (const BladWykonania& b) {
    bledy << przedrostek << b.what() << '\n';
    return STATUS_BLEDU;
  } catch (const Przerwanie&) {
    bledy << przedrostek << "przerwano; nie zapisano plikow\n";
    return STATUS_PRZERWANIA;
  } catch (const std::bad_alloc&) {
    bledy << przedrostek << "za malo pamieci\n";
    return STATUS_BLEDU;
  } catch (const std::system_error& b) {
    // E.g. a thread the system would not start.
    bledy << przedrostek << opisBledu(b.code().value()) << '\n';
    return STATUS_BLEDU;
  } catch (const std::exception& b) {
    bledy << przedrostek << "nieoczekiwany blad: " << b.what() << '\n';
    return STATUS_BLEDU;
  }
}

}  // namespace lotnisko
