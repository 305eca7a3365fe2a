#include "program.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include "bledy.h"
#include "eksperyment.h"
#include "opcje.h"
#include "podsumowanie.h"
#include "polaczenie.h"
#include "postep.h"
#include "proces.h"
#include "przerwanie.h"
#include "raport_json.h"
#include "tabela.h"
#include "wykres.h"
#include "wyniki_csv.h"
#include "zapis_pliku.h"

namespace {

const int STATUS_BLEDU = 1;
const int STATUS_WEJSCIA = 2;
const int STATUS_PRZERWANIA = 130;

class Przerwanie {};

// The files asked for, opened before any run so that a bad path stops the
// program at once, and written only at the end.
struct Pliki {
  std::unique_ptr<ZapisPliku> csv, json, wykres;
};

std::unique_ptr<ZapisPliku> otworz(const char* opcja,
                                   const std::string& sciezka) {
  if (sciezka.empty()) return nullptr;
  try {
    return std::make_unique<ZapisPliku>(sciezka);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string("opcja ") + opcja + ": nie mozna zapisac '" +
                      sciezka + "': " + b.what());
  }
}

Pliki otworzPliki(const Opcje& o) {
  Pliki p;
  p.csv = otworz("--csv", o.csv);
  p.json = otworz("--json", o.json);
  p.wykres = otworz("--wykres", o.wykres);
  if (p.wykres && !jestWPath("gnuplot"))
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
  p.przeglad = o.przeglad.ustawienie;
  p.punkty = punktyPrzegladu(o.przeglad, o.parametry);
  p.pierwszy = m.baza + static_cast<std::uint32_t>(z.od);
  p.przebiegi = z.po - z.od;
  return p;
}

void wypiszNaglowek(std::ostream& s, const Opcje& o, const Manifest& m,
                    const Plan& p) {
  s << "lotnisko-eksperyment " << WERSJA << ": punkty " << p.punkty.size()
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

Wyniki wykonaj(const Opcje& o, const Manifest& m, std::ostream& wyjscie,
               std::ostream& bledy) {
  Plan plan = planuj(o, m);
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
  m.wersja = WERSJA;
  m.polecenie = std::move(polecenie);
  m.parametry = o.parametry;
  m.baza = o.baza ? *o.baza : bazaZZegara(o.przebiegi);
  m.przebiegi = o.przebiegi;
  m.watki = o.watki;
  m.czesc = o.czesc;
  return m;
}

Wyniki wczytaj(const std::vector<std::string>& pliki) {
  std::vector<WierszCsv> wiersze;
  for (const std::string& sciezka : pliki) {
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik)
      throw BladWejscia("opcja --polacz: nie mozna odczytac '" + sciezka +
                        "': " + opisBledu(errno));
    try {
      czytajCsv(plik, sciezka, wiersze);
    } catch (const BladWejscia& b) {
      throw BladWejscia(std::string("opcja --polacz: ") + b.what());
    }
  }
  try {
    return polaczWiersze(wiersze);
  } catch (const BladWejscia& b) {
    throw BladWejscia(std::string("opcja --polacz: ") + b.what());
  }
}

void wypiszNaglowekPolaczenia(std::ostream& s, const Opcje& o,
                              const Wyniki& w) {
  s << "lotnisko-eksperyment " << WERSJA << ": polaczone pliki "
    << o.polacz.size() << ", punkty " << w.punkty.size() << ", przebiegi "
    << zakresNumerow(w.numery.front(), w.numery.size()) << "\n";
}

Manifest manifestPolaczenia(const Wyniki& w,
                            std::vector<std::string> polecenie) {
  Manifest m;
  m.wersja = WERSJA;
  m.polecenie = std::move(polecenie);
  m.parametry = w.punkty.front();
  m.baza = w.numery.front();
  m.przebiegi = w.numery.size();
  return m;
}

void zapiszPliki(Pliki& p, const Opcje& o, const Manifest& m, const Wyniki& w,
                 const std::vector<PodsumowaniePunktu>& podsumowania) {
  if (p.csv) {
    std::ostringstream csv;
    zapiszCsv(csv, w);
    p.csv->zatwierdz(csv.str());
  }
  if (p.json) p.json->zatwierdz(raportJson(m, w, podsumowania));
  if (p.wykres) {
    auto format = *formatWykresu(o.wykres);
    p.wykres->zatwierdz(
        narysuj(skryptWykresu(format, w, podsumowania, *o.miara)));
  }
}

int dzialaj(int argc, const char* const* argv, std::ostream& wyjscie,
            std::ostream& bledy) {
  std::optional<Opcje> o = czytajOpcje(argc, argv, wyjscie);
  if (!o) return 0;
  Pliki pliki = otworzPliki(*o);
  std::vector<std::string> polecenie(argv, argv + argc);
  Manifest m;
  Wyniki w;
  if (o->polacz.empty()) {
    m = manifestPrzebiegow(*o, polecenie);
    w = wykonaj(*o, m, wyjscie, bledy);
  } else {
    w = wczytaj(o->polacz);
    wypiszNaglowekPolaczenia(wyjscie, *o, w);
    m = manifestPolaczenia(w, polecenie);
  }
  std::vector<PodsumowaniePunktu> podsumowania = podsumuj(w);
  wypiszTabele(wyjscie, w, podsumowania);
  zapiszPliki(pliki, *o, m, w, podsumowania);
  if (!(wyjscie << std::flush))
    throw BladWykonania("nie mozna zapisac na standardowe wyjscie");
  return 0;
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
  }
}
